// Scene files: the objects of a scene, their components and settings, and prefab instances
// with overrides, as JSON. The format is written down for scene authors in
// docs/scene-files.md.
#pragma once

#include <string>
#include <vector>

#include "platform/value.h"

namespace pw {

class Engine;

struct SceneLoader {
    // Builds every object of the file into the engine; on any error builds nothing (never
    // half-loaded) and fills `errors` with lines "FILE: /json/pointer: what is wrong".
    static bool load(Engine& e, const std::string& file, std::vector<std::string>& errors);
    // Builds the file as load() does, then throws it all away: for `--validate FILE...`.
    static bool validate(Engine& e, const std::string& file, std::vector<std::string>& errors);
    // The same for text already in memory (a fuzzer's input, say); `file` is the name the
    // error lines give it. Prefabs are read from the assets folder as usual.
    static bool validateText(Engine& e, const std::string& file, const std::string& text,
                             std::vector<std::string>& errors);

    // JSON text to a Value. False with a message giving the line and column when the text
    // is not JSON (or nests absurdly deep). The JSON library stays inside this one source
    // file: it is slow to compile.
    static bool parseJson(const std::string& text, Value& out, std::string& err);
};

}  // namespace pw
