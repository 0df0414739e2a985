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

bool ShopPlayer::act(const Look& look, Gestures& hand, const Choices&) {
    auto* shop = findComponent<Shopping>();
    auto* anyGood = findComponent<ItemsMouseDownUp>();
    if (!shop || !anyGood) return false;
    if (GameObject* good = goodToBuy(look, *shop)) {
        pick(look, hand, *anyGood, *good);
        return true;
    }
    return pressBuy(look, hand, *anyGood);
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

void ShopPlayer::pick(const Look& look, Gestures& hand, const ItemsMouseDownUp& anyGood,
                      GameObject& good) {
    const Vec2 from = look.screenPoint(good);
    if (!reachable(look, good)) {
        panTowards(look, hand, good);
        return;
    }
    if (!showedReturn_) {
        // Dropped beside the basket, a good goes back to its shelf.
        showedReturn_ = true;
        const float w = static_cast<float>(look.engine().screenWidth());
        const float h = static_cast<float>(look.engine().screenHeight());
        hand.drag(from, {w * 0.5f, h * 0.62f});
        hand.wait(20);
        return;
    }
    hand.drag(from, look.screenPoint(*anyGood.basket.get()));
    hand.wait(10);
}

void ShopPlayer::panTowards(const Look& look, Gestures& hand, const GameObject& good) {
    Camera* camera = look.engine().mainCamera();
    auto* anyGood = findComponent<ItemsMouseDownUp>();
    if (!camera || !anyGood || !anyGood->basket) return;
    const float cameraX = camera->transform().position().x;
    const float w = static_cast<float>(look.engine().screenWidth());
    // The shop follows the finger: to move the camera right, drag to the left.
    const float dx = std::clamp(-panDistance(look, good), -w * kLongestPan, w * kLongestPan);
    const Vec3 floor = camera->worldToScreen({cameraX, floorY(*anyGood->basket.get()), 0});
    const float startX = dx < 0 ? w * 0.9f : w * 0.1f;
    hand.drag({startX, floor.y}, {startX + dx, floor.y});
    hand.wait(5);
}

bool ShopPlayer::pressBuy(const Look& look, Gestures& hand, const ItemsMouseDownUp& anyGood) {
    GameObject* buy = anyGood.btn.get();
    auto* button = buy ? buy->getComponent<Button>() : nullptr;
    if (!button || !button->acceptsPress()) return false;
    hand.tap(look.screenPoint(*buy));
    hand.wait(10);
    return true;
}

std::string ShopPlayer::waitingFor(const Look& look) const {
    auto* shop = findComponent<Shopping>();
    if (!shop) return "";
    if (goodToBuy(look, *shop)) return "a blinking good to go into the basket";
    return "the buy button to take a press";
}

}  // namespace pw::autoplay
