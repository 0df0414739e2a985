#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "backends/common/FrameClock.h"

namespace pw {

namespace {

// A frame rate: a whole number of frames a second that some screen could have.
CLI::Validator frameRate() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            int hz = 0;
            const char* end = text.data() + text.size();
            auto [ptr, ec] = std::from_chars(text.data(), end, hz);
            if (ec == std::errc() && ptr == end && hz >= FrameClock::kMinHz &&
                hz <= FrameClock::kMaxHz)
                return {};
            return "expected a whole number of frames a second from " +
                   std::to_string(FrameClock::kMinHz) + " to " +
                   std::to_string(FrameClock::kMaxHz) + ", got \"" + text + "\"";
        },
        "HZ", "frame rate");
}

}  // namespace

std::optional<int> parseOptions(int argc, char** argv, Options& o) {
    CLI::App app{"Pizza Workshop: a cooking game for young children", "pizza-workshop"};
    app.add_flag("--headless", o.headless,
                 "No window and no sound; fixed steps (--hz, 60 by default)");
    app.add_option("--hz", o.hz,
                   "Every frame steps exactly 1/N s (headless default 60; a window "
                   "without it steps by the time between its frames)")
        ->check(frameRate());
    app.add_option("--frames", o.frames, "Stop after N frames, exit 0")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--scene", o.scene, "Start at this build index (0 to 5)")
        ->check(CLI::Range(0, 5));
    app.add_option("--scene-file", o.sceneFile,
                   "Start with this scene file instead (e.g. the engine demo)")
        ->check(CLI::ExistingFile);
    app.add_option("--seed", o.seed, "Seed of the random numbers");
    app.add_option("--prefs", o.prefsDir, "Folder the preferences live in");
    app.add_flag("--offline", o.offline, "The device reports no network");
    app.add_option("--validate", o.validate,
                   "Check scene files, print every error, exit 1 if any is bad")
        ->expected(1, -1);
    app.add_option("--trace", o.traceFile, "Write one line per event to FILE");
    app.add_option("--assets", o.assetsDir, "Folder holding the game's assets");
    app.add_flag("--fullscreen", o.fullscreen, "Start in full screen (F11 toggles)");
    app.add_option("--screenshot", o.screenshotFile, "Save a frame as PNG");
    app.add_option("--at-frame", o.screenshotFrame, "Frame the screenshot is taken at")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--autoplay", o.autoplay, "Play the game by itself, through the pointer");
    app.add_option("--dish", o.dish, "Autoplay: the dish to pick (0 to 2)")
        ->check(CLI::Range(0, 2));
    app.add_option("--shape", o.shape, "Autoplay: the dough shape to cut (0 to 2)")
        ->check(CLI::Range(0, 2));
    app.add_option("--until", o.until,
                   "Autoplay: stop at selection, level, stage1 ... stage5 or done")
        ->check(CLI::IsMember(
            {"selection", "level", "stage1", "stage2", "stage3", "stage4", "stage5", "done"}));
    app.add_option("--max-seconds", o.maxSeconds, "Autoplay: give up after this much game time")
        ->check(CLI::PositiveNumber);
    app.add_flag("--monkey", o.monkey,
                 "Random taps, drags, swipes and several fingers, seeded by --seed; prints its "
                 "fault counters at the end")
        ->excludes("--autoplay");
    app.add_option("--ads-fail", o.adsFail, "Ad units that never fill (comma separated)")
        ->delimiter(',');
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    if (!o.screenshotFile.empty() && o.screenshotFrame < 0) o.screenshotFrame = 0;
    return std::nullopt;
}

std::string findAssetsDir(const std::string& given, const char* argv0) {
    namespace fs = std::filesystem;
    if (!given.empty()) return given;
    std::error_code ec;
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    if (ec && argv0) exe = fs::absolute(argv0, ec);
    fs::path beside = exe.parent_path() / "assets";
    if (fs::is_directory(beside / "scenes", ec)) return beside.string();
#ifdef PW_SOURCE_ASSETS
    return PW_SOURCE_ASSETS;
#else
    return "assets";
#endif
}

std::string defaultPrefsDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/pizza-workshop";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/pizza-workshop";
}

}  // namespace pw
