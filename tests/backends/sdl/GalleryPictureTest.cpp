// The gallery shows each pizza as it came out of the oven. Three whole games (three dishes,
// three shapes) are played by the autoplay; at the bake's end of each, the window's frame is
// taken and the dish read inside its tray; then each pizza is shown large in the menu's
// gallery, and read the same way. Each gallery picture must match its own bake-end dish, and
// be told apart from the other two: the measure is the mean difference of the colours at the
// same places of the tray (a 31 x 31 grid inside its rim), 0 to 255.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "app/App.h"
#include "app/FrameDriver.h"
#include "app/autoplay/Autoplay.h"
#include "backends/sdl/SdlBackend.h"
#include "engine/Engine.h"
#include "flow/PizzaGallery.h"
#include "platform/RectTransform.h"
#include "platform/album.h"
#include "topping/button.h"

namespace pw {
namespace {

constexpr float kStep = 1.0f / 60;
constexpr int kW = 960, kH = 540;
constexpr int kGrid = 31;
constexpr float kInsideRim = 0.9f;
// Measured: 9 to 13 against its own dish (the bake end's sparkles fly over it), 59 to 63
// against the other two.
constexpr float kMatch = 20;

using Samples = std::vector<std::array<int, 3>>;

struct Circle {
    Vec2 centre;  // screen pixels, y up
    float radius;
};

class GalleryPicture : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        registerGameTypes();
    }
    void TearDown() override { std::filesystem::remove(shot_); }

    // The frame a window shows now (it steps the engine one frame), read inside `where`, asked
    // once that frame is drawn: a thing on its way is read where the frame shows it.
    Samples look(Engine& engine, const std::function<Circle()>& whereNow,
                 const std::string& keepAs) {
        SdlOptions o;
        o.width = kW, o.height = kH;
        o.fixedStep = kStep;
        o.screenshotFrame = 0;
        o.screenshotFile = shot_;
        Samples out;
        {
            SdlBackend window(o);
            if (!window.ok()) return out;
            FrameDriver::Settings s;
            s.maxFrames = 1;
            FrameDriver(engine, window, std::move(s)).run();
        }
        const Circle where = whereNow();
        SDL_Surface* png = IMG_Load(shot_.c_str());
        if (!png) return out;
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGB24, 0);
        for (int gy = 0; gy < kGrid; ++gy)
            for (int gx = 0; gx < kGrid; ++gx) {
                const float u = (2.0f * gx / (kGrid - 1) - 1), v = (2.0f * gy / (kGrid - 1) - 1);
                if (u * u + v * v > 1) continue;
                const int x = int(std::lround(where.centre.x + u * kInsideRim * where.radius));
                const int y = int(std::lround(where.centre.y + v * kInsideRim * where.radius));
                const int row = rgb->h - 1 - y;
                const Uint8* p = static_cast<const Uint8*>(rgb->pixels) + row * rgb->pitch + x * 3;
                out.push_back({p[0], p[1], p[2]});
            }
        // To look at by eye: PW_GALLERY_SHOTS=folder keeps every frame taken.
        if (const char* keep = std::getenv("PW_GALLERY_SHOTS"))
            std::filesystem::copy_file(shot_, std::filesystem::path(keep) / (keepAs + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        SDL_FreeSurface(rgb);
        SDL_FreeSurface(png);
        return out;
    }

    std::string shot_ = (std::filesystem::temp_directory_path() /
                         ("pw_gallery_" + std::to_string(::getpid()) + ".png"))
                            .string();
};

float difference(const Samples& a, const Samples& b) {
    if (a.size() != b.size() || a.empty()) return 255;
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int c = 0; c < 3; ++c) sum += std::abs(a[i][size_t(c)] - b[i][size_t(c)]);
    return float(sum / (a.size() * 3));
}

// Where the dish's tray is on the screen now.
Circle trayOf(const GameObject& dish) {
    const Transform& t = dish.transform();
    const float r =
        dish.getComponent<SpriteRenderer>()->sprite().worldWidth() / 2 * t.lossyScale().x;
    const Vec3 c = mainCamera()->worldToScreen(t.position());
    const Vec3 edge = mainCamera()->worldToScreen(t.position() + Vec3{r, 0, 0});
    return {{c.x, c.y}, edge.x - c.x};
}

TEST_F(GalleryPicture, EachIsThePizzaAsItCameOutOfTheOven) {
    EngineConfig c;
    c.assetsDir = PW_SOURCE_ASSETS;
    c.screenWidth = kW;
    c.screenHeight = kH;
    c.platform = PlatformKind::Desktop;
    Engine engine(std::move(c));
    ASSERT_TRUE(engine.loadScene(0));
    engine.step(kStep);
    std::vector<Samples> baked;
    for (int dish = 0; dish < 3; ++dish) {
        autoplay::Options o;
        o.choices = {dish, dish};
        o.until = *autoplay::Target::parse("done");
        autoplay::Autoplay player(engine, o);
        size_t kept = Album::pizzas().size();
        while (!player.finished()) {
            player.beforeStep();
            engine.step(kStep);
            player.afterStep();
            if (Album::pizzas().size() == kept) continue;
            kept = Album::pizzas().size();
            const button* bake = findComponent<button>();
            ASSERT_NE(bake, nullptr);
            // Out of the oven the pizza starts at once on its way forward to be admired: the
            // frame shows it a step along, a little higher and bigger.
            const GameObject& tray = *bake->dish;
            baked.push_back(look(
                engine, [&tray] { return trayOf(tray); }, "baked" + std::to_string(dish)));
            ASSERT_FALSE(baked.back().empty()) << "no frame of the bake's end";
        }
        ASSERT_EQ(player.exitCode(), 0) << player.message();
    }
    ASSERT_EQ(baked.size(), 3u);

    ASSERT_TRUE(engine.loadScene(0));
    for (int i = 0; i < 5; ++i) engine.step(kStep);
    PizzaGallery* gallery = findComponent<PizzaGallery>();
    ASSERT_EQ(gallery, nullptr) << "the gallery waits, shut, for its button";
    GameObject* menu = find("MainMenu");
    ASSERT_NE(menu, nullptr);
    auto* open = find("GalleryButton")->getComponent<RectTransform>();
    engine.pointerDown(open->screenRect().center());
    engine.step(kStep);
    engine.pointerUp(open->screenRect().center());
    for (int i = 0; i < 30; ++i) engine.step(kStep);
    gallery = findComponent<PizzaGallery>();
    ASSERT_NE(gallery, nullptr);
    std::vector<Samples> shown;
    for (int i = 0; i < 3; ++i) {
        gallery->ShowLarge(i);
        for (int f = 0; f < 5; ++f) engine.step(kStep);
        const Rect frame = gallery->largePizza->getComponent<RectTransform>()->screenRect();
        const float perReference = frame.w / 860;  // the large frame's width in the menu scene
        const Circle tray{frame.center(), PizzaGallery::kLargeSide / 2 * perReference};
        shown.push_back(look(
            engine, [tray] { return tray; }, "gallery" + std::to_string(i)));
        gallery->CloseLarge();
    }
    // Newest first: the gallery's first pizza is the last game's.
    for (int i = 0; i < 3; ++i) {
        const int own = 2 - i;
        const float same = difference(shown[size_t(i)], baked[size_t(own)]);
        EXPECT_LT(same, kMatch) << "gallery pizza " << i << " against its own bake's end";
        for (int other = 0; other < 3; ++other) {
            if (other == own) continue;
            const float d = difference(shown[size_t(i)], baked[size_t(other)]);
            EXPECT_GT(d, same * 2) << "gallery pizza " << i << " is as near game " << other
                                   << "'s pizza (" << d << ") as its own (" << same << ")";
        }
        std::printf("gallery pizza %d: %.1f from its own, others", i, same);
        for (int other = 0; other < 3; ++other)
            if (other != own)
                std::printf(" %.1f", difference(shown[size_t(i)], baked[size_t(other)]));
        std::printf("\n");
    }
}

}  // namespace
}  // namespace pw
