// What main() does, split so tests can run the program in-process.
#pragma once

#include "app/Options.h"

namespace pw {

// Registers the game's component types with the engine's registry (idempotent).
void registerGameTypes();

// Checks each file of --validate; prints every error; 0 when all are good, else 1.
int runValidate(const Options& o);

// Runs the game: headless or in a window. Returns the exit code.
int runGame(const Options& o, const char* argv0);

}  // namespace pw
