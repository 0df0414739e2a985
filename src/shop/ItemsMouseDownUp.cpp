#include "shop/ItemsMouseDownUp.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "effects/ScaleBtnEffect.h"
#include "effects/fadeinout.h"
#include "flow/SoundManager_Own.h"
#include "platform/tween.h"
#include "shop/Item_drag.h"

std::vector<pw::Ref<pw::GameObject>> ItemsMouseDownUp::items;
int ItemsMouseDownUp::counter = 0;
int ItemsMouseDownUp::pack_counter = 0;

PW_TYPE(ItemsMouseDownUp)

void ItemsMouseDownUp::describe(pw::TypeBuilder<ItemsMouseDownUp>& t) {
    using I = ItemsMouseDownUp;
    // Every good lands in its slot, pulses the basket and may be the twelfth, which shows the
    // buy button; the till's settings serve only the good the buy button calls.
    t.field("obj", &I::obj)
        .setting("price", &I::price)
        .requiredSetting("positon", &I::positon)
        .requiredSetting("btn", &I::btn)
        .setting("light", &I::light)
        .setting("position", &I::position)
        .setting("next", &I::next)
        .setting("recepit", &I::recepit)
        .requiredSetting("basket", &I::basket)
        .setting("bg", &I::bg)
        .field("bg1", &I::bg1)
        .classField("items", &I::items, std::vector<pw::Ref<pw::GameObject>>{})
        .field("temp", &I::temp)
        .setting("pack", &I::pack)
        .classField("counter", &I::counter, 0)
        .classField("pack_counter", &I::pack_counter, 0)
        .op("OnclickBuy", &I::OnclickBuy,
            {"price", "light", "position", "next", "recepit", "pack"});
}

// ---- on the shelf -----------------------------------------------------------------------

void ItemsMouseDownUp::onStart() {
    x = 0;
    y = 1;
    // Every good of the shop starts the counts again, all on the same first frame.
    counter = 0;
    pack_counter = 0;
    foronce = true;
    shelfSpot_ = transform().localPosition();
    obj = pw::findComponent<Shopping>();
    pw::Ref<pw::Camera> camera = pw::mainCamera();
    bg1 = camera->getComponent<CameraController>();
}

void ItemsMouseDownUp::onPointerDown() {
    // A held good must not drag the shop along with it.
    bg1->setEnabled(false);
    const bool wanted = obj->wants(gameObject());
    if (wanted && foronce) {
        setOrder(gameObject(), kDraggedOrder);
        if (!getComponent<Item_drag>()) {
            foronce = false;
            basket->addComponent<ScaleBtnEffect>();
            // Added during the press, the drag never hears it (no grab offset): on the first
            // move the good's local position jumps to the finger's world point. The shop keeps
            // its goods under an unmoved, unscaled parent, so the good's middle comes to the
            // finger and follows it from there.
            gameObject().addComponent<Item_drag>();
        }
    }
    stopBlinks();
    if (!wanted) shakeNo();
}

void ItemsMouseDownUp::shakeNo() {
    // Every press is answered in the frame it lands: a good the list does not want shakes
    // "not this one" and makes a soft sound, so the child knows the press arrived and tries
    // another good. A shake still running starts again from the shelf spot.
    pw::tween::kill(transform());
    transform().setLocalPosition(shelfSpot_);
    const pw::Vec3 side{kShakeOffset, 0, 0};
    pw::tween::sequence()
        .append(pw::tween::localMove(transform(), shelfSpot_ + side, kShakeStepSeconds))
        .append(pw::tween::localMove(transform(), shelfSpot_ - side, kShakeStepSeconds))
        .append(pw::tween::localMove(transform(), shelfSpot_ + side * 0.5f, kShakeStepSeconds))
        .append(pw::tween::localMove(transform(), shelfSpot_, kShakeStepSeconds));
    SoundManager_Own::Instance->soft_tap();
}

void ItemsMouseDownUp::onPointerUp() {
    // Once the twelfth good is in, the camera has gone (or is going) to the till and must
    // stay there: a swipe after tapping a shelf good there would pan away mid-packing, and
    // the bags would then jump back to a basket that is no longer where they left it.
    if (counter < kGoods) bg1->setEnabled(true);
    foronce = true;
    if (auto* pulse = basket->getComponent<ScaleBtnEffect>()) {
        pulse->stopItween();
        basket->removeComponent(pulse);
    }
    // Item_drag puts a good that missed the basket back on the shelf by itself.
    startBlinks();
}

void ItemsMouseDownUp::stopBlinks() const {
    for (auto& good : obj->blinkeffects)
        pw::Ref<fadeinout>(good->getComponent<fadeinout>())->StopItween();
}

void ItemsMouseDownUp::startBlinks() const {
    for (auto& good : obj->blinkeffects)
        pw::Ref<fadeinout>(good->getComponent<fadeinout>())->StartItween();
}

// ---- into the basket --------------------------------------------------------------------

void ItemsMouseDownUp::onTriggerEnter(pw::BoxCollider2D& other) {
    if (!other.gameObject().compareTag("basket")) return;
    if (positon->tag() != gameObject().tag()) return;
    land();
}

void ItemsMouseDownUp::land() {
    SoundManager_Own::Instance->P_Hit_Boom();
    SoundManager_Own::Instance->Collision_sound();
    gameObject().setParent(&*positon);
    // The drag ends here, with no snap back, and the good can no longer be picked up.
    gameObject().removeComponent<Item_drag>();
    gameObject().removeComponent<pw::BoxCollider2D>();
    gameObject().removeComponent<fadeinout>();
    obj->forget(gameObject());
    pw::tween::localJump(transform(), {0, 0, 0}, kLandPower, 1, kLandSeconds).onComplete([this] {
        setOrder(gameObject(), kRestingOrder);
        items.push_back(&gameObject());
        counter += 1;
        if (counter == kGoods) fun();
    });
}

void ItemsMouseDownUp::fun() {
    bg1->setEnabled(false);
    const float tillX = bg1->maximum_CameraX;
    pw::Ref<pw::Camera> camera = pw::mainCamera();
    pw::tween::move(camera->transform(), {tillX, 0, kCameraZ}, kCameraSeconds)
        .ease(pw::Ease::Linear)
        .onComplete([this] { btn->setActive(true); });
}

// ---- at the till ------------------------------------------------------------------------

void ItemsMouseDownUp::OnclickBuy() {
    // Blocked until this bag is back in the basket: one packing cycle at a time.
    buyButton().setInteractable(false);
    SoundManager_Own::Instance->btn_sound();
    pw::Ref<pw::GameObject> first = items.at(0);
    temp.push_back(first);
    for (size_t i = 1; i < items.size(); ++i)
        if (items[i]->tag() == first->tag()) temp.push_back(items[i]);
    Move_items();
}

void ItemsMouseDownUp::Move_items() {
    if (static_cast<size_t>(x) >= temp.size()) {
        remove_from_list();
        return;
    }
    pw::GameObject& good = *temp.at(x);
    returnpos = good.transform().position();
    setOrder(good, kDraggedOrder);
    if (temp.size() == 2) {
        // A pair hops low, one after the other, and goes into the bag together.
        hopToTill(kPairPower, [this] {
            setOrder(*temp.at(x), kRestingOrder);
            x += 1;
            setOrder(*temp.at(x), kDraggedOrder);
            hopToTill(kPairPower, [this] {
                setOrder(*temp.at(x), kRestingOrder);
                bagGoods(2);
            });
        });
    } else {
        hopToTill(kGroupPower, [this] {
            setOrder(*temp.at(x), kRestingOrder);
            bagGoods(1);
        });
    }
}

void ItemsMouseDownUp::hopToTill(float power, std::function<void()> then) {
    pw::tween::jump(temp.at(x)->transform(), position->transform().position(), power, 1,
                    kTillSeconds)
        .ease(pw::Ease::Linear)
        .onComplete(std::move(then));
}

void ItemsMouseDownUp::bagGoods(int count) {
    pw::GameObject& current = *bag();
    current.setActive(true);
    // The newest good first, then the one before it.
    for (int i = 0; i < count; ++i) temp.at(x - i)->setParent(&current);
    x += 1;
    Move_items();
}

void ItemsMouseDownUp::remove_from_list() {
    for (auto& packed : temp) {
        auto it = std::find(items.begin(), items.end(), packed);
        if (it != items.end()) items.erase(it);
    }
    light_effect();
}

void ItemsMouseDownUp::light_effect() {
    light->setActive(true);
    delay();
}

void ItemsMouseDownUp::delay() {
    startRoutine(kLightSeconds, [this] {
        light->setActive(false);
        returnback();
    });
}

void ItemsMouseDownUp::returnback() {
    pw::Transform& current = bag()->transform();
    pw::tween::scale(current, kBagScale, kBagScaleSeconds);
    pw::tween::jump(current, returnpos, kBagPower, 1, kBagSeconds)
        .ease(pw::Ease::Linear)
        .onComplete([this] { bagBack(); });
}

void ItemsMouseDownUp::bagBack() {
    raisePrice();
    x = 0;
    pack_counter += 1;
    temp.clear();
    if (pack_counter == kBags)
        recepit_func();
    else
        buyButton().setInteractable(true);
}

void ItemsMouseDownUp::raisePrice() {
    const int raise = pw::Random::range(kMinRaise, kMaxRaise + 1);
    const std::string& shown = price->text();
    int value = 0;
    // The display only ever holds a whole number; anything else counts as nothing yet.
    std::from_chars(shown.data(), shown.data() + shown.size(), value);
    y = value + raise;
    price->setText(std::to_string(y));
}

void ItemsMouseDownUp::recepit_func() {
    recepit->setActive(true);
    SoundManager_Own::Instance->Receipt();
    pw::Ref<pw::GameObject> paper = recepit->transform().child(0);
    pw::tween::scale(paper->transform(), {1, 1, 1}, kReceiptSeconds)
        .ease(pw::Ease::Linear)
        .onComplete([this] {
            next->setActive(true);
            btn->setActive(false);
            SoundManager_Own::Instance->Receipt_stop();
        });
}

// ---- helpers ----------------------------------------------------------------------------

pw::Ref<pw::GameObject> ItemsMouseDownUp::bag() const { return pack.at(pack_counter); }

void ItemsMouseDownUp::setOrder(pw::GameObject& good, int order) {
    pw::Ref<pw::SpriteRenderer> sprite = good.getComponent<pw::SpriteRenderer>();
    sprite->setSortingOrder(order);
}

pw::Button& ItemsMouseDownUp::buyButton() const {
    pw::Ref<pw::Button> button = btn->getComponent<pw::Button>();
    return *button;
}
