// The cutting stage, on the knife. A grid of item buttons shows, per kind of item the dish
// needs, how many are still to cut. A press shows one item of that kind on the board with its
// first piece ready; the child drags the knife onto the ready piece and the knife's cut
// animation plays. At the animation's end (its StopAnimation event) the piece hops onto its
// landing marker, the rest of the item slides forward and the knife is armed again; after the
// item's last cut its end piece hops too, and when that lands the item is done: the grid opens
// again with a finished kind closed for good. The last item of the dish plays the praise burst
// and shows the level's next button, which ends the stage.
//
// Items are known by names and tags (cutting/SliceRow.h): the grid buttons by their object
// names, pieces by their tags, the item by the name of a piece's grandparent (item, then piece
// group, then piece). Each pieces list holds the cuttable pieces in cutting order and then one
// final entry, the item's end piece, which is never cut: it hops after the last cut.
//
// A cut is the knife coming onto a ready piece (its trigger entering it). During the cut the
// knife can be neither dragged nor cut with; a finger kept down through it takes the knife on
// again once the piece has landed, and a finger lifted meanwhile leaves it where it cut.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

struct SliceRow;

class ItemsSlice : public pw::Component {
    PW_COMPONENT(ItemsSlice)
public:
    void onStart() override;
    void onTriggerEnter(pw::BoxCollider2D& other) override;

    // Bound to the grid buttons, each with its kind number 1 to 5.
    void OnClickGridButtons(int num);
    // The knife's cut animation has ended (its last event).
    void StopAnimation();
    // After a piece has landed: the next one can be cut.
    void On_colliders();
    // An item's end piece has landed: close its kind or open the grid, or end the stage.
    void forIntracableTrue();
    // Arms only the first piece of the chosen item; num picks the pieces list (0 the second
    // two-piece item, 1 the first, 2 to 5 the other kinds).
    void Before_Active_colliders(int num);
    // During a cut no piece of the item can be cut.
    void Off_colliders();

    pw::Ref<pw::Text> chickenText;
    pw::Ref<pw::Text> RedCapsicumText;
    pw::Ref<pw::Text> GreenCapsicumText;
    pw::Ref<pw::Text> CarrotText;
    pw::Ref<pw::Text> OnionText;
    pw::Ref<pw::GameObject> temp;            // the piece being cut and moved
    pw::Ref<pw::GameObject> MainObjectName;  // its piece group; the group's parent names the item
    // The two two-piece items: 1 the first ("Chicken1" or "Strawberry1"), 0 the second.
    std::vector<pw::Ref<pw::GameObject>> TotalChicken;
    pw::Ref<pw::GameObject> knife;  // kept for the scene; this component sits on the knife
    pw::Ref<pw::GameObject> TotalRedCaps;
    pw::Ref<pw::GameObject> TotalGreenCaps;
    pw::Ref<pw::GameObject> next;  // the level's next button
    pw::Ref<pw::GameObject> TotalCarrot;
    pw::Ref<pw::GameObject> TotalOnion;
    std::vector<pw::Ref<pw::Button>> btns;  // the grid; a closed kind's button leaves it
    int32_t whichBtn = 0;                   // kind of the last grid press
    int32_t sortingorder = 0;               // of the piece being cut, before it was raised
    // Per slot, the uncut rest of the item; landed pieces go under its parent.
    std::vector<pw::Ref<pw::GameObject>> To_move;
    std::vector<pw::Ref<pw::GameObject>> lastPiece;  // per slot, the item's end piece
    static int32_t Chicken_Counter;                  // two-piece items still to start
    static int32_t Red_Counter;
    static int32_t green_Counter;
    static int32_t counter_C;  // pieces of the current two-piece item moved so far
    static int32_t counter_R;
    static int32_t counter_G;
    static int32_t task_counter;  // items done in this stage
    static int32_t Carrot_Counter;
    static int32_t Onion_counter;
    static int32_t Counter_CC;
    static int32_t Counter_O;
    std::vector<pw::Ref<pw::GameObject>> ChickenPositions;  // landing markers, per item
    std::vector<pw::Ref<pw::GameObject>> ChickenPositions1;
    std::vector<pw::Ref<pw::GameObject>> chickenparts;  // pieces in cutting order, then the end
    std::vector<pw::Ref<pw::GameObject>> chickenparts1;
    std::vector<pw::Ref<pw::GameObject>> RedCapPositions;
    std::vector<pw::Ref<pw::GameObject>> RedCapParts;
    std::vector<pw::Ref<pw::GameObject>> GreenCapPositions;
    std::vector<pw::Ref<pw::GameObject>> GreenCapParts;
    std::vector<pw::Ref<pw::GameObject>> CarrotParts;
    std::vector<pw::Ref<pw::GameObject>> CarrotPartsPositions;
    std::vector<pw::Ref<pw::GameObject>> OnionParts;
    std::vector<pw::Ref<pw::GameObject>> OnionPartsPositions;
    static bool CompleteChickenSlice;   // the second two-piece item is done
    static bool CompleteChickenSlice1;  // the first two-piece item is done
    static bool CompleteRedSlice;
    static bool CompleteGreenSlice;
    static bool CompleteCarrotSlice;
    static bool CompleteOnionSlice;
    pw::Ref<pw::Button> temp1;    // the grid button last closed
    pw::Ref<pw::Button> btntemp;  // the grid button of the item being cut

    // A piece being cut is drawn above the board and the other pieces while it moves.
    static constexpr int kCutOrder = 19;
    // The carrot's and onion's end pieces: above everything while they hop, then here.
    static constexpr int kEndPieceRaised = 19;
    static constexpr int kEndPieceLanded = 5;
    // One hop of this height per move.
    static constexpr float kHopPower = 1;
    static constexpr int kHops = 1;
    static constexpr float kSlideSeconds = 0.5f;  // the rest of the item sliding forward
    // The dish kind whose two-piece pieces take their markers' look.
    static constexpr int kMarkerLookDish = 1;
    static constexpr int kItemsPerStage = 4;  // dish kinds 0 and 2

    // The knife can be pressed and can cut: its drag and its box are on.
    bool armed() const;

private:
    // Board and grid.
    void setCounters(int dish);
    void showCounters(int dish);
    void pressKind(pw::Button& b, int num);
    void closeKind(const char* a, const char* b);

    // The cut.
    void tryCut(pw::BoxCollider2D& other);
    bool ready(const pw::GameObject& piece, const SliceRow*& row) const;
    void prepareCut(pw::GameObject& piece);
    void arm(bool on);

    // The movement.
    const SliceRow* moveRow() const;
    bool MovePiece();
    void landed(const SliceRow& row, int marker);
    void endLanded(const SliceRow& row);
    void Move_ChickenParts_forward();

    std::string itemName() const;
    static void setSorting(pw::GameObject& o, int order);
    static void takeLook(pw::GameObject& o, const pw::GameObject& marker);
    template <class T>
    static T& at(const std::vector<pw::Ref<T>>& list, int i);

    // A cut is waiting for its animation's end: only that end moves a piece.
    bool cutting_ = false;
};
