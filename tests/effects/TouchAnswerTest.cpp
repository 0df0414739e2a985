// The answer to a touch: in the frame a finger lands on something it can touch, a sound and a
// look drawn over the thing, chosen by the kind of thing; a press the game cannot take now
// sounds soft and shakes; a press the stage already sounds for keeps the stage's sound alone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/RectTransform.h"
#include "sdk/PressProbe.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::test::TestWorld;

namespace {

class TouchAnswerTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerType<PressProbe>();
        world.engine().setScreenSize(1920, 1080);
        ASSERT_TRUE(world.load("effects/touch_answer.json"));
        world.step();
    }
    // The clips the trace says sounded in the frames since `from`.
    std::vector<std::string> soundsSince(size_t from) const {
        std::vector<std::string> out;
        for (size_t i = from; i < world.trace().size(); ++i) {
            const std::string& l = world.trace()[i];
            const size_t at = l.find(" sound ");
            if (at != std::string::npos) out.push_back(l.substr(at + 7));
        }
        return out;
    }
    // Where and how big the object's picture is drawn in the frame just stepped.
    Quad drawnQuad(const std::string& name) {
        const SpriteAsset* sprite = world.component<SpriteRenderer>(name)->sprite().asset();
        for (const DrawItem& it : world.engine().drawList().items)
            if (it.sprite == sprite) return it.quad;
        ADD_FAILURE() << name << " is not drawn";
        return {};
    }
    Vec2 uiMiddle(const std::string& name) {
        return world.component<RectTransform>(name)->screenRect().center();
    }
    TestWorld world;
};

struct WorldCase {
    std::string object;
    std::vector<std::string> sounds;  // in the press's frame
    float drawnGrowth;                // the picture's size then, against its plain size
    bool shaken;                      // drawn shifted sideways (5 screen pixels at least)
};

TEST_F(TouchAnswerTest, APressOnAThingOfTheWorldSoundsAndShowsInItsFrame) {
    const std::vector<WorldCase> cases = {
        {"Spoon", {"touch_lift"}, 1.1f, false},  // picked up: a pluck, and it bounces up
        {"Knob", {"touch_tap"}, 1.1f, false},    // anything else pressed: a tick and a bounce
        // Switched off for now (a jug waiting for the flour): soft, and it shakes.
        {"Jug", {"soft_tap"}, 1, true},
        // Its drag switched off as well (the knife in the middle of a cut): the same.
        {"Knife", {"soft_tap"}, 1, true},
        // Switched off, and nothing on it would answer a press once on: no target either.
        {"Plank", {}, 1, false},
        // The stage sounds for it itself: that is the answer; the sprite button bounces by
        // itself (by a tenth), and no second bounce is drawn over it.
        {"Bell", {"soft_tap"}, 1.1f, false},
        {"Shelf", {}, 1, false},  // nothing answers presses on it: it is no target
    };
    for (const WorldCase& c : cases) {
        const Quad plain = drawnQuad(c.object);
        const Vec3 at = world.object(c.object)->transform().position();
        const size_t from = world.trace().size();
        world.pressOn(c.object);
        EXPECT_EQ(soundsSince(from), c.sounds) << c.object;
        const Quad now = drawnQuad(c.object);
        EXPECT_NEAR(now.size.x / plain.size.x, c.drawnGrowth, 0.02f) << c.object;
        const float shift = std::abs(now.center.x - plain.center.x);
        if (c.shaken)
            EXPECT_GE(shift, 5) << c.object;
        else
            EXPECT_LT(shift, 0.01f) << c.object;
        // Drawn, never applied: the game reads the thing where it was.
        EXPECT_EQ(world.object(c.object)->transform().position(), at) << c.object;
        world.release();
        world.step(60);
        // The look is over, and the thing looks as before.
        EXPECT_NEAR(drawnQuad(c.object).size.x, plain.size.x, 0.01f) << c.object;
    }
}

TEST_F(TouchAnswerTest, AThingPutDownTocksAndSquashes) {
    const Quad plain = drawnQuad("Spoon");
    world.pressOn("Spoon");
    world.dragTo({-5, 2, 0});
    const size_t from = world.trace().size();
    world.release();
    EXPECT_EQ(soundsSince(from), std::vector<std::string>{"touch_drop"});
    EXPECT_NEAR(drawnQuad("Spoon").size.x / plain.size.x, 0.9f, 0.02f);
}

struct UiCase {
    std::string button;
    std::vector<std::string> sounds;
    bool shakes;
};

TEST_F(TouchAnswerTest, APressOnAButtonSoundsAndOneThatCannotBePressedNowShakes) {
    const std::vector<UiCase> cases = {
        {"Plain", {"touch_tap"}, false},  // its pressed colour shows the press
        {"Greyed", {"soft_tap"}, true},   // not interactable
        {"Off", {"soft_tap"}, true},      // switched off while a topping's piece flies
    };
    for (const UiCase& c : cases) {
        const size_t from = world.trace().size();
        world.pressScreen(uiMiddle(c.button));
        EXPECT_EQ(soundsSince(from), c.sounds) << c.button;
        EXPECT_EQ(world.component<Button>(c.button)->shaking(), c.shakes) << c.button;
        world.releaseScreen();
        world.step(60);
    }
}

}  // namespace
