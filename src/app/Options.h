// The command line of pizza-workshop.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pw {

constexpr int kDefaultHeadlessHz = 60;

struct Options {
    bool headless = false;
    // Steps of exactly 1/hz s every frame; 0: not given (headless 60, a window its real time).
    int hz = 0;
    int frames = -1;  // -1: until the window closes (a headless run then needs --frames)
    int scene = 0;
    std::string sceneFile;         // a scene file outside the game's build indices (the demo)
    std::optional<uint32_t> seed;  // none given: one from the clock
    std::string prefsDir;          // empty: the per-user save folder
    bool offline = false;
    std::vector<std::string> validate;
    std::string traceFile;
    std::string assetsDir;
    bool fullscreen = false;
    std::string screenshotFile;
    int screenshotFrame = -1;
    // The autoplay player
    bool autoplay = false;
    int dish = 0;
    int shape = 0;
    std::string until = "done";
    float maxSeconds = 900;
    // The hint hand: "on", "off", or empty for on in a window and off under --headless
    std::string hints;
    // The random player
    bool monkey = false;
    // The simulated ad networks: units that never fill
    std::vector<std::string> adsFail;
};

// Whether the hint hand shows in this run.
bool hintsOn(const Options& o);

// Parses argv. Returns the exit code when the program should stop at once (--help, a bad
// option), with the message already printed.
std::optional<int> parseOptions(int argc, char** argv, Options& out);

// Where the assets are: --assets, else next to the program, else the source tree's.
std::string findAssetsDir(const std::string& given, const char* argv0);

// The assets folder a scene file is checked against (--validate): --assets when given; else
// the folder the file's own folder sits in, when that holds a scenes/ folder (a scene, the
// demo or the ads scene of some copy of the assets is checked against that copy's prefabs,
// clips and pictures); else the game's own, for files kept elsewhere (test fixtures).
std::string sceneAssetsDir(const std::string& given, const std::string& sceneFile,
                           const char* argv0);

// The per-user folder the preferences live in when --prefs is not given.
std::string defaultPrefsDir();

}  // namespace pw
