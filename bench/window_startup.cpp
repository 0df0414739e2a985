// How soon the game is on screen in a window, and how much memory the window build takes: the
// game is started as a process of its own (as a player starts it), and each run's time is from
// just before it is started to its first presented frame, which the game reports on stderr when
// PW_REPORT_FRAMES is set, with the longest time between two frames at the end. Peak memory is
// the process's own maximum resident size.
// Needs a display: run it under `xvfb-run -a -s "-screen 0 1280x720x24"` (scripts/bench does).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kReadyLine = "pizza-workshop: first frame presented at ";
constexpr const char* kGapLine = "pizza-workshop: longest time between frames ";

struct Run {
    std::optional<double> firstFrame;  // seconds after the start
    std::optional<double> longestGapMs;
    double peakMiB = 0;
};

double monotonicNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Reads the child's stderr to its end for the first-frame and the longest-gap lines.
void readReport(int fd, double start, Run& run) {
    FILE* in = fdopen(fd, "r");
    if (!in) return;
    char line[512];
    while (std::fgets(line, sizeof line, in)) {
        const std::string text = line;
        if (text.rfind(kReadyLine, 0) == 0)
            run.firstFrame = std::strtod(text.c_str() + strlen(kReadyLine), nullptr) - start;
        if (text.rfind(kGapLine, 0) == 0)
            run.longestGapMs = std::strtod(text.c_str() + strlen(kGapLine), nullptr);
    }
    std::fclose(in);
}

// Starts the game with `args`, reads what it reports and reaps it.
Run runGame(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {PW_GAME_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargs;
    for (std::string& a : argv) cargs.push_back(a.data());
    cargs.push_back(nullptr);
    setenv("PW_REPORT_FRAMES", "1", 1);

    int pipeFds[2];
    Run run;
    if (pipe(pipeFds) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const double start = monotonicNow();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, cargs[0], &actions, nullptr, cargs.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (failed) {
        close(pipeFds[0]);
        return run;
    }
    readReport(pipeFds[0], start, run);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.peakMiB = double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    return run;
}

std::vector<std::string> sceneArgs(int scene, int frames) {
    return {"--scene", std::to_string(scene),       "--frames", std::to_string(frames),
            "--prefs", "/tmp/pw-bench-window-prefs"};
}

bool haveDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return true;
    state.SkipWithError("no display: run under xvfb-run (scripts/bench does)");
    return false;
}

// Launch to first frame: one game process per iteration, the time measured by hand.
void BM_WindowFirstFrame(benchmark::State& state) {
    if (!haveDisplay(state)) return;
    const int scene = int(state.range(0));
    for (auto _ : state) {
        const Run run = runGame(sceneArgs(scene, 2));
        if (!run.firstFrame) {
            state.SkipWithError("the game ended without presenting a frame");
            return;
        }
        state.SetIterationTime(*run.firstFrame);
    }
}
BENCHMARK(BM_WindowFirstFrame)
    ->ArgName("scene")
    ->Arg(0)  // the main menu
    ->Arg(3)  // the first dish's level (its shop)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(11)
    ->ReportAggregatesOnly(true);

// Peak memory of the window build over a few seconds of a scene (the level's shop is the
// largest picture set the first screen has).
void BM_WindowPeakMemory(benchmark::State& state) {
    if (!haveDisplay(state)) return;
    const int scene = int(state.range(0));
    double peak = 0;
    for (auto _ : state) peak = std::max(peak, runGame(sceneArgs(scene, 180)).peakMiB);
    state.counters["peak_MiB"] = peak;
}
BENCHMARK(BM_WindowPeakMemory)
    ->ArgName("scene")
    ->Arg(0)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The longest time between two frames while the autoplay goes from the main menu through the
// dish selection and the loading screen into the first level: every scene opening on the way.
void BM_WindowLongestFrameOpeningScenes(benchmark::State& state) {
    if (!haveDisplay(state)) return;
    double longest = 0;
    for (auto _ : state) {
        // Fresh preferences each run, so each one asks for consent as a first start does.
        char prefs[] = "/tmp/pw-bench-autoplay-XXXXXX";
        if (!mkdtemp(prefs)) {
            state.SkipWithError("cannot make a preferences folder");
            return;
        }
        const Run run = runGame({"--autoplay", "--until", "level", "--hz", "60", "--prefs", prefs});
        std::filesystem::remove_all(prefs);
        if (!run.longestGapMs) {
            state.SkipWithError("the game reported no frame times");
            return;
        }
        longest = std::max(longest, *run.longestGapMs);
    }
    state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(BM_WindowLongestFrameOpeningScenes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
