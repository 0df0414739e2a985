// "My pizzas" in the game's own menu scene: the picture-frame button opens it; the kept pizzas
// show newest first, three to a page of the page-snapping view; a tap shows one large with
// sparkles and a happy sound, and a tap beside it or the home button goes back; with none
// kept the empty dish and the play button show; the grown-ups' corner clears it.
#include <gtest/gtest.h>

#include <string>

#include "flow/MenuWorld.h"
#include "flow/PizzaGallery.h"
#include "flow/ScrollSnapRect.h"
#include "platform/Image.h"
#include "platform/album.h"
#include "platform/store.h"

using namespace pw;
using pw::test::active;
using pw::test::MemoryPrefs;
using pw::test::MenuWorld;

namespace {

const std::map<std::string, int> kConsentGiven = {{"PolicyOff", 100}};

// A pizza of the game's own pictures, told apart by its dish kind and its pieces' count.
PizzaRecord pizza(int kind, int pieces) {
    PizzaRecord p;
    p.dishKind = kind;
    p.looks = {{"sprites/topping/plate.svg", {1, 1, 1, 1}, 3},
               {"sprites/topping/baked_round.svg", {1, 1, 1, 1}, 7},
               {"sprites/cutting/piece_carrot.svg", {1, 1, 1, 1}, 8}};
    p.parts = {{0, {0, 0}, 0, 1}, {1, {0, 0}, 0, 1.45f}};
    for (int i = 0; i < pieces; ++i) p.parts.push_back({2, {0.3f * float(i) - 1, 0.2f}, 30, 0.58f});
    return p;
}

int soundsSince(MenuWorld& w, size_t from, const std::string& what) {
    int n = 0;
    for (size_t i = from; i < w->trace().size(); ++i)
        n += w->trace()[i].find(" sound " + what) != std::string::npos;
    return n;
}

PizzaGallery& gallery(MenuWorld& w) { return *w->component<PizzaGallery>("PizzaGallery"); }

void openGallery(MenuWorld& w) {
    w.click("GalleryButton");
    w->step(2);
    ASSERT_TRUE(active(w, "PizzaGallery"));
}

}  // namespace

TEST(PizzaGallery, WithNoPizzaShowsTheEmptyDishAndThePlayButton) {
    MemoryPrefs prefs(kConsentGiven);
    MenuWorld w(prefs);
    ASSERT_TRUE(w->loadScene(0));
    w->step();
    const size_t from = w->trace().size();
    openGallery(w);
    EXPECT_EQ(soundsSince(w, from, "click_"), 1) << "the frame button is heard as it is pressed";
    EXPECT_TRUE(active(w, "EmptyDish"));
    EXPECT_TRUE(active(w, "GalleryHand"));
    EXPECT_TRUE(active(w, "GalleryPlayButton"));
    EXPECT_FALSE(active(w, "GalleryPages"));
    w.click("GalleryPlayButton");
    w->stepSeconds(1);
    EXPECT_EQ(w->engine().currentScene(), 1) << "its play button starts a pizza";
}

TEST(PizzaGallery, ShowsTheKeptPizzasNewestFirstThreeToAPage) {
    MemoryPrefs prefs(kConsentGiven);
    MenuWorld w(prefs);
    ASSERT_TRUE(w->loadScene(0));
    for (int i = 0; i < 4; ++i) Album::keep(pizza(i % 3, i + 1));
    w->step();
    openGallery(w);
    EXPECT_FALSE(active(w, "EmptyDish"));
    auto* view = w->component<ScrollSnapRect>("GalleryPages");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_pageCount, 2);
    EXPECT_EQ(view->_currentPage, 0);
    ASSERT_EQ(gallery(w).slots().size(), 4u);
    // Newest first: the fourth pizza kept had four pieces, drawn over its tray and base.
    for (int i = 0; i < 4; ++i) {
        GameObject* slot = gallery(w).slots()[size_t(i)].get();
        EXPECT_EQ(slot->children().size(), size_t(2 + (4 - i))) << i;
        EXPECT_EQ(slot->parent()->name(), i < 3 ? "GalleryPage0" : "GalleryPage1") << i;
        EXPECT_EQ(slot->children()[1]->getComponent<Image>()->sprite().name(),
                  "sprites/topping/baked_round.svg");
    }
    EXPECT_TRUE(active(w, "GalleryPizza0")) << "the first page shows";
    // Side by side, and a page of fewer pizzas has them in its middle.
    const float at[] = {-470, 0, 470, 0};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(
            w->component<RectTransform>("GalleryPizza" + std::to_string(i))->anchoredPosition().x,
            at[i])
            << i;
}

TEST(PizzaGallery, ATapShowsAPizzaLargeWithSparklesAndAHappySound) {
    MemoryPrefs prefs(kConsentGiven);
    MenuWorld w(prefs);
    ASSERT_TRUE(w->loadScene(0));
    Album::keep(pizza(1, 2));
    Album::keep(pizza(2, 5));
    w->step();
    // The store's last address belongs to the process: another test may have left one.
    const std::string storeBefore = Store::lastAddress();
    openGallery(w);
    size_t from = w->trace().size();
    w.click("GalleryPizza1");
    w->step();
    EXPECT_TRUE(active(w, "GalleryLarge"));
    EXPECT_EQ(soundsSince(w, from, "click_"), 1);
    EXPECT_EQ(soundsSince(w, from, "celebrate_") + soundsSince(w, from, "vo_"), 1);
    EXPECT_EQ(w->object("LargePizza")->children().size(), 4u) << "the older pizza, of two pieces";
    w->stepSeconds(0.2f);
    EXPECT_NE(w->object("GallerySparkle0")->transform().localScale().x, 1.0f)
        << "the sparkles twinkle";
    // A tap beside the pizza goes back to the pages.
    w->pressScreen({20, 20});
    w->releaseScreen();
    w->step();
    EXPECT_FALSE(active(w, "GalleryLarge"));
    EXPECT_TRUE(active(w, "PizzaGallery"));
    w.click("GalleryPizza0");
    w->step();
    EXPECT_EQ(w->object("LargePizza")->children().size(), 7u);
    w->pressScreen({20, 20});
    w->releaseScreen();
    w.click("GalleryHomeButton");
    w->step();
    EXPECT_FALSE(active(w, "PizzaGallery")) << "home goes back to the menu";
    EXPECT_TRUE(active(w, "PlayButton"));
    // Nothing in the gallery leads out of the game or puts an ad before the child.
    for (size_t i = from; i < w->trace().size(); ++i)
        EXPECT_EQ(w->trace()[i].find(" ad show "), std::string::npos) << w->trace()[i];
    EXPECT_EQ(Store::lastAddress(), storeBefore) << "no store link opened from the gallery";
}

TEST(PizzaGallery, TheGrownUpsCornerClearsIt) {
    MemoryPrefs prefs(kConsentGiven);
    MenuWorld w(prefs);
    ASSERT_TRUE(w->loadScene(0));
    Album::keep(pizza(0, 1));
    Album::keep(pizza(1, 1));
    w->step();
    openGallery(w);
    w.click("GalleryHomeButton");
    w->step();
    w.click("PrivacyButton");
    w.answerGate(true);
    w->step();
    ASSERT_TRUE(active(w, "ClearPizzasButton"));
    EXPECT_EQ(w->component<Text>("ClearPizzasButtonLabel")->text(), "Clear the 2 kept pizzas");
    w.click("ClearPizzasButton");
    w->step();
    EXPECT_TRUE(Album::pizzas().empty());
    EXPECT_FALSE(active(w, "ClearPizzasButton")) << "nothing left to clear";
    w.click("CornerCloseButton");
    w->step();
    openGallery(w);
    EXPECT_TRUE(active(w, "EmptyDish"));
    EXPECT_FALSE(active(w, "GalleryPizza0"));
}
