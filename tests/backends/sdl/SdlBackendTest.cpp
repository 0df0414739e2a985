// The desktop loop on SDL's offscreen video driver: frames, screenshots, input and focus as
// events pushed into SDL's queue, the same way a window delivers them.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/FrameDriver.h"
#include "backends/sdl/SdlBackend.h"
#include "engine/Engine.h"

namespace pw {
namespace {

// The window's frames through the program's frame driver, with `afterFrame` called once each
// frame is on screen.
class WatchedWindow : public FrameHost {
public:
    // Keeps a reference to the window, so the window must outlive this host. The callback is owned
    // here and may be empty.
    WatchedWindow(SdlBackend& window, std::function<void()> afterFrame)
        : window_(window), afterFrame_(std::move(afterFrame)) {}
    int loop(Engine& e, const std::function<bool()>& frame) override {
        return window_.loop(e, frame);
    }
    Input takeInput() override { return window_.takeInput(); }
    float nextStep() override { return window_.nextStep(); }
    void draw(const DrawList& list) override { window_.draw(list); }
    // The callback runs only after the real present, so an event it pushes is queued behind a
    // finished frame and can first show in the next one. The tests count on that one-frame offset.
    void present() override {
        window_.present();
        // run() passes an empty function by default, and calling an empty std::function throws.
        if (afterFrame_) afterFrame_();
    }

private:
    SdlBackend& window_;
    std::function<void()> afterFrame_;
};

// Runs the engine in the window through a temporary FrameDriver and hands back its exit code: the
// tests expect 0 for a normal end and 1 for a screenshot that was never reached.
int run(SdlBackend& window, Engine& engine, int maxFrames,
        const std::function<void()>& afterFrame = {}) {
    WatchedWindow host(window, afterFrame);
    FrameDriver::Settings s;
    s.maxFrames = maxFrames;
    return FrameDriver(engine, host, std::move(s)).run();
}

class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both drivers must be chosen before a test constructs its SdlBackend, since SDL reads
        // these variables when it starts its subsystems. The final 1 overwrites a value already in
        // the environment.
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // Removing a file that does not exist is not an error, so tests that save no screenshot can
    // share this.
    void TearDown() override { std::filesystem::remove(shot); }

    // Takes the screen size from the view, not the window, so engine coordinates match what is
    // shown between any bars. The backend must have opened first.
    std::unique_ptr<Engine> engineFor(const SdlBackend& backend) {
        EngineConfig c;
        c.assetsDir = std::string(PW_TEST_FIXTURES) + "/sdl";
        c.screenWidth = backend.viewWidth();
        c.screenHeight = backend.viewHeight();
        c.platform = PlatformKind::Desktop;
        return std::make_unique<Engine>(std::move(c));
    }

    // x and y are fractions of the whole window, bars included, with y running down from the top.
    // SDL_PushEvent copies the event, so the local may go out of scope.
    static void pushFinger(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = SDL_MOUSE_TOUCHID;
        e.tfinger.fingerId = 0;
        e.tfinger.x = x, e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    static void pushWindow(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    }

    // The process id keeps test processes running at the same time from deleting or reading each
    // other's picture.
    std::string shot = (std::filesystem::temp_directory_path() /
                        ("pw_backend_" + std::to_string(::getpid()) + ".png"))
                           .string();
};

TEST_F(SdlBackendTest, OpensAViewTheSizeOfTheWindow) {
    SdlBackend backend({});
    ASSERT_TRUE(backend.ok()) << backend.error();
    EXPECT_EQ(backend.viewWidth(), 1280);
    EXPECT_EQ(backend.viewHeight(), 720);
    EXPECT_NE(backend.audio(), nullptr);
    EXPECT_NE(backend.audioDevice(), nullptr);  // the dummy driver counts as a device
}

TEST_F(SdlBackendTest, TheViewFillsWindowsOfPhoneAndTabletShapesAndOnlyOthersAreLetterboxed) {
    struct Case {
        int w, h, viewW, viewH;
    };
    const Case cases[] = {
        {800, 600, 800, 600},    // 4:3
        {1560, 720, 1560, 720},  // 19.5:9
        {800, 800, 800, 600},    // square: bars above and below
    };
    for (const Case& c : cases) {
        SdlOptions o;
        o.width = c.w, o.height = c.h;
        SdlBackend backend(o);
        ASSERT_TRUE(backend.ok()) << backend.error();
        EXPECT_EQ(backend.viewWidth(), c.viewW) << c.w << "x" << c.h;
        EXPECT_EQ(backend.viewHeight(), c.viewH) << c.w << "x" << c.h;
    }
}

TEST_F(SdlBackendTest, RunsTheGivenFramesAndSavesTheAskedOne) {
    SdlOptions o;
    o.screenshotFrame = 2;
    o.screenshotFile = shot;
    o.fixedStep = 1.0f / 60;
    SdlBackend backend(o);
    ASSERT_TRUE(backend.ok()) << backend.error();
    auto engine = engineFor(backend);
    std::vector<int> frames;
    EXPECT_EQ(run(backend, *engine, 4, [&] { frames.push_back(engine->frameCount()); }), 0);
    EXPECT_EQ(frames.size(), 4u);
    EXPECT_FLOAT_EQ(engine->deltaTime(), 1.0f / 60);
    SDL_Surface* png = IMG_Load(shot.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 1280);
    EXPECT_EQ(png->h, 720);
    SDL_FreeSurface(png);
}

TEST_F(SdlBackendTest, AScreenshotAfterTheLastFrameIsAnError) {
    SdlOptions o;
    o.screenshotFrame = 5;
    o.screenshotFile = shot;
    SdlBackend backend(o);
    ASSERT_TRUE(backend.ok()) << backend.error();
    auto engine = engineFor(backend);
    EXPECT_EQ(run(backend, *engine, 2), 1);
    EXPECT_FALSE(std::filesystem::exists(shot));
}

TEST_F(SdlBackendTest, ClosingOrEscapeEndsTheRunWithZero) {
    for (bool escape : {false, true}) {
        SdlBackend backend({});
        ASSERT_TRUE(backend.ok()) << backend.error();
        auto engine = engineFor(backend);
        int frames = 0;
        // With -1 as the frame limit, the pushed event is what has to end this run.
        const int code = run(backend, *engine, -1, [&] {
            // Frames 1 and 2 pass untouched and the event goes in after the third. A final count
            // of 3 therefore shows that no further frame was presented once it was queued.
            if (++frames < 3) return;
            SDL_Event e{};
            e.type = escape ? SDL_KEYDOWN : SDL_QUIT;
            // SDL_Event is a union, but the key symbol lies beyond the fields of a quit event, so
            // setting it in both cases is harmless.
            e.key.keysym.sym = SDLK_ESCAPE;
            SDL_PushEvent(&e);
        });
        EXPECT_EQ(code, 0);
        EXPECT_EQ(frames, 3) << (escape ? "escape" : "close");
    }
}

TEST_F(SdlBackendTest, FingersReachTheEngineInScreenPixelsAndBarsAreIgnored) {
    SdlOptions o;
    o.width = 800, o.height = 800;  // a 800 x 600 view between 100 px bars
    SdlBackend backend(o);
    ASSERT_TRUE(backend.ok()) << backend.error();
    auto engine = engineFor(backend);
    std::vector<PointerFrame> seen;
    // 0.05 of 800 is 40 px from the top, inside the 100 px bar. Both events are queued before the
    // run, so the first frame would show them if they counted.
    pushFinger(SDL_FINGERDOWN, 0.5f, 0.05f);  // on the top bar
    pushFinger(SDL_FINGERUP, 0.5f, 0.05f);
    run(backend, *engine, 4, [&] {
        seen.push_back(engine->pointer());
        // Seen in the second frame: x is 0.25 * 800 = 200, and y is 0.5 * 800 = 400 less the 100
        // px bar, so 300, the middle of the 600 px view whichever way y runs.
        if (seen.size() == 1) pushFinger(SDL_FINGERDOWN, 0.25f, 0.5f);
        // Lifts at another place than the press with no motion event between, so the expected x of
        // 0.75 * 800 = 600 must come from the release itself.
        if (seen.size() == 2) pushFinger(SDL_FINGERUP, 0.75f, 0.5f);
    });
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_FALSE(seen[0].pressed || seen[0].held);
    EXPECT_TRUE(seen[1].pressed);
    EXPECT_FLOAT_EQ(seen[1].position.x, 200);
    EXPECT_FLOAT_EQ(seen[1].position.y, 300);
    EXPECT_TRUE(seen[2].released);
    EXPECT_FLOAT_EQ(seen[2].position.x, 600);
}

TEST_F(SdlBackendTest, LosingFocusStopsTheGameAndItGoesOnWithoutATimeJump) {
    // The window's clock is the test's: a frame takes 1/60 s and the time away 10 s, however
    // busy the machine is.
    double now = 0;
    SdlOptions o;
    o.clock = [&now] { return now; };
    SdlBackend backend(o);
    ASSERT_TRUE(backend.ok()) << backend.error();
    auto engine = engineFor(backend);
    std::vector<float> steps;
    run(backend, *engine, 3, [&] {
        steps.push_back(engine->unscaledDeltaTime());
        now += 1.0 / 60;
        if (steps.size() != 1) return;
        // Away for much longer than the largest step a frame may take, then back: both reach
        // the window before its next frame.
        pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
        // The clock moves before either event is handled, so both are seen at the later time. It
        // then stands still until the next frame, which should step by about zero, while counting
        // the absence would give the capped 0.1.
        now += 10;
        pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    });
    ASSERT_EQ(steps.size(), 3u);
    // The frame after the return steps by the time since the return, not by the time away
    // (which the cap would have cut to its maximum, 0.1 s).
    EXPECT_LT(steps[1], 0.1f);
    // The second callback moved the clock by 1/60 s alone, so normal stepping must have resumed.
    EXPECT_NEAR(steps[2], 1.0f / 60, 1e-4);
}

TEST_F(SdlBackendTest, PrefsFolderFollowsXdgDataHome) {
    const std::string home =
        std::filesystem::temp_directory_path() / ("pw_xdg_" + std::to_string(::getpid()));
    const char* before = SDL_getenv("XDG_DATA_HOME");
    // Copied because setting the variable may invalidate the pointer from SDL_getenv. The pointer
    // itself is later only tested for null, which tells an unset variable from an empty one.
    const std::string saved = before ? before : "";
    SDL_setenv("XDG_DATA_HOME", home.c_str(), 1);
    const std::string dir = sdlPrefsDir();
    if (before)
        SDL_setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(dir, home + "/pizza-workshop");
    // The test never creates home itself, so the folder exists only if sdlPrefsDir() made it along
    // with its parent.
    EXPECT_TRUE(std::filesystem::is_directory(home + "/pizza-workshop"));
    std::filesystem::remove_all(home);
}

}  // namespace
}  // namespace pw
