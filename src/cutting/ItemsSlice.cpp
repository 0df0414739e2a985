#include "cutting/ItemsSlice.h"

#include <algorithm>
#include <string>

#include "cutting/SliceRow.h"
#include "cutting/SliceWiring.h"
#include "flow/ForNextScene.h"
#include "flow/SoundManager_Own.h"
#include "platform/tween.h"
#include "shop/Drag.h"

int32_t ItemsSlice::Chicken_Counter = 0;
int32_t ItemsSlice::Red_Counter = 0;
int32_t ItemsSlice::green_Counter = 0;
int32_t ItemsSlice::counter_C = 0;
int32_t ItemsSlice::counter_R = 0;
int32_t ItemsSlice::counter_G = 0;
int32_t ItemsSlice::task_counter = 0;
int32_t ItemsSlice::Carrot_Counter = 0;
int32_t ItemsSlice::Onion_counter = 0;
int32_t ItemsSlice::Counter_CC = 0;
int32_t ItemsSlice::Counter_O = 0;
bool ItemsSlice::CompleteChickenSlice = false;
bool ItemsSlice::CompleteChickenSlice1 = false;
bool ItemsSlice::CompleteRedSlice = false;
bool ItemsSlice::CompleteGreenSlice = false;
bool ItemsSlice::CompleteCarrotSlice = false;
bool ItemsSlice::CompleteOnionSlice = false;

PW_TYPE(ItemsSlice)

void ItemsSlice::describe(pw::TypeBuilder<ItemsSlice>& t) {
    using S = ItemsSlice;
    t.setting("chickenText", &S::chickenText)
        .setting("RedCapsicumText", &S::RedCapsicumText)
        .setting("GreenCapsicumText", &S::GreenCapsicumText)
        .setting("CarrotText", &S::CarrotText)
        .setting("OnionText", &S::OnionText)
        .field("temp", &S::temp)
        .field("MainObjectName", &S::MainObjectName)
        .setting("TotalChicken", &S::TotalChicken)
        .setting("knife", &S::knife)
        .setting("TotalRedCaps", &S::TotalRedCaps)
        .setting("TotalGreenCaps", &S::TotalGreenCaps)
        .requiredSetting("next", &S::next)
        .setting("TotalCarrot", &S::TotalCarrot)
        .setting("TotalOnion", &S::TotalOnion)
        .requiredSetting("btns", &S::btns)
        .requiredSetting("To_move", &S::To_move)
        .requiredSetting("lastPiece", &S::lastPiece)
        .classField("Chicken_Counter", &S::Chicken_Counter, 0)
        .classField("Red_Counter", &S::Red_Counter, 0)
        .classField("green_Counter", &S::green_Counter, 0)
        .classField("counter_C", &S::counter_C, 0)
        .classField("counter_R", &S::counter_R, 0)
        .classField("counter_G", &S::counter_G, 0)
        .classField("task_counter", &S::task_counter, 0)
        .classField("Carrot_Counter", &S::Carrot_Counter, 0)
        .classField("Onion_counter", &S::Onion_counter, 0)
        .classField("Counter_CC", &S::Counter_CC, 0)
        .classField("Counter_O", &S::Counter_O, 0)
        .setting("ChickenPositions", &S::ChickenPositions)
        .setting("ChickenPositions1", &S::ChickenPositions1)
        .setting("chickenparts", &S::chickenparts)
        .setting("chickenparts1", &S::chickenparts1)
        .setting("RedCapPositions", &S::RedCapPositions)
        .setting("RedCapParts", &S::RedCapParts)
        .setting("GreenCapPositions", &S::GreenCapPositions)
        .setting("GreenCapParts", &S::GreenCapParts)
        .setting("CarrotParts", &S::CarrotParts)
        .setting("CarrotPartsPositions", &S::CarrotPartsPositions)
        .setting("OnionParts", &S::OnionParts)
        .setting("OnionPartsPositions", &S::OnionPartsPositions)
        .classField("CompleteChickenSlice", &S::CompleteChickenSlice, false)
        .classField("CompleteChickenSlice1", &S::CompleteChickenSlice1, false)
        .classField("CompleteRedSlice", &S::CompleteRedSlice, false)
        .classField("CompleteGreenSlice", &S::CompleteGreenSlice, false)
        .classField("CompleteCarrotSlice", &S::CompleteCarrotSlice, false)
        .classField("CompleteOnionSlice", &S::CompleteOnionSlice, false)
        .field("temp1", &S::temp1)
        .field("btntemp", &S::btntemp)
        .wire(&slicing::checkWiring)
        .op("OnClickGridButtons", &S::OnClickGridButtons)
        .op("StopAnimation", &S::StopAnimation)
        .op("On_colliders", &S::On_colliders)
        .op("forIntracableTrue", &S::forIntracableTrue)
        .op("Before_Active_colliders", &S::Before_Active_colliders)
        .op("Off_colliders", &S::Off_colliders);
}

// ---- helpers ------------------------------------------------------------------------------

// A list that lacks the entry abandons the step with one log line naming the list, instead of
// reading past its end.
template <class T>
T& ItemsSlice::at(const std::vector<pw::Ref<T>>& list, int i) {
    if (i < 0 || static_cast<size_t>(i) >= list.size()) throw pw::EmptyHandle(&list);
    return *list[static_cast<size_t>(i)];
}

namespace {

void showCount(const pw::Ref<pw::Text>& text, int32_t value) {
    // A kind the grid does not show may have no text; its counter still counts.
    if (text) text->setText(std::to_string(value));
}

void setCollider(pw::GameObject& piece, bool on) {
    pw::Ref<pw::BoxCollider2D> box = piece.getComponent<pw::BoxCollider2D>();
    box->setEnabled(on);
}

// The entries the collider switching covers: all but the end piece. Counted signed, so a list
// down to its end piece (or empty) covers nothing.
int switchable(const std::vector<pw::Ref<pw::GameObject>>& list) {
    return static_cast<int>(list.size()) - 1;
}

}  // namespace

std::string ItemsSlice::itemName() const {
    const pw::GameObject* group = MainObjectName.get();
    const pw::GameObject* item = group ? group->parent() : nullptr;
    return item ? item->name() : std::string();
}

void ItemsSlice::setSorting(pw::GameObject& o, int order) {
    pw::Ref<pw::SpriteRenderer> sprite = o.getComponent<pw::SpriteRenderer>();
    sprite->setSortingOrder(order);
}

void ItemsSlice::takeLook(pw::GameObject& o, const pw::GameObject& marker) {
    pw::Ref<pw::SpriteRenderer> look = marker.getComponent<pw::SpriteRenderer>();
    pw::Ref<pw::SpriteRenderer> sprite = o.getComponent<pw::SpriteRenderer>();
    sprite->setSprite(look->sprite());
}

// ---- board start --------------------------------------------------------------------------

void ItemsSlice::onStart() {
    task_counter = 0;
    CompleteChickenSlice = CompleteChickenSlice1 = CompleteRedSlice = CompleteGreenSlice = false;
    whichBtn = 0;
    counter_C = counter_R = counter_G = Counter_CC = Counter_O = 0;
    Chicken_Counter = 2;
    cutting_ = false;
    // Every counter first, then the texts: a text the scene lacks must not leave a counter of
    // an earlier level behind.
    setCounters(ForNextScene::scene);
    showCounters(ForNextScene::scene);
}

void ItemsSlice::setCounters(int dish) {
    if (dish == 0) {
        Red_Counter = 1;
        green_Counter = 1;
    } else if (dish == 2) {
        CompleteCarrotSlice = CompleteOnionSlice = false;
        Carrot_Counter = 1;
        Onion_counter = 1;
        Red_Counter = 1;
        green_Counter = 1;
    }
}

void ItemsSlice::showCounters(int dish) {
    if (dish == 0) {
        showCount(RedCapsicumText, Red_Counter);
        showCount(GreenCapsicumText, green_Counter);
        showCount(chickenText, Chicken_Counter);
    } else if (dish == 2) {
        // The two-piece kind is not on this dish's grid: its text keeps the scene's.
        showCount(CarrotText, Carrot_Counter);
        showCount(OnionText, Onion_counter);
        showCount(RedCapsicumText, Red_Counter);
        showCount(GreenCapsicumText, green_Counter);
    } else {
        showCount(chickenText, Chicken_Counter);
    }
}

// ---- the grid -----------------------------------------------------------------------------

void ItemsSlice::OnClickGridButtons(int num) {
    whichBtn = num;
    const SliceKind* kind = slicing::kind(num);
    if (!kind) return;
    // Every button is visited: the chosen one is set up, the others go grey until the item is
    // done.
    for (const pw::Ref<pw::Button>& ref : std::vector<pw::Ref<pw::Button>>(btns)) {
        pw::Button& b = *ref;
        if (kind->names(b.gameObject().name()) && *kind->remaining > 0)
            pressKind(b, num);
        else
            b.setInteractable(false);
    }
}

void ItemsSlice::pressKind(pw::Button& b, int num) {
    const SliceKind& kind = *slicing::kind(num);
    b.setInteractable(true);
    *kind.remaining -= 1;
    // The two-piece kind's new count picks its item: 1 the first, 0 the second.
    const bool twoPiece = num == slicing::kTwoPiece;
    Before_Active_colliders(twoPiece ? Chicken_Counter : num);
    showCount(this->*kind.text, *kind.remaining);
    pw::GameObject& item = twoPiece ? at(TotalChicken, Chicken_Counter) : *(this->*kind.item);
    item.setActive(true);
    // It keeps its look but ignores presses until its item is done.
    btntemp = &b;
    b.setEnabled(false);
}

// ---- collider switching -------------------------------------------------------------------

void ItemsSlice::Before_Active_colliders(int num) {
    const SliceRow* row = slicing::rowToArm(num);
    if (!row) return;
    const auto& list = this->*row->parts;
    for (int i = 0; i < switchable(list); ++i) setCollider(at(list, i), i == 0);
}

void ItemsSlice::Off_colliders() {
    const SliceRow* row = slicing::rowOfItem(itemName());
    if (!row) return;
    const auto& list = this->*row->parts;
    for (int i = 0; i < switchable(list); ++i) setCollider(at(list, i), false);
}

void ItemsSlice::On_colliders() {
    const SliceRow* row = slicing::rowOfItem(itemName());
    if (!row) return;
    const auto& list = this->*row->parts;
    for (int i = 0; i < switchable(list); ++i) setCollider(at(list, i), row->twoPiece || i == 0);
}

// ---- the knife ----------------------------------------------------------------------------

bool ItemsSlice::armed() const {
    const Drag* drag = getComponent<Drag>();
    const pw::BoxCollider2D* box = getComponent<pw::BoxCollider2D>();
    return drag && drag->enabled() && box && box->enabled();
}

void ItemsSlice::arm(bool on) {
    pw::Ref<Drag> drag = getComponent<Drag>();
    pw::Ref<pw::BoxCollider2D> box = getComponent<pw::BoxCollider2D>();
    drag->setEnabled(on);
    box->setEnabled(on);
}

// ---- the cut ------------------------------------------------------------------------------

// The knife cuts a ready piece as it comes onto it.
void ItemsSlice::onTriggerEnter(pw::BoxCollider2D& other) { tryCut(other); }

// A piece is ready when it is a cuttable entry of its item's list whose collider the
// switching has left on; the end piece (the last entry) never is. The tag says the kind; a
// two-piece item's pieces share one tag, so their item's name says which list.
bool ItemsSlice::ready(const pw::GameObject& piece, const SliceRow*& row) const {
    row = nullptr;
    const pw::GameObject* group = piece.parent();
    const pw::GameObject* item = group ? group->parent() : nullptr;
    for (int id = 0; id < slicing::kRows && !row; ++id) {
        const SliceRow& r = slicing::row(id);
        if (piece.tag() != r.tag) continue;
        if (!r.twoPiece || (item && r.names(item->name()))) row = &r;
    }
    if (!row) return false;
    const auto& list = this->*row->parts;
    for (int i = 0; i < switchable(list); ++i) {
        if (list[static_cast<size_t>(i)].get() != &piece) continue;
        const pw::BoxCollider2D* box = piece.getComponent<pw::BoxCollider2D>();
        return box && box->enabled();
    }
    return false;
}

void ItemsSlice::tryCut(pw::BoxCollider2D& other) {
    if (cutting_ || !armed()) return;
    pw::GameObject& piece = other.gameObject();
    const SliceRow* row = nullptr;
    if (!ready(piece, row)) return;
    prepareCut(piece);
    std::erase_if(this->*row->parts, [&piece](const auto& p) { return p.get() == &piece; });
    Off_colliders();
}

void ItemsSlice::prepareCut(pw::GameObject& piece) {
    temp = &piece;
    MainObjectName = piece.parent();
    pw::Ref<pw::SpriteRenderer> sprite = piece.getComponent<pw::SpriteRenderer>();
    sortingorder = sprite->sortingOrder();
    sprite->setSortingOrder(kCutOrder);
    pw::Ref<pw::Animator> chop = getComponent<pw::Animator>();
    chop->rebind();
    chop->setEnabled(true);
    // Neither dragged nor cutting again until the piece has landed. A finger kept down takes
    // the knife on from there.
    arm(false);
    cutting_ = true;
    piece.removeComponent<pw::BoxCollider2D>();
}

// ---- the movement -------------------------------------------------------------------------

void ItemsSlice::StopAnimation() {
    pw::Ref<pw::Animator> chop = getComponent<pw::Animator>();
    chop->setEnabled(false);
    // Only the end of a cut's own animation moves a piece: a second end event, or one with no
    // cut waiting, moves nothing twice.
    if (!cutting_) return;
    cutting_ = false;
    if (MovePiece()) return;
    // Nothing to move: the knife and the item must not stay dead.
    if (temp) setSorting(*temp, sortingorder);
    On_colliders();
    arm(true);
}

const SliceRow* ItemsSlice::moveRow() const {
    switch (whichBtn) {
        case 1:
            return &slicing::row(slicing::row(slicing::kFirstTwo).names(itemName())
                                     ? slicing::kFirstTwo
                                     : slicing::kSecondTwo);
        case 2:
            return &slicing::row(slicing::kRed);
        case 3:
            return &slicing::row(slicing::kGreen);
        case 4:
            return &slicing::row(slicing::kCarrot);
        case 5:
            return &slicing::row(slicing::kOnion);
        default:
            return nullptr;
    }
}

bool ItemsSlice::MovePiece() {
    const SliceRow* row = moveRow();
    // At the count of cut pieces the item's last piece is already on its way.
    if (!row || *row->counter >= row->cuts) return false;
    const int c = *row->counter;
    const pw::Vec3 to = at(this->*row->markers, c).transform().position();
    pw::Ref<ItemsSlice> self = this;
    pw::tween::jump(temp->transform(), to, kHopPower, kHops, row->hopSeconds)
        .ease(pw::Ease::Linear)
        .onComplete([self, row, c] {
            if (self) self->landed(*row, c);
        });
    return true;
}

void ItemsSlice::landed(const SliceRow& row, int marker) {
    pw::GameObject& piece = *temp;
    setSorting(piece, sortingorder);
    const bool look = !row.twoPiece || ForNextScene::scene == kMarkerLookDish;
    if (look) takeLook(piece, at(this->*row.markers, marker));
    const std::string item = itemName();
    if (row.alwaysRegroup || row.names(item)) piece.setParent(at(To_move, row.slot).parent(), true);
    *row.counter += 1;
    if (*row.counter == row.cuts && (!row.twoPiece || row.names(item))) {
        pw::GameObject& end = at(lastPiece, row.slot);
        if (row.raiseEndPiece) setSorting(end, kEndPieceRaised);
        const pw::Vec3 to = at(this->*row.markers, row.cuts).transform().position();
        pw::Ref<ItemsSlice> self = this;
        pw::tween::jump(end.transform(), to, kHopPower, kHops, row.hopSeconds)
            .onComplete([self, &row] {
                if (self) self->endLanded(row);
            });
    }
    On_colliders();
    arm(true);
    Move_ChickenParts_forward();
}

void ItemsSlice::endLanded(const SliceRow& row) {
    pw::GameObject& end = at(lastPiece, row.slot);
    if (row.raiseEndPiece) setSorting(end, kEndPieceLanded);
    btntemp->setEnabled(true);
    const bool look = !row.twoPiece || ForNextScene::scene == kMarkerLookDish;
    if (look) takeLook(end, at(this->*row.markers, row.cuts));
    task_counter += 1;
    *row.counter = 0;
    *row.done = true;
    forIntracableTrue();
}

void ItemsSlice::Move_ChickenParts_forward() {
    const SliceRow* row = slicing::rowOfItem(itemName());
    if (!row) return;
    pw::Transform& rest = at(To_move, row->slot).transform();
    const pw::Vec3 to = row->restFixed
                            ? row->rest
                            : pw::Vec3{rest.position().x + row->rest.x, row->rest.y, row->rest.z};
    pw::tween::move(rest, to, kSlideSeconds);
}

// ---- an item done -------------------------------------------------------------------------

void ItemsSlice::forIntracableTrue() {
    if (task_counter >= kItemsPerStage) {
        task_counter = 0;
        // The button first: without its sound service or burst the child can still go on.
        next->setActive(true);
        if (SoundManager_Own::Instance) SoundManager_Own::Instance->superb_part();
        return;
    }
    if (Chicken_Counter <= 0 && (CompleteChickenSlice || CompleteChickenSlice1)) {
        if (CompleteChickenSlice) CompleteChickenSlice = CompleteChickenSlice1 = false;
        closeKind("Strawberry", "Chicken");
        if (ForNextScene::scene == 1) {
            next->setActive(true);
            if (SoundManager_Own::Instance) SoundManager_Own::Instance->superb_part();
        }
        return;
    }
    if (Red_Counter <= 0 && CompleteRedSlice) {
        CompleteRedSlice = false;
        closeKind("RedCapsicum", nullptr);
    } else if (green_Counter <= 0 && CompleteGreenSlice) {
        CompleteGreenSlice = false;
        closeKind("GreenCapsicum", nullptr);
    } else if (Carrot_Counter <= 0 && CompleteCarrotSlice) {
        CompleteCarrotSlice = false;
        closeKind("Carrot", nullptr);
    } else if (Onion_counter <= 0 && CompleteOnionSlice) {
        CompleteOnionSlice = false;
        closeKind("Onion", nullptr);
    } else {
        for (const pw::Ref<pw::Button>& b : btns) b->setInteractable(true);
    }
}

// The kind's button goes grey and leaves the grid for the rest of the stage; every other
// button opens.
void ItemsSlice::closeKind(const char* a, const char* b) {
    for (const pw::Ref<pw::Button>& ref : btns) {
        pw::Button& button = *ref;
        const std::string& name = button.gameObject().name();
        if (name == a || (b && name == b)) {
            button.setInteractable(false);
            temp1 = &button;
        } else {
            button.setInteractable(true);
        }
    }
    const pw::Ref<pw::Button> closed = temp1;
    if (!closed) return;
    std::erase_if(btns, [&closed](const pw::Ref<pw::Button>& x) { return x == closed; });
}
