/*
 * Parses the options, registers the game types, then validates or plays, returning the exit code.
 */
#include "app/App.h"

int main(int argc, char** argv) {
    pw::Options options;
    if (auto code = pw::parseOptions(argc, argv, options)) return *code;
    pw::registerGameTypes();
    if (!options.validate.empty()) return pw::runValidate(options);
    return pw::runGame(options, argv[0]);
}
