#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>

#include "backends/common/FrameClock.h"
#include "engine/WriteFile.h"
#include "flow/Dishes.h"

namespace pw {

namespace {

// Numbers on the command line are checked as text, before CLI11 converts them, so every
// option says the same two things: what is not a number at all, and otherwise the range it
// must be in, in plain figures. Every option reads numbers the same way, as plain decimals
// (no sign "+", no hex, no spaces); NaN is not a number; infinity is out of every range.
bool readNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ptr == end && ec == std::errc() && !std::isnan(out);
}

bool isNumber(const std::string& text) {
    double d = 0;
    if (readNumber(text, d)) return true;
    // Past the range of a double ("1e999") is still a number, just out of every range.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, d);
    return !text.empty() && ptr == end && ec == std::errc::result_out_of_range;
}

std::string notANumber(const std::string& text, const std::string& expected) {
    return "\"" + text + "\" is not a number (" + expected + ")";
}

// A whole number from lo to hi; `unit` names what it counts ("frames a second"), if anything.
CLI::Validator wholeNumber(long long lo, long long hi, const std::string& unit = "") {
    std::string expected = "expected a whole number" + (unit.empty() ? "" : " of " + unit) +
                           " from " + std::to_string(lo) + " to " + std::to_string(hi);
    // Captures by value, because the validator is used after this function has returned.
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            long long n = 0;
            const char* end = text.data() + text.size();
            // from_chars takes plain digits with an optional minus. "1.5", "1e3" and a value too
            // big for long long fail here but pass isNumber, so they get the range message; "abc"
            // gets the other one.
            auto [ptr, ec] = std::from_chars(text.data(), end, n);
            if (ec == std::errc() && ptr == end && n >= lo && n <= hi) return {};
            if (!isNumber(text)) return notANumber(text, expected);
            return expected + ", got \"" + text + "\"";
        },
        "N", "whole number");
}

// A finite number of seconds above 0 and at most `hi`.
CLI::Validator seconds(double hi) {
    std::string expected =
        "expected a number of seconds above 0 and at most " + std::to_string((long long)hi);
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            double d = 0;
            if (!isNumber(text)) return notANumber(text, expected);
            if (readNumber(text, d) && d > 0 && d <= hi) return {};
            return expected + ", got \"" + text + "\"";
        },
        "S", "seconds");
}

// A file the run writes is refused before anything starts when what already sits under its
// name could never take it (a folder, a socket, a disk device), naming the path. A FIFO is
// looked at when it is opened, without blocking: only then can it be told whether it has a
// reader.
CLI::Validator outputFile() {
    return CLI::Validator(
        [](std::string& path) -> std::string {
            return path.empty() ? "needs a file name" : refuseOutputPath(path);
        },
        "FILE", "output file");
}

// An empty folder would silently mean the per-user one: the real saves of whoever runs it.
CLI::Validator folder() {
    return CLI::Validator(
        [](std::string& path) -> std::string {
            return path.empty() ? "needs a folder (leave the option out for the per-user one)"
                                : std::string();
        },
        "DIR", "folder");
}

constexpr long long kMaxInt = std::numeric_limits<int>::max();
// Game time is a float: past about a million seconds its steps no longer add up.
constexpr double kMaxSeconds = 1000000;
constexpr int kLastDish = dishes::kCount - 1;
constexpr int kLastScene = dishes::levelScene(kLastDish);

// "(0 to N)" of a help line.
std::string upTo(int last) { return "(0 to " + std::to_string(last) + ")"; }

}  // namespace

std::optional<int> parseOptions(int argc, char** argv, Options& o) {
    CLI::App app{"Pizza Workshop: a cooking game for young children", "pizza-workshop"};
    app.add_flag("--headless", o.headless,
                 "No window and no sound; fixed steps (--hz, 60 by default)");
    app.add_option("--hz", o.hz,
                   "Every frame steps exactly 1/N s (headless default 60; a window "
                   "without it steps by the time between its frames)")
        ->check(wholeNumber(FrameClock::kMinHz, FrameClock::kMaxHz, "frames a second"));
    app.add_option("--frames", o.frames, "Stop after N frames, exit 0")
        ->check(wholeNumber(0, kMaxInt));
    app.add_option("--scene", o.scene, "Start at this build index " + upTo(kLastScene))
        ->check(wholeNumber(0, kLastScene));
    app.add_option("--scene-file", o.sceneFile,
                   "Start with this scene file instead (e.g. the engine demo)")
        ->check(CLI::ExistingFile);
    uint32_t seed = 0;
    CLI::Option* seedOption =
        app.add_option("--seed", seed, "Seed of the random numbers (default: from the clock)")
            ->check(wholeNumber(0, std::numeric_limits<uint32_t>::max()));
    app.add_option("--prefs", o.prefsDir, "Folder the preferences live in")->check(folder());
    app.add_flag("--offline", o.offline, "The device reports no network");
    app.add_option("--validate", o.validate,
                   "Check scene files, print every error, exit 1 if any is bad")
        ->expected(1, -1);
    app.add_option("--trace", o.traceFile, "Write one line per event to FILE")->check(outputFile());
    app.add_option("--assets", o.assetsDir, "Folder holding the game's assets");
    app.add_flag("--fullscreen", o.fullscreen, "Start in full screen (F11 toggles)");
    app.add_option("--screenshot", o.screenshotFile, "Save a frame as PNG (needs a window)")
        ->check(outputFile());
    app.add_option("--at-frame", o.screenshotFrame, "Frame the screenshot is taken at")
        ->check(wholeNumber(0, kMaxInt));
    app.add_flag("--autoplay", o.autoplay, "Play the game by itself, through the pointer");
    app.add_option("--dish", o.dish, "Autoplay: the dish to pick " + upTo(kLastDish))
        ->check(wholeNumber(0, kLastDish));
    app.add_option("--shape", o.shape, "Autoplay: the dough shape to cut (0 to 2)")
        ->check(wholeNumber(0, 2));
    app.add_option("--until", o.until,
                   "Autoplay: stop at selection, level, stage1 ... stage5, done, or gallery (the "
                   "menu's kept pizzas)")
        ->check(CLI::IsMember({"selection", "level", "stage1", "stage2", "stage3", "stage4",
                               "stage5", "done", "gallery"}));
    app.add_option("--max-seconds", o.maxSeconds, "Autoplay: give up after this much game time")
        ->check(seconds(kMaxSeconds));
    app.add_option("--hints", o.hints,
                   "The hint hand for an idle child: on or off (default: on in a window, off "
                   "under --headless)")
        ->check(CLI::IsMember({"on", "off"}));
    app.add_flag("--monkey", o.monkey,
                 "Random taps, drags, swipes and several fingers, seeded by --seed; prints its "
                 "fault counters at the end")
        ->excludes("--autoplay");
    app.add_option("--ads-fail", o.adsFail, "Ad units that never fill (comma separated)")
        ->delimiter(',');
    bool listDishes = false;
    app.add_flag("--list-dishes", listDishes, "Print the dishes' numbers, one a line, and stop");
    try {
        app.parse(argc, argv);
        // A headless run draws nothing: the picture asked for would silently never come.
        if (o.headless && !o.screenshotFile.empty())
            throw CLI::ValidationError("--screenshot",
                                       "needs a window; a --headless run draws nothing");
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    if (listDishes) {
        for (int dish = 0; dish < dishes::kCount; ++dish) std::cout << dish << "\n";
        return 0;
    }
    if (seedOption->count() > 0) o.seed = seed;
    if (!o.screenshotFile.empty() && o.screenshotFrame < 0) o.screenshotFrame = 0;
    return std::nullopt;
}

// An explicit choice wins over the mode: "on" shows the hand even under --headless.
bool hintsOn(const Options& o) { return o.hints.empty() ? !o.headless : o.hints == "on"; }

std::string findAssetsDir(const std::string& given, const char* argv0) {
    namespace fs = std::filesystem;
    // Returned as given, without a check that the folder exists.
    if (!given.empty()) return given;
    std::error_code ec;
    // On Linux this link leads to the running program whatever the working directory is. Where it
    // cannot be read, argv0 is used, made absolute.
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    if (ec && argv0) exe = fs::absolute(argv0, ec);
    // For a program at /opt/game/pizza-workshop this is /opt/game/assets.
    fs::path beside = exe.parent_path() / "assets";
    // Accepted only with a scenes folder inside, so some other folder named assets is passed over.
    // The error code argument keeps a failed lookup from throwing.
    if (fs::is_directory(beside / "scenes", ec)) return beside.string();
#ifdef PW_SOURCE_ASSETS
    // A path fixed when the program was built.
    return PW_SOURCE_ASSETS;
#else
    // Relative, so it depends on the working directory.
    return "assets";
#endif
}

std::string sceneAssetsDir(const std::string& given, const std::string& sceneFile,
                           const char* argv0) {
    namespace fs = std::filesystem;
    if (!given.empty()) return given;
    // Worked out on the path as written, so the error lines name the files as the user does.
    fs::path folder = fs::path(sceneFile).lexically_normal().parent_path();
    if (folder.empty()) folder = ".";
    fs::path tree = (folder / "..").lexically_normal();
    if (!tree.has_filename() && tree.has_relative_path()) tree = tree.parent_path();  // "a/"
    if (tree.empty()) tree = ".";
    std::error_code ec;
    if (fs::is_directory(tree / "scenes", ec)) return tree.string();
    return findAssetsDir(given, argv0);
}

std::string defaultPrefsDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as not set; otherwise the folder would land at the
    // root of the file system.
    if (xdg && *xdg) return std::string(xdg) + "/pizza-workshop";
    const char* home = std::getenv("HOME");
    // HOME=/home/child gives /home/child/.local/share/pizza-workshop. With HOME unset or empty the
    // path starts at the working directory.
    return std::string(home && *home ? home : ".") + "/.local/share/pizza-workshop";
}

}  // namespace pw
