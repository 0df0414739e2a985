// The placeholder ads as the engine draws and hit-tests them: where each one sits at several
// screen sizes, what covers what, when the close button shows, and who gets the pointer.
#include <gtest/gtest.h>

#include "platform/ads.h"
#include "sdk/AdOverlay.h"
#include "sdk/AdTrace.h"
#include "sdk/PressProbe.h"
#include "sdk/SimAds.h"
#include "support/TestWorld.h"

using namespace pw;
using namespace pw::ads;
using pw::sdk::SimAds;
using pw::test::adLines;
using pw::test::TestWorld;

namespace {

AdRequest plain() { return AdRequest::Builder().build(); }

// Keeps drawing order, so an index tells which ad an item belongs to: strip first, then box, then
// a full-screen panel, then its close button.
std::vector<DrawItem> itemsOf(TestWorld& w, DrawItem::Kind kind) {
    std::vector<DrawItem> out;
    for (const DrawItem& it : w.engine().drawList().items)
        if (it.kind == kind) out.push_back(it);
    return out;
}

// A quad is stored by its centre and a Rect by its lower-left corner, so half the size comes off
// each axis. A 200 wide quad centred at x 100 starts at x 0.
Rect rectOf(const Quad& q) {
    return {q.center.x - q.size.x / 2, q.center.y - q.size.y / 2, q.size.x, q.size.y};
}

// Compares with a small tolerance because the expected sizes come from float divisions that do not
// come out even.
void expectRect(Rect got, Rect want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
    EXPECT_NEAR(got.w, want.w, 0.01f);
    EXPECT_NEAR(got.h, want.h, 0.01f);
}

class AdOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Default settings go in before the scene loads, and TearDown puts them back, so a close
        // delay set in one test does not reach the next.
        SimAds::configure({});
        ASSERT_TRUE(world.load("sdk/probe_scene.json"));
        world.step();
    }
    void TearDown() override { SimAds::configure({}); }

    // Both banners on screen.
    void showBanners() {
        strip.load(plain());
        box.load(plain());
        // Long enough for both loads to fill. The banners then come up by themselves, without a
        // call to show().
        world.stepSeconds(0.6f);
    }
    void showInterstitial() {
        interstitial.load(plain());
        world.stepSeconds(0.6f);
        // An interstitial, unlike a banner, waits for show() after it has filled, and show() does
        // nothing before that.
        interstitial.show();
    }

    // Declared before the ads, so the ads are destroyed first, while the world still exists.
    TestWorld world;
    BannerView strip{"strip", BannerSize::SmartBanner, BannerPosition::Top};
    BannerView box{"box", BannerSize::MediumRectangle, BannerPosition::BottomLeft};
    InterstitialAd interstitial{"inter"};
};

// The box keeps to the lower left corner of the 16:9 layout: the screen's own corner up to
// 16:9, and on a wider screen the layout's, where the screen's content is.
TEST_F(AdOverlayTest, BannersSitAtTheTopAndInTheBottomLeftCornerAtEveryScreenSize) {
    showBanners();
    struct Size {
        int w, h;
        float boxLeft;
    };
    for (Size s : {Size{1280, 720, 0}, Size{1920, 1080, 0}, Size{800, 600, 0},
                   Size{2376, 1080, 228}, Size{1560, 720, 140}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        world.engine().setScreenSize(s.w, s.h);
        float w = float(s.w), h = float(s.h);
        Rect top{0, h - h * 50 / 720, w, h * 50 / 720};
        Rect corner{s.boxLeft, 0, 300 * h / 1080, 250 * h / 1080};
        auto fills = itemsOf(world, DrawItem::Kind::Fill);
        auto texts = itemsOf(world, DrawItem::Kind::Text);
        ASSERT_EQ(fills.size(), 2u);
        ASSERT_EQ(texts.size(), 2u);
        expectRect(rectOf(fills[0].quad), top);
        expectRect(rectOf(fills[1].quad), corner);
        for (auto& t : texts) EXPECT_EQ(t.text, "Ad");
        expectRect(rectOf(texts[1].quad), corner);
        expectRect(*SimAds::screenRect("strip"), top);
        expectRect(*SimAds::screenRect("box"), corner);
    }
}

TEST_F(AdOverlayTest, AdsAreDrawnAfterEverythingElse) {
    showBanners();
    const auto& items = world.engine().drawList().items;
    // Stops the test before the unsigned subtraction below could wrap round on a shorter list.
    ASSERT_GE(items.size(), 4u);
    // The last four items are the two banners, each a panel and its "Ad" mark.
    for (size_t i = items.size() - 4; i < items.size(); i += 2) {
        EXPECT_EQ(items[i].kind, DrawItem::Kind::Fill);
        EXPECT_EQ(items[i + 1].text, "Ad");
    }
}

TEST_F(AdOverlayTest, AFullScreenAdCoversTheBannersAndItsCloseButtonShowsAfterTheDelay) {
    struct Case {
        float configured, expected;
    };
    // The last case asks for 30 seconds and expects the cap kMaxCloseDelay; the other two delays
    // are used as given.
    for (Case c : {Case{1, 1}, Case{0.25f, 0.25f}, Case{30, SimAds::kMaxCloseDelay}}) {
        SCOPED_TRACE("close delay " + std::to_string(c.configured));
        // Set before the ad is shown, with a load latency of 0.5, so the 0.6 seconds in
        // showBanners() also fill the ad created below.
        SimAds::configure({{}, 0.5f, 0.25f, c.configured});
        // Lives for one pass only. Its destruction has to take it off the screen, or the next pass
        // would find more than three fills.
        InterstitialAd ad("full");
        ad.load(plain());
        showBanners();
        ad.show();
        // Stops 0.1 seconds short of the delay; the later step of 0.15 ends 0.05 past it. For a
        // delay of 0.25 the two looks are at 0.15 and 0.30.
        world.stepSeconds(c.expected - 0.1f);
        // An empty rectangle is how the network says that no button is up yet.
        EXPECT_EQ(SimAds::closeButtonRect(), Rect{});
        auto fills = itemsOf(world, DrawItem::Kind::Fill);
        // Two banner panels and the full-screen panel. The banners are still drawn and are covered
        // only because the full-screen panel comes after them.
        ASSERT_EQ(fills.size(), 3u);
        expectRect(rectOf(fills[2].quad), {0, 0, 1280, 720});
        world.stepSeconds(0.15f);
        Rect x = SimAds::closeButtonRect();
        EXPECT_GT(x.w, 0);
        EXPECT_GT(x.x, 1280 / 2);  // top right
        EXPECT_GT(x.y, 720 / 2);
        EXPECT_LE(x.x + x.w, 1280);
        EXPECT_LE(x.y + x.h, 720);
        fills = itemsOf(world, DrawItem::Kind::Fill);
        // The button adds the fourth fill, drawn last so that it lies on top of its ad.
        ASSERT_EQ(fills.size(), 4u);
        expectRect(rectOf(fills[3].quad), x);
        EXPECT_EQ(itemsOf(world, DrawItem::Kind::Text).back().text, "X");
    }
}

float lightness(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

TEST_F(AdOverlayTest, TheCloseButtonStandsOutOnTheAdAndLooksPressedWhileAFingerIsOnIt) {
    showInterstitial();
    world.stepSeconds(1);
    Rect x = SimAds::closeButtonRect();
    ASSERT_GT(x.w, 0);
    auto look = [&] {
        auto fills = itemsOf(world, DrawItem::Kind::Fill);
        return std::pair{fills.at(fills.size() - 2).color, fills.back().color};  // ad, button
    };
    auto [ad, resting] = look();
    const Color ink = itemsOf(world, DrawItem::Kind::Text).back().color;
    // Light on the dark ad, with a dark cross: well apart both ways.
    EXPECT_GT(lightness(resting) - lightness(ad), 0.5f);
    EXPECT_GT(lightness(resting) - lightness(ink), 0.5f);

    world.pressScreen(x.center());
    Color pressed = look().second;
    EXPECT_LT(lightness(pressed), lightness(resting) - 0.15f) << "the press shows at once";
    EXPECT_GT(lightness(pressed) - lightness(ink), 0.3f) << "the cross stays readable";
    world.dragScreen({x.x - 200, x.y - 200});
    EXPECT_EQ(look().second, resting) << "the finger slid off";
    world.dragScreen(x.center());
    EXPECT_EQ(look().second, pressed) << "and back on";
    world.releaseScreen();
    EXPECT_FALSE(SimAds::fullScreenAdShowing());
}

TEST_F(AdOverlayTest, BannersLetPressesThroughToTheGame) {
    auto* probe = world.object("Top Target")->addComponent<PressProbe>();
    showBanners();
    Vec2 p = world.toScreen(world.centerOf("Top Target"));
    ASSERT_TRUE(SimAds::screenRect("strip")->contains(p));  // the tap lands on the banner
    world.pressScreen(p);
    world.releaseScreen();
    EXPECT_EQ(probe->presses, 1);
    EXPECT_EQ(probe->releases, 1);
    // A pointer press over the banner must not close or hide it, even though the game received the
    // press.
    EXPECT_TRUE(SimAds::onScreen("strip"));
}

TEST_F(AdOverlayTest, AFullScreenAdTakesEveryPressUntilItsCloseButtonIsUsed) {
    auto* probe = world.object("Middle Target")->addComponent<PressProbe>();
    Vec2 middle = world.toScreen(world.centerOf("Middle Target"));
    showInterstitial();
    // Works out the button's place from the screen size alone, so the test can press there before
    // the button is showing.
    Rect x = pw::sdk::AdOverlay::closeButtonRect(1280, 720);
    world.pressScreen(middle);
    world.releaseScreen();
    // Before the button shows, its place is just more ad.
    world.pressScreen(x.center());
    world.releaseScreen();
    EXPECT_TRUE(SimAds::fullScreenAdShowing());
    world.stepSeconds(1);
    // Makes sure the place pressed earlier really was the button's, or that first check would
    // prove nothing.
    ASSERT_EQ(SimAds::closeButtonRect(), x);
    // Pressed on the button but let go elsewhere: the child changed their mind.
    world.pressScreen(x.center());
    world.dragScreen(middle);
    world.releaseScreen();
    EXPECT_TRUE(SimAds::fullScreenAdShowing());
    // Pressed elsewhere and let go on the button: not a press of the button either.
    world.pressScreen(middle);
    world.dragScreen(x.center());
    world.releaseScreen();
    EXPECT_TRUE(SimAds::fullScreenAdShowing());
    // Covers all four tries above, two of which began right on the target.
    EXPECT_EQ(probe->presses, 0);
    world.pressScreen(x.center());
    world.releaseScreen();
    EXPECT_FALSE(SimAds::fullScreenAdShowing());
    // Read without a step after the release, so the ad closes and is traced at once.
    EXPECT_EQ(adLines(world.trace()).back(), "hide interstitial inter");
    world.pressScreen(middle);
    world.releaseScreen();
    // The same spot that was blocked before now reaches the game, which shows that the ad was what
    // held the presses back.
    EXPECT_EQ(probe->presses, 1);
}

}  // namespace
