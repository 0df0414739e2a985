#include "app/autoplay/ShopPlayer.h"

#include <algorithm>
#include <cmath>

#include "flow/CameraController.h"
#include "shop/ItemsMouseDownUp.h"
#include "shop/Shopping.h"

namespace pw::autoplay {

namespace {

// A good this close to the screen's side is not picked up: the child would pan first.
constexpr float kEdge = 0.08f;
// The longest pan in one drag, as a part of the screen's width.
constexpr float kLongestPan = 0.8f;

bool inView(const Look& look, Vec2 p) {
    const float w = static_cast<float>(look.engine().screenWidth());
    return look.onScreen(p) && p.x >= w * kEdge && p.x <= w * (1 - kEdge);
}

// Screen pixels the camera would have to move to centre the good, within its pan range.
float panDistance(const Look& look, const GameObject& good) {
    Camera* camera = look.engine().mainCamera();
    auto* pan = camera ? camera->getComponent<CameraController>() : nullptr;
    if (!pan) return 0;
    const float cameraX = camera->transform().position().x;
    const float wanted =
        std::clamp(good.transform().position().x, pan->minimum_CameraX, pan->maximum_CameraX);
    return (wanted - cameraX) * camera->pixelsPerUnit();
}

// In view, or as near the middle as the pan can bring it.
bool reachable(const Look& look, const GameObject& good) {
    const Vec2 p = look.screenPoint(good);
    return inView(look, p) || (look.onScreen(p) && std::fabs(panDistance(look, good)) < 1);
}

bool stillOnShelf(const GameObject* good) {
    return good && good->activeInHierarchy() && good->getComponent<BoxCollider2D>();
}

// World height of the empty floor between the lowest good on the shelves and the top of the
// basket: a press there reaches no good, so it pans the shop.
float floorY(const GameObject& basket) {
    float lowestGood = 1e9f;
    detail::forEachComponent([&](Component& c) {
        if (dynamic_cast<ItemsMouseDownUp*>(&c) && c.gameObject().activeInHierarchy())
            if (auto* box = c.getComponent<BoxCollider2D>())
                lowestGood = std::min(lowestGood, box->bounds().y);
        return true;
    });
    const auto* box = basket.getComponent<BoxCollider2D>();
    const float basketTop = box ? box->bounds().y + box->bounds().h : lowestGood - 1;
    return (lowestGood + basketTop) / 2;
}

}  // namespace

std::optional<Move> ShopPlayer::next(const Look& look, const Choices& choices) {
    auto* shop = findComponent<Shopping>();
    auto* anyGood = findComponent<ItemsMouseDownUp>();
    if (!shop || !anyGood) return std::nullopt;
    if (GameObject* good = goodToBuy(look, *shop))
        return pick(look, *anyGood, *good, choices.showReturn);
    return pressBuy(look, *anyGood);
}

// The only move of its own that is not a child's: the drop beside the basket.
void ShopPlayer::made(const Move& move) {
    if (move.kind == Move::Kind::Drag && !move.forChild) showedReturn_ = true;
}

GameObject* ShopPlayer::goodToBuy(const Look& look, const Shopping& shop) {
    GameObject* first = nullptr;
    for (auto& ref : shop.blinkeffects) {
        GameObject* good = ref.get();
        if (!stillOnShelf(good)) continue;
        if (reachable(look, *good)) return good;
        if (!first) first = good;
    }
    return first;
}

std::optional<Move> ShopPlayer::pick(const Look& look, const ItemsMouseDownUp& anyGood,
                                     GameObject& good, bool showReturn) const {
    // A shop without its basket has nowhere for the goods to go.
    GameObject* basket = anyGood.basket.get();
    if (!basket) return std::nullopt;
    const Vec2 from = look.screenPoint(good);
    if (!reachable(look, good)) return panTowards(look, good, *basket);
    if (showReturn && !showedReturn_) {
        // Dropped beside the basket, a good goes back to its shelf.
        const float w = static_cast<float>(look.engine().screenWidth());
        const float h = static_cast<float>(look.engine().screenHeight());
        Move m = Move::drag(from, {w * 0.5f, h * 0.62f}, &good, nullptr, 20, 20);
        m.forChild = false;
        return m;
    }
    return Move::drag(from, look.screenPoint(*basket), &good, basket, 20, 10);
}

std::optional<Move> ShopPlayer::panTowards(const Look& look, const GameObject& good,
                                           const GameObject& basket) {
    Camera* camera = look.engine().mainCamera();
    if (!camera) return Move::wait(0);
    const float cameraX = camera->transform().position().x;
    const float w = static_cast<float>(look.engine().screenWidth());
    // The shop follows the finger: to move the camera right, drag to the left.
    const float dx = std::clamp(-panDistance(look, good), -w * kLongestPan, w * kLongestPan);
    const Vec3 floor = camera->worldToScreen({cameraX, floorY(basket), 0});
    const float startX = dx < 0 ? w * 0.9f : w * 0.1f;
    return Move::drag({startX, floor.y}, {startX + dx, floor.y}, nullptr, nullptr, 20, 5);
}

std::optional<Move> ShopPlayer::pressBuy(const Look& look, const ItemsMouseDownUp& anyGood) {
    GameObject* buy = anyGood.btn.get();
    auto* button = buy ? buy->getComponent<Button>() : nullptr;
    if (!button || !button->acceptsPress()) return std::nullopt;
    return Move::tap(look.screenPoint(*buy), buy, 10);
}

std::string ShopPlayer::waitingFor(const Look& look) const {
    auto* shop = findComponent<Shopping>();
    if (!shop) return "";
    if (goodToBuy(look, *shop)) return "a blinking good to go into the basket";
    return "the buy button to take a press";
}

}  // namespace pw::autoplay
