#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "backends/sdl/OffscreenCanvas.h"
#include "backends/sdl/Screenshot.h"
#include "backends/sdl/SdlRenderer.h"

namespace pw {
namespace {

const std::string kFixtures = std::string(PW_TEST_FIXTURES) + "/sdl";
const SpriteAsset kRed{"red.svg", 100, 100, true};

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(canvas.ok()) << canvas.error(); }
    void TearDown() override { std::filesystem::remove(file); }

    testing::OffscreenCanvas canvas{"software", 160, 90};
    std::string file = (std::filesystem::temp_directory_path() /
                        ("pw_shot_" + std::to_string(::getpid()) + ".png"))
                           .string();
};

Uint32 pixelOf(SDL_Surface* s, int x, int y) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    const Uint32 p = static_cast<Uint32*>(argb->pixels)[y * argb->pitch / 4 + x];
    SDL_FreeSurface(argb);
    return p & 0xffffff;
}

TEST_F(ScreenshotTest, SavesTheWholeOutputNotJustTheViewport) {
    SdlRenderer renderer(canvas.renderer(), kFixtures, [](const std::string&) {});
    DrawList list;
    list.clear = {0, 0, 1, 1};
    DrawItem red;
    red.sprite = &kRed;
    red.quad = {{20, 20}, {20, 20}};
    list.items = {red};
    // A view with bars on the left and right leaves the viewport set when drawing ends.
    renderer.draw(list, {40, 0, 80, 90});
    std::string why;
    ASSERT_TRUE(saveScreenshot(canvas.renderer(), file, why)) << why;
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 160);
    EXPECT_EQ(png->h, 90);
    EXPECT_EQ(pixelOf(png, 5, 45), 0x000000u);    // left bar
    EXPECT_EQ(pixelOf(png, 100, 10), 0x0000ffu);  // the view's clear colour
    EXPECT_EQ(pixelOf(png, 60, 70), 0xff0000u);   // the sprite, near the view's lower left
    SDL_FreeSurface(png);
    // The viewport is back as it was, so drawing can go on.
    SDL_Rect viewport;
    SDL_RenderGetViewport(canvas.renderer(), &viewport);
    EXPECT_EQ(viewport.x, 40);
    EXPECT_EQ(viewport.w, 80);
}

// A screenshot that did not reach its file fails, naming the file and why: a missing folder,
// a full disk (/dev/full takes nothing), a FIFO nobody reads (never waited on).
TEST_F(ScreenshotTest, AWriteThatDidNotHappenIsReported) {
    const std::string fifo = file + ".fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    struct Case {
        std::string path;
        std::string why;
    };
    const Case cases[] = {
        {"/no/such/folder/shot.png",
         "cannot write the screenshot: /no/such/folder/shot.png: No such file or directory"},
        {"/dev/full", "cannot write the screenshot: /dev/full: No space left on device"},
        {fifo, "cannot write the screenshot: " + fifo +
                   ": a FIFO with nothing reading it, which would hold the run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string why;
        EXPECT_FALSE(saveScreenshot(canvas.renderer(), c.path, why));
        EXPECT_EQ(why, c.why);
    }
    ::unlink(fifo.c_str());
}

}  // namespace
}  // namespace pw
