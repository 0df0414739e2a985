// The cutting stage as each level scene builds it: the grid of the dish (its buttons' names,
// kinds, counts and order), the items with their pieces, tags and landing markers, the knife
// and its cut clip, targets big enough for small fingers with the grid covering nothing the
// child drags, and the whole stage played by the autoplay through the real pointer path at
// 30, 60 and 144 Hz, every piece ending on its own marker.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "cutting/ItemsSlice.h"
#include "engine/AnimationClip.h"
#include "flow/ForNextScene.h"
#include "platform/SpriteRenderer.h"
#include "support/LevelStage.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::test::TestWorld;
using namespace pw::test;

namespace {

using Objects = std::vector<Ref<GameObject>>;

// A grid button of a dish: its name, the kind it passes and the count it shows at the start.
struct GridButton {
    const char* name;
    int kind;
    const char* count;
};

// An item of a dish: its object's name, its pieces' tag, its pieces and markers and the
// height its rest is kept at.
struct Item {
    const char* name;
    const char* tag;
    Objects ItemsSlice::*parts;
    Objects ItemsSlice::*markers;
    size_t entries;  // the cut pieces, then the end piece
    float restY;
};

std::vector<GridButton> gridOf(int dish) {
    if (dish == 0) return {{"Chicken", 1, "2"}, {"RedCapsicum", 2, "1"}, {"GreenCapsicum", 3, "1"}};
    if (dish == 1) return {{"Chicken", 1, "2"}};
    return {
        {"RedCapsicum", 2, "1"}, {"GreenCapsicum", 3, "1"}, {"Carrot", 4, "1"}, {"Onion", 5, "1"}};
}

const Item kFirstChicken{
    "Chicken1", "chicken", &ItemsSlice::chickenparts, &ItemsSlice::ChickenPositions, 3, -0.01f};
const Item kSecondChicken{
    "Chicken", "chicken", &ItemsSlice::chickenparts1, &ItemsSlice::ChickenPositions1, 3, -0.01f};
const Item kRed{
    "RedCapsicum", "RedCapsicum", &ItemsSlice::RedCapParts, &ItemsSlice::RedCapPositions, 5, 0.09f};
const Item kGreen{"GreenCapsicum",
                  "GreenCapsicum",
                  &ItemsSlice::GreenCapParts,
                  &ItemsSlice::GreenCapPositions,
                  5,
                  0.09f};

std::vector<Item> itemsOf(int dish) {
    if (dish == 0) return {kFirstChicken, kSecondChicken, kRed, kGreen};
    if (dish == 1) return {kFirstChicken, kSecondChicken};
    return {
        kRed,
        kGreen,
        {"Carrot", "Carrot", &ItemsSlice::CarrotParts, &ItemsSlice::CarrotPartsPositions, 9, 0},
        {"Onion", "onion", &ItemsSlice::OnionParts, &ItemsSlice::OnionPartsPositions, 7, 0.09f}};
}

class CuttingStage {
protected:
    // The level of a dish, with its fifth stage open: four next presses, as the sequencer
    // takes them (the shop, the dough making, the shaping and the sauce are skipped).
    void open(int dish) {
        ASSERT_NO_FATAL_FAILURE(openStage(world, dish, 4));
        knife = findComponent<ItemsSlice>();
        ASSERT_NE(knife, nullptr);
        ASSERT_TRUE(knife->gameObject().activeInHierarchy());
        for (auto& b : knife->btns) b->getComponent<RectTransform>()->screenRect();
    }

    GameObject& itemObject(const Item& item) {
        return *(knife->*item.parts)[0]->parent()->parent();
    }
    // Every piece's box, switched on or not: the child may be sent to any of them.
    std::vector<const BoxCollider2D*> pieceBoxes(int dish) {
        std::vector<const BoxCollider2D*> out;
        for (const Item& item : itemsOf(dish)) {
            const Objects& list = knife->*item.parts;
            for (size_t i = 0; i + 1 < list.size(); ++i)
                out.push_back(list[i]->getComponent<BoxCollider2D>());
        }
        return out;
    }

    TestWorld world;
    ItemsSlice* knife = nullptr;
};

class CuttingScene : public CuttingStage, public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { open(GetParam()); }
};

TEST_P(CuttingScene, TheGridShowsTheDishsKindsWithTheirCountsEachCallingTheKnife) {
    const std::vector<GridButton> grid = gridOf(GetParam());
    ASSERT_EQ(knife->btns.size(), grid.size());
    for (size_t i = 0; i < grid.size(); ++i) {
        SCOPED_TRACE(grid[i].name);
        Button& b = *knife->btns[i];
        EXPECT_EQ(b.gameObject().name(), grid[i].name);
        EXPECT_TRUE(b.acceptsPress());
        ASSERT_EQ(b.bindings().size(), 1u);
        EXPECT_EQ(b.bindings()[0].target.get(), &knife->gameObject());
        EXPECT_EQ(b.bindings()[0].op, "OnClickGridButtons");
        EXPECT_EQ(b.bindings()[0].intArg, grid[i].kind);
        const auto* count = world.component<Text>(std::string(grid[i].name) + "Count");
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->text(), grid[i].count);
    }
}

TEST_P(CuttingScene, EachItemWaitsHiddenWithItsTaggedPiecesItsMarkersAndItsSlot) {
    for (const Item& item : itemsOf(GetParam())) {
        SCOPED_TRACE(item.name);
        const Objects& parts = knife->*item.parts;
        const Objects& markers = knife->*item.markers;
        ASSERT_EQ(parts.size(), item.entries);
        ASSERT_EQ(markers.size(), item.entries);
        GameObject* rest = parts[0]->parent();
        GameObject* object = rest->parent();
        EXPECT_EQ(object->name(), item.name);
        EXPECT_FALSE(object->activeSelf());
        // The rest starts at the height its slides keep it at: it only ever moves sideways.
        EXPECT_NEAR(rest->transform().position().y, item.restY, 1e-4);
        for (size_t i = 0; i + 1 < parts.size(); ++i) {
            EXPECT_EQ(parts[i]->tag(), item.tag) << parts[i]->name();
            EXPECT_EQ(parts[i]->parent(), rest) << parts[i]->name();
            ASSERT_NE(parts[i]->getComponent<BoxCollider2D>(), nullptr) << parts[i]->name();
            // Cut from the right end, where the knife comes from.
            EXPECT_GT(parts[i]->transform().position().x, parts[i + 1]->transform().position().x);
        }
        EXPECT_EQ(parts.back()->parent(), rest);
        // The markers are places, not pictures: their sprites are the landed pieces' looks.
        for (auto& m : markers) {
            auto* sprite = m->getComponent<SpriteRenderer>();
            ASSERT_NE(sprite, nullptr);
            EXPECT_FALSE(sprite->sprite().empty()) << m->name();
            EXPECT_FLOAT_EQ(sprite->color().a, 0) << m->name();
        }
    }
}

TEST_P(CuttingScene, TheKnifeWaitsWithItsChopSwitchedOffOverEveryPiece) {
    const GameObject& k = knife->gameObject();
    EXPECT_EQ(k.name(), "Knife");
    EXPECT_EQ(knife->next.get(), findComponent<ForNextScene>()->next.get());
    auto* chop = k.getComponent<Animator>();
    ASSERT_NE(chop, nullptr);
    EXPECT_FALSE(chop->enabled());
    ASSERT_EQ(chop->states().size(), 1u);
    const auto& clip = chop->states()[0].clip;
    ASSERT_TRUE(clip);
    // The knife's own object is dragged and rebound at each cut: the clip moves a child.
    for (const AnimationTrack& track : clip->tracks) EXPECT_FALSE(track.path.empty());
    ASSERT_FALSE(clip->events.empty());
    EXPECT_EQ(clip->events.back().function, "StopAnimation");
    EXPECT_FLOAT_EQ(clip->events.back().time, clip->length);
    // Drawn, and pressed, over the item and over a piece raised to 19 while it is cut.
    EXPECT_GT(k.getComponent<SpriteRenderer>()->sortingOrder(), 19);
    for (GameObject* child : k.children())
        if (auto* s = child->getComponent<SpriteRenderer>()) {
            EXPECT_GT(s->sortingOrder(), 19);
        }
}

TEST_P(CuttingScene, TargetsAreBigEnoughApartAndClearOfTheGrid) {
    std::vector<Rect> buttons;
    for (auto& b : knife->btns)
        buttons.push_back(referenceRect(world, *b->getComponent<RectTransform>()));
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_GE(buttons[i].w, 150.0f);
        EXPECT_GE(buttons[i].h, 150.0f);
        EXPECT_GE(buttons[i].x, 0);
        EXPECT_GE(buttons[i].y, 0);
        EXPECT_LE(buttons[i].y + buttons[i].h, 1080);
        for (size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_GE(gapBetween(buttons[i], buttons[j]), 35.0f) << i << ", " << j;
    }
    for (const Item& item : itemsOf(GetParam())) itemObject(item).setActive(true);
    const BoxCollider2D& blade = *knife->getComponent<BoxCollider2D>();
    EXPECT_GE(blade.bounds().w, 1.5f);
    EXPECT_GE(blade.bounds().h, 1.5f);
    std::vector<const BoxCollider2D*> boxes = pieceBoxes(GetParam());
    boxes.push_back(&blade);
    for (const BoxCollider2D* box : boxes) {
        SCOPED_TRACE(box->gameObject().name());
        EXPECT_GE(box->bounds().w, 1.5f);
        EXPECT_GE(box->bounds().h, 1.5f);
        for (const Rect& b : buttons) EXPECT_GE(gapBetween(b, referenceRect(world, *box)), 35.0f);
        // At rest the knife touches no piece: it would wait on one for the next press.
        if (box != &blade) {
            EXPECT_GE(gapBetween(box->bounds(), blade.bounds()), 0.35f);
        }
    }
}

TEST_P(CuttingScene, EveryMarkerIsAPlaceOfItsOwnOnScreen) {
    std::vector<Vec3> places;
    for (const Item& item : itemsOf(GetParam()))
        for (auto& m : knife->*item.markers) places.push_back(m->transform().position());
    for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_LT(std::fabs(places[i].x), 9.6f - 0.5f);
        EXPECT_LT(std::fabs(places[i].y), 5.4f - 0.5f);
        for (size_t j = i + 1; j < places.size(); ++j)
            EXPECT_GT(std::hypot(places[i].x - places[j].x, places[i].y - places[j].y), 0.2f)
                << i << ", " << j;
    }
}

// A landed piece (about 0.9 units across) lies on the tray's floor: the tray's picture less its
// rim of 0.34 units on every side, so no piece rests on the rim.
TEST_P(CuttingScene, EveryLandedPieceLiesOnTheTraysFloorClearOfItsRim) {
    const GameObject* tray = world.object("Tray");
    ASSERT_NE(tray, nullptr);
    const Vec3 at = tray->transform().position();
    const Sprite& picture = tray->getComponent<SpriteRenderer>()->sprite();
    ASSERT_FALSE(picture.empty());
    const float halfW = picture.asset()->width / 200.0f - 0.34f;
    const float halfH = picture.asset()->height / 200.0f - 0.34f;
    const float half = 0.45f;
    for (const Item& item : itemsOf(GetParam()))
        for (auto& m : knife->*item.markers) {
            const Vec3 p = m->transform().position();
            EXPECT_LE(std::fabs(p.x - at.x) + half, halfW) << m->name();
            EXPECT_LE(std::fabs(p.y - at.y) + half, halfH) << m->name();
        }
}

INSTANTIATE_TEST_SUITE_P(EveryDish, CuttingScene, everyDish(), dishCaseName);

// ---- the whole stage, played ----------------------------------------------------------------

class CuttingAutoplay : public CuttingStage,
                        public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(CuttingAutoplay, CutsEveryItemThroughThePointerEveryPieceOntoItsMarkerAndPressesNext) {
    const auto [dish, hz] = GetParam();
    open(dish);
    struct Landing {
        GameObject* piece;
        GameObject* marker;
    };
    std::vector<Landing> landings;
    for (const Item& item : itemsOf(dish)) {
        const Objects parts = knife->*item.parts;
        const Objects markers = knife->*item.markers;
        for (size_t i = 0; i < parts.size(); ++i)
            landings.push_back({parts[i].get(), markers[i].get()});
    }
    StageAutoplay(world, "stage5", static_cast<float>(hz), 120).playOut(150 * hz);
    EXPECT_EQ(ForNextScene::scene_counter, 5);
    for (const Landing& l : landings) {
        SCOPED_TRACE(l.piece->name());
        const Vec3 at = l.piece->transform().position(), to = l.marker->transform().position();
        EXPECT_NEAR(at.x, to.x, 1e-3);
        EXPECT_NEAR(at.y, to.y, 1e-3);
        // Landed pieces are drawn under the knife and below a piece being cut.
        EXPECT_LT(l.piece->getComponent<SpriteRenderer>()->sortingOrder(), 19);
    }
    for (const Item& item : itemsOf(dish)) EXPECT_EQ((knife->*item.parts).size(), 1u) << item.name;
    EXPECT_EQ(ItemsSlice::task_counter, dish == 1 ? 2 : 0);
    EXPECT_FALSE(world.logged("hook abandoned"));
    EXPECT_FALSE(knife->gameObject().activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(EveryDishAtEveryRate, CuttingAutoplay,
                         ::testing::Combine(everyDish(), ::testing::Values(30, 60, 144)),
                         dishAtRateCaseName);

}  // namespace
