// One good on the shop shelf. Pressing a good that is still to be bought picks it up (it
// follows the finger through a one-shot Item_drag) and makes the basket pulse; dropping it on
// the basket puts it in its own slot there, anywhere else it goes back to the shelf. When the
// twelfth good has landed the camera slides to the till and the buy button shows; from then
// on the camera no longer pans. A good that is not on the list answers a press too: it shakes
// on its spot and says so softly.
//
// The same component packs the basket at the till: the buy button is bound to one good's
// OnclickBuy, and that good's settings (till spot, bags, light, price, receipt, next button)
// serve every packing cycle. Each press packs the oldest kind in the basket: its goods hop to
// the till, drop into the next bag, the light flashes, the bag jumps back into the basket and
// the price grows. The ninth bag prints the receipt and shows the level's next button.
#pragma once

#include <functional>
#include <vector>

#include "flow/CameraController.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "shop/Drag_Shop.h"
#include "shop/Shopping.h"

class ItemsMouseDownUp : public pw::Component {
    PW_COMPONENT(ItemsMouseDownUp)
public:
    void onStart() override;
    void onPointerDown() override;
    void onPointerUp() override;
    void onTriggerEnter(pw::BoxCollider2D& other) override;

    // Bound to the buy button.
    void OnclickBuy();
    // The packing chain, in the order its steps call each other.
    void Move_items();
    void remove_from_list();
    void light_effect();
    void delay();
    void returnback();
    void recepit_func();
    // The twelfth good is in: off to the till.
    void fun();

    static constexpr int kGoods = 12;  // landings that open the till
    static constexpr int kBags = 9;    // bags that end the stage
    static constexpr int kDraggedOrder = 8;
    static constexpr int kRestingOrder = 5;
    static constexpr float kLandPower = 2;
    static constexpr float kLandSeconds = 1;
    static constexpr float kCameraSeconds = 1;
    static constexpr float kCameraZ = -10;
    static constexpr float kPairPower = 1;
    static constexpr float kGroupPower = 2;
    static constexpr float kTillSeconds = 1;
    static constexpr float kLightSeconds = 0.5f;
    static constexpr pw::Vec3 kBagScale{0.5f, 0.5f, 0};
    static constexpr float kBagScaleSeconds = 0.5f;
    static constexpr float kBagPower = 1;
    static constexpr float kBagSeconds = 1;
    static constexpr int kMinRaise = 1;  // each bag adds 1 to 9 to the price
    static constexpr int kMaxRaise = 9;
    static constexpr float kReceiptSeconds = 2;
    // The shake of a good that is not wanted: side to side on its shelf spot.
    static constexpr float kShakeOffset = 0.08f;  // world units
    static constexpr float kShakeStepSeconds = 0.06f;

    pw::Ref<Shopping> obj;
    bool foronce = true;
    pw::Ref<pw::Text> price;          // always a decimal integer
    pw::Ref<pw::GameObject> positon;  // this good's slot in the basket, tagged like it
    pw::Ref<pw::GameObject> btn;      // the buy button
    pw::Ref<pw::GameObject> light;
    pw::Ref<pw::GameObject> position;  // the spot on the till
    pw::Ref<pw::GameObject> next;
    pw::Ref<pw::GameObject> recepit;  // its first child is the paper that grows
    pw::Ref<pw::GameObject> basket;
    pw::Ref<Drag_Shop> bg;  // kept for the scene; the camera pans instead
    pw::Ref<CameraController> bg1;
    // Goods in the basket, in landing order; shared by every good of the shop.
    static std::vector<pw::Ref<pw::GameObject>> items;
    std::vector<pw::Ref<pw::GameObject>> temp;  // the group being packed now
    std::vector<pw::Ref<pw::GameObject>> pack;  // the bags, used in order
    static int counter;                         // goods landed
    static int pack_counter;                    // bags filled; also the bag in use
    pw::Vec3 returnpos;
    int x = 0;
    int y = 0;

private:
    void shakeNo();
    void land();
    void hopToTill(float power, std::function<void()> then);
    void bagGoods(int count);
    void bagBack();
    void raisePrice();
    pw::Ref<pw::GameObject> bag() const;
    void stopBlinks() const;
    void startBlinks() const;
    static void setOrder(pw::GameObject& good, int order);
    pw::Button& buyButton() const;

    pw::Vec3 shelfSpot_;  // local position on the first frame, where a shake comes back to
};
