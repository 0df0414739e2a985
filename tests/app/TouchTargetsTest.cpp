// Every target a child presses or drags fits a small finger: 170 x 170 reference pixels of the
// 1920 x 1080 canvas at least (10 mm on a 6.1-inch phone held sideways), 50 apart (3 mm), hit
// boxes never overlapping. What counts as a target at a moment is written in
// support/TouchTargets.h: what a press would reach then. The whole game is measured as the
// autoplay plays it from the menu through every stage of a level, at every frame in which no
// finger is down (a thing being dragged passes over others on purpose), so each screen is
// measured as it is when the child may press it: the consent panel, the menu, the dish pages,
// every stage group as it opens and as its buttons come and go, and the full-screen ads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "app/autoplay/Autoplay.h"
#include "dough/Doughmaking.h"
#include "effects/MyButton.h"
#include "flow/ForNextScene.h"
#include "flow/MemoryPrefs.h"
#include "platform/BoxCollider2D.h"
#include "platform/album.h"
#include "platform/describe.h"
#include "sdk/AdOverlay.h"
#include "sdk/ParentalGate.h"
#include "sdk/RatingPrompt.h"
#include "shop/Drag.h"
#include "shop/ItemsMouseDownUp.h"
#include "support/LevelStage.h"
#include "support/TestWorld.h"
#include "support/TouchTargets.h"

using namespace pw;
using pw::test::MemoryPrefs;
using pw::test::TestWorld;
using pw::test::TouchTarget;

namespace {

std::set<std::string> namesOf(const std::vector<TouchTarget>& targets) {
    std::set<std::string> out;
    for (auto& t : targets) out.insert(t.name);
    return out;
}

std::string listed(const std::map<std::string, std::string>& faults) {
    std::ostringstream s;
    int shown = 0;
    for (auto& [fault, first] : faults) {
        if (++shown > 40) {
            s << "  ... and " << faults.size() - 40 << " more\n";
            break;
        }
        s << "  " << first << ": " << fault << "\n";
    }
    return s.str();
}

struct PointerCase {
    const TypeInfo& type;
    bool takesPointer;
};

TEST(TouchTargets, AColliderIsPressedWhenAComponentOnItAnswersPresses) {
    const std::vector<PointerCase> cases = {
        {typeInfo<Drag>(), true},              // down, drag and up
        {typeInfo<ItemsMouseDownUp>(), true},  // down and up
        {typeInfo<MyButton>(), true},          // down only
        {typeInfo<Doughmaking>(), false},      // takes dragged things: triggers only
        {typeInfo<BoxCollider2D>(), false},
    };
    for (const PointerCase& c : cases)
        EXPECT_EQ(c.type.takesPointer, c.takesPointer) << c.type.name;
}

TEST(TouchTargets, CountsWhatAFingerPressesAndNamesWhatFallsShort) {
    TestWorld world;
    world.engine().setScreenSize(1920, 1080);
    ASSERT_TRUE(world.load("ui/touch_targets.json"));
    world.step();
    auto targets = test::touchTargets(world.engine());
    // Not a picture without a button, a button under a panel, a collider that only takes
    // dragged things, or one whose drag is switched off.
    EXPECT_EQ(namesOf(targets), (std::set<std::string>{"Canvas/Big", "Canvas/Narrow", "Canvas/Near",
                                                       "Good", "Neighbour"}));
    for (auto& t : targets)
        if (t.name == "Good") {
            // 1.8 world units under a camera 10.8 high.
            EXPECT_NEAR(t.box.w, 180, 0.1f);
            EXPECT_NEAR(t.box.h, 180, 0.1f);
        }
    auto faults = test::touchTargetFaults(targets);
    EXPECT_EQ(std::set<std::string>(faults.begin(), faults.end()),
              (std::set<std::string>{
                  "Canvas/Narrow is 120 x 200 reference pixels, under 170",
                  "Canvas/Narrow and Canvas/Near are 30 reference pixels apart, under 50",
                  "Good and Neighbour overlap"}));
}

TEST(TouchTargets, SizesAndGapsAreMeasuredOnTheReferenceCanvasOfAnyScreen) {
    // The same canvas on a phone-shaped screen twice as high: the same reference pixels.
    TestWorld world;
    world.engine().setScreenSize(3840, 2160);
    ASSERT_TRUE(world.load("ui/touch_targets.json"));
    world.step();
    auto faults = test::touchTargetFaults(test::touchTargets(world.engine()));
    EXPECT_EQ(faults.size(), 3u);
    EXPECT_NE(std::find(faults.begin(), faults.end(),
                        "Canvas/Narrow is 120 x 200 reference pixels, under 170"),
              faults.end());
}

struct PromptCase {
    const char* name;
    std::vector<sdk::PromptButton> buttons;
};

TEST(TouchTargets, TheGrownUpPromptsAndTheAdsCloseButtonFitAFinger) {
    const std::vector<PromptCase> prompts = {
        {"parental gate", sdk::ParentalGate::buttons()},
        {"rating prompt", sdk::RatingPrompt::buttons()},
    };
    for (const PromptCase& p : prompts) {
        std::vector<TouchTarget> targets;
        for (auto& b : p.buttons) targets.push_back({b.label.empty() ? "cancel" : b.label, b.ref});
        auto faults = test::touchTargetFaults(targets);
        EXPECT_EQ(faults, std::vector<std::string>{}) << p.name;
        // Inside the panel they share (1400 x 820 in the middle of the canvas).
        for (auto& t : targets) {
            EXPECT_GE(t.box.x, 260) << p.name << " " << t.name;
            EXPECT_LE(t.box.x + t.box.w, 1660) << p.name << " " << t.name;
            EXPECT_GE(t.box.y, 130) << p.name << " " << t.name;
            EXPECT_LE(t.box.y + t.box.h, 950) << p.name << " " << t.name;
        }
    }
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{2400, 1080}, std::pair{1280, 960}}) {
        Rect close = sdk::AdOverlay::closeButtonRect(w, h);
        const float perReference = float(h) / 1080;
        EXPECT_GE(close.w / perReference, 170) << w << " x " << h;
        EXPECT_GE(close.h / perReference, 170) << w << " x " << h;
        EXPECT_LE(close.x + close.w, float(w)) << w << " x " << h;
        EXPECT_LE(close.y + close.h, float(h)) << w << " x " << h;
    }
}

const TouchTarget* find(const std::vector<TouchTarget>& targets, const std::string& name) {
    for (auto& t : targets)
        if (t.name == name) return &t;
    return nullptr;
}

// The grown-up's panels of the menu, which the autoplay passes in a frame or never opens.
TEST(TouchTargets, TheConsentAndPolicyPanelsFitAFinger) {
    MemoryPrefs prefs;
    TestWorld::Setup setup;
    setup.prefs = &prefs;
    TestWorld world(setup);
    world.engine().setScreenSize(1920, 1080);
    ASSERT_TRUE(world.loadScene(0));
    world.step();
    auto consent = test::touchTargets(world.engine());
    EXPECT_EQ(test::touchTargetFaults(consent), std::vector<std::string>{});
    const TouchTarget* policy = find(consent, "Canvas/ConsentPanel/ConsentNote/ReadPolicyButton");
    const TouchTarget* agree = find(consent, "Canvas/ConsentPanel/ConsentNote/AcceptButton");
    ASSERT_TRUE(policy && agree);
    // The consent's two buttons: 170 tall and 50 apart at least.
    EXPECT_GE(policy->box.h, 170);
    EXPECT_GE(agree->box.h, 170);
    EXPECT_GE(policy->box.y - (agree->box.y + agree->box.h), 50);
    // Only they can be pressed while it is up: the menu under it takes no press.
    EXPECT_EQ(consent.size(), 2u);

    world.pressScreen(policy->box.center());
    world.releaseScreen();
    world.step(3);
    auto reading = test::touchTargets(world.engine());
    EXPECT_EQ(test::touchTargetFaults(reading), std::vector<std::string>{});
    EXPECT_NE(find(reading, "Canvas/PrivacyPolicyPanel/PolicyNote/PolicyCloseButton"), nullptr);
}

// What only a grown-up presses is bigger still: 170 x 170 reference pixels at least, 50 apart
// (a grown-up's finger on a phone held in one hand, and a press that must not land on the
// neighbour of a setting).
std::vector<std::string> grownUpFaults(const std::vector<TouchTarget>& targets) {
    std::vector<std::string> out;
    for (size_t i = 0; i < targets.size(); ++i) {
        const Rect& a = targets[i].box;
        if (a.w < 170 || a.h < 170)
            out.push_back(targets[i].name + " is " + std::to_string(int(a.w)) + " x " +
                          std::to_string(int(a.h)));
        for (size_t j = i + 1; j < targets.size(); ++j) {
            const Rect& b = targets[j].box;
            float dx = std::max({0.0f, b.x - (a.x + a.w), a.x - (b.x + b.w)});
            float dy = std::max({0.0f, b.y - (a.y + a.h), a.y - (b.y + b.h)});
            if (std::max(dx, dy) < 50)
                out.push_back(targets[i].name + " and " + targets[j].name + " are " +
                              std::to_string(int(std::max(dx, dy))) + " apart");
        }
    }
    return out;
}

TEST(TouchTargets, TheGateAndTheRatingPromptFitAGrownUpsFinger) {
    for (const PromptCase& p : {PromptCase{"parental gate", sdk::ParentalGate::buttons()},
                                PromptCase{"rating prompt", sdk::RatingPrompt::buttons()}}) {
        std::vector<TouchTarget> targets;
        for (auto& b : p.buttons) targets.push_back({b.label.empty() ? "cancel" : b.label, b.ref});
        EXPECT_EQ(grownUpFaults(targets), std::vector<std::string>{}) << p.name;
    }
}

TEST(TouchTargets, TheGrownUpsCornerFitsAGrownUpsFinger) {
    MemoryPrefs prefs({{"PolicyOff", 100}, {sdk::RatingPrompt::kEventsKey, 5}});
    TestWorld::Setup setup;
    setup.prefs = &prefs;
    TestWorld world(setup);
    world.engine().setScreenSize(1920, 1080);
    ASSERT_TRUE(world.loadScene(0));
    world.step();
    sdk::RatingPrompt::current()->showIfConditionsMet();  // "Rate us" shows too
    world.pressScreen(world.component<RectTransform>("PrivacyButton")->screenRect().center());
    world.releaseScreen();
    auto gate = sdk::ParentalGate::existing();
    ASSERT_TRUE(gate && gate->showing());
    for (char d : std::to_string(gate->answer())) {
        world.pressScreen(gate->buttonRect(d - '0').center());
        world.releaseScreen();
    }
    world.step(3);
    auto corner = test::touchTargets(world.engine());
    const std::string at = "Canvas/GrownUpsCorner/CornerNote/";
    std::set<std::string> expected;
    for (const char* b : {"CornerCloseButton", "MusicButton", "SoundsButton", "WithdrawButton",
                          "CornerPolicyButton", "RateButton"})
        expected.insert(at + b);
    EXPECT_EQ(namesOf(corner), expected) << "only the corner takes presses while it is up";
    EXPECT_EQ(grownUpFaults(corner), std::vector<std::string>{});
    EXPECT_EQ(test::touchTargetFaults(corner), std::vector<std::string>{});
}

// The gallery as a child meets it: its pages of framed pizzas with the page buttons and home,
// the empty dish with its play button, and a pizza shown large (which takes every press, so
// that a tap anywhere beside it goes back).
// What is on the screen of them: the gallery's later pages wait beside it.
std::vector<TouchTarget> onScreen(const std::vector<TouchTarget>& targets) {
    std::vector<TouchTarget> out;
    for (auto& t : targets)
        if (t.box.overlaps({0, 0, 1920, 1080})) out.push_back(t);
    return out;
}

TEST(TouchTargets, TheGalleryFitsAFinger) {
    for (int pizzas : {0, 4}) {
        MemoryPrefs prefs({{"PolicyOff", 100}});
        TestWorld::Setup setup;
        setup.prefs = &prefs;
        TestWorld world(setup);
        world.engine().setScreenSize(1920, 1080);
        ASSERT_TRUE(world.loadScene(0));
        for (int i = 0; i < pizzas; ++i) {
            PizzaRecord p;
            p.looks = {{"sprites/topping/plate.svg", {1, 1, 1, 1}, 3}};
            p.parts = {{0, {0, 0}, 0, 1}};
            Album::keep(p);
        }
        world.step();
        auto menu = test::touchTargets(world.engine());
        EXPECT_TRUE(namesOf(menu).count("Canvas/GalleryButton"));
        EXPECT_EQ(test::touchTargetFaults(menu), std::vector<std::string>{});
        world.pressScreen(world.component<RectTransform>("GalleryButton")->screenRect().center());
        world.releaseScreen();
        world.step(60);
        auto shown = onScreen(test::touchTargets(world.engine()));
        const std::string at = "Canvas/PizzaGallery/";
        std::set<std::string> expected = {at + "GalleryHomeButton"};
        if (pizzas == 0) {
            expected.insert(at + "GalleryEmpty/GalleryPlayButton");
        } else {
            for (const char* b : {"GalleryPrevButton", "GalleryNextButton"})
                expected.insert(at + "GalleryPages/" + b);
            for (int i = 0; i < 3; ++i)
                expected.insert(at + "GalleryPages/GalleryContent/GalleryPage0/GalleryPizza" +
                                std::to_string(i));
        }
        EXPECT_EQ(namesOf(shown), expected) << pizzas << " pizzas: only the gallery takes presses";
        EXPECT_EQ(test::touchTargetFaults(shown), std::vector<std::string>{}) << pizzas;
        if (pizzas == 0) continue;
        world.pressScreen(world.component<RectTransform>("GalleryPizza0")->screenRect().center());
        world.releaseScreen();
        world.step(2);
        auto large = onScreen(test::touchTargets(world.engine()));
        EXPECT_EQ(namesOf(large), (std::set<std::string>{at + "GalleryLarge"}));
        EXPECT_EQ(test::touchTargetFaults(large), std::vector<std::string>{});
    }
}

class WholeGame : public ::testing::TestWithParam<int> {};

TEST_P(WholeGame, EveryTargetOfEveryScreenFitsAFinger) {
    const int dish = GetParam();
    MemoryPrefs prefs;  // fresh: the consent panel comes first
    TestWorld::Setup setup;
    setup.prefs = &prefs;
    TestWorld world(setup);
    world.engine().setScreenSize(1920, 1080);
    ASSERT_TRUE(world.loadScene(0));
    autoplay::Options options;
    options.choices = {dish, dish};
    options.until = *autoplay::Target::parse("done");
    world.step();  // the child looks before pressing
    autoplay::Autoplay player(world.engine(), options);

    std::map<std::string, std::string> faults;          // fault, where it was first seen
    std::map<std::string, std::set<std::string>> seen;  // where, names
    std::map<std::string, Vec2> before;                 // each target's middle a frame ago
    for (int frame = 0; frame < 60 * 900 && !player.finished(); ++frame) {
        auto targets = test::touchTargets(world.engine());
        // What moved since the last frame (a page gliding to its place, a good hopping
        // home) is measured once it is still; a pulse in place is measured at every beat.
        std::vector<TouchTarget> still;
        std::map<std::string, Vec2> now;
        for (auto& t : targets) {
            const Vec2 c = t.box.center();
            now[t.name] = c;
            auto was = before.find(t.name);
            if (was != before.end() && std::abs(was->second.x - c.x) < 0.5f &&
                std::abs(was->second.y - c.y) < 0.5f)
                still.push_back(t);
        }
        before = std::move(now);
        // The frame a finger comes down still shows the screen as it was pressed.
        const PointerFrame& finger = world.engine().pointer();
        if (!finger.held || finger.pressed) {
            const int scene = world.engine().currentScene();
            std::string where = "scene " + std::to_string(scene);
            if (scene >= 3) where += " stage " + std::to_string(ForNextScene::scene_counter);
            for (auto& t : still) seen[where].insert(t.name);
            for (auto& f : test::touchTargetFaults(still))
                faults.emplace(f, where + ", frame " + std::to_string(frame));
        }
        player.beforeStep();
        world.step();
        player.afterStep();
    }
    ASSERT_TRUE(player.finished());
    ASSERT_EQ(player.exitCode(), 0) << player.message();
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << listed(faults);

    // It measured every screen a child presses on, not an empty one.
    const std::string level = "scene " + std::to_string(dishes::levelScene(dish));
    for (std::string where : {"scene 0", "scene 1"}) EXPECT_FALSE(seen[where].empty()) << where;
    for (int stage = 0; stage < 6; ++stage)
        EXPECT_FALSE(seen[level + " stage " + std::to_string(stage)].empty()) << "stage " << stage;
    EXPECT_TRUE(seen["scene 0"].count("Canvas/ConsentPanel/ConsentNote/AcceptButton"));
    EXPECT_TRUE(seen["scene 0"].count("Canvas/PlayButton"));
    bool closeSeen = false;
    for (auto& [where, names] : seen) closeSeen |= names.count("full-screen ad close button") > 0;
    EXPECT_TRUE(closeSeen);
}

INSTANTIATE_TEST_SUITE_P(EveryDish, WholeGame, pw::test::everyDish(), pw::test::dishCaseName);

}  // namespace
