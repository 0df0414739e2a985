// The game's own screens in a window of every shape a tablet or a phone held sideways has, from
// 4:3 to 2.2:1: the menu, the dish selection, the loading screen and each stage of a level.
// Every pixel along the window's edges must be the game's picture: no black bar, and no bare
// edge where the camera's background colour would show past the scene's art. The window
// clears to a colour no picture uses, so a bare edge cannot pass for art.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>

#include "app/App.h"
#include "app/FrameDriver.h"
#include "backends/sdl/SdlBackend.h"
#include "engine/Engine.h"
#include "flow/ForNextScene.h"
#include "platform/engine.h"

namespace pw {
namespace {

constexpr Color kBare{1, 0, 1, 1};  // magenta: no picture of the game has it

struct Shape {
    const char* name;
    int w, h;
};
// Small windows, so that the software renderer draws them quickly.
const Shape kShapes[] = {
    {"4:3", 400, 300}, {"16:9", 480, 270}, {"19.5:9", 520, 240}, {"2.2:1", 528, 240}};

struct Screen {
    const char* name;
    int scene;    // build index
    int presses;  // next presses in the level before the look: the stage
    friend void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }
};
const Screen kScreens[] = {
    {"menu", 0, 0},  {"selection", 1, 0}, {"loading", 2, 0}, {"shop", 3, 0},    {"dough", 3, 1},
    {"shape", 3, 2}, {"sauce", 3, 3},     {"cutting", 4, 4}, {"topping", 5, 5},
};

constexpr int kSettle = 30;        // frames for a scene to lay itself out and start
constexpr int kPanelFrames = 320;  // the loading panel between stages takes 4.87 s
constexpr float kStep = 1.0f / 60;

// One frame in the window, over the bare-edge colour.
class LookingWindow : public FrameHost {
public:
    explicit LookingWindow(SdlBackend& window) : window_(window) {}
    int loop(Engine& e, const std::function<bool()>& frame) override {
        return window_.loop(e, frame);
    }
    Input takeInput() override { return window_.takeInput(); }
    float nextStep() override { return window_.nextStep(); }
    void draw(const DrawList& list) override {
        DrawList bare = list;
        bare.clear = kBare;
        window_.draw(bare);
    }
    void present() override { window_.present(); }

private:
    SdlBackend& window_;
};

class WholeScreen : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        registerGameTypes();
    }
    void TearDown() override { std::filesystem::remove(shot); }

    // The screen as a window of that shape shows it. The frames up to it are stepped without
    // a window (a window keeps to the screen's pace); the level's next button is pressed on
    // schedule.
    SDL_Surface* look(const Shape& shape) {
        const Screen& screen = GetParam();
        EngineConfig c;
        c.assetsDir = PW_SOURCE_ASSETS;
        c.screenWidth = shape.w;
        c.screenHeight = shape.h;
        c.platform = PlatformKind::Desktop;
        Engine engine(std::move(c));
        if (!engine.loadScene(screen.scene)) return nullptr;
        engine.step(kStep);
        for (int press = 0; press <= screen.presses; ++press) {
            for (int i = 0; i < (press == 0 ? kSettle : kPanelFrames); ++i) engine.step(kStep);
            if (press < screen.presses) findComponent<ForNextScene>()->OnClickNext();
        }
        SdlOptions o;
        o.width = shape.w, o.height = shape.h;
        o.fixedStep = kStep;
        o.screenshotFrame = 0;
        o.screenshotFile = shot;
        SdlBackend window(o);
        if (!window.ok()) return nullptr;
        EXPECT_EQ(window.viewWidth(), shape.w);
        LookingWindow host(window);
        FrameDriver::Settings s;
        s.maxFrames = 1;
        FrameDriver(engine, host, std::move(s)).run();
        return IMG_Load(shot.c_str());
    }

    std::string shot = (std::filesystem::temp_directory_path() /
                        ("pw_whole_screen_" + std::to_string(::getpid()) + ".png"))
                           .string();
};

// Pixels along the four edges that are black (a bar) or the bare-edge colour.
int bareEdgePixels(SDL_Surface* png) {
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGB24, 0);
    int bad = 0;
    auto at = [&](int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch + x * 3;
        const bool black = p[0] < 8 && p[1] < 8 && p[2] < 8;
        const bool bare = p[0] > 247 && p[1] < 8 && p[2] > 247;
        if (black || bare) ++bad;
    };
    for (int x = 0; x < rgb->w; ++x) at(x, 0), at(x, rgb->h - 1);
    for (int y = 0; y < rgb->h; ++y) at(0, y), at(rgb->w - 1, y);
    SDL_FreeSurface(rgb);
    return bad;
}

TEST_P(WholeScreen, ThePictureReachesEveryEdgeOfEveryShape) {
    for (const Shape& shape : kShapes) {
        SDL_Surface* png = look(shape);
        ASSERT_NE(png, nullptr) << shape.name << ": " << IMG_GetError();
        EXPECT_EQ(png->w, shape.w) << shape.name;
        EXPECT_EQ(png->h, shape.h) << shape.name;
        EXPECT_EQ(bareEdgePixels(png), 0) << GetParam().name << " at " << shape.name;
        SDL_FreeSurface(png);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, WholeScreen, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pw
