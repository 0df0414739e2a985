// What the cutting board knows of each item it cuts: the names and tags by which the scene
// tells its objects apart, and how its pieces move. The board's component holds the lists
// and counters themselves; a row points at the ones of its item.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cutting/ItemsSlice.h"

using PieceList = std::vector<pw::Ref<pw::GameObject>> ItemsSlice::*;

// One item: a two-piece item (chicken or strawberry, there are two of them), a capsicum, the
// carrot or the onion.
struct SliceRow {
    const char* name;     // the item object's name
    const char* altName;  // the other name it may have (the strawberry), or nullptr
    const char* tag;      // its pieces' tag
    PieceList parts;      // cuttable pieces in cutting order, then the end piece
    PieceList markers;    // landing markers: one per cut piece, then the end piece's
    int32_t* counter;     // pieces moved so far
    bool* done;           // raised when its end piece lands
    int cuts;             // pieces cut off one by one
    float hopSeconds;     // each piece's hop onto its marker, the end piece's too
    int slot;             // in To_move and lastPiece
    // The rest slides by `rest`.x from where it is and to height `rest`.y, or, with
    // `restFixed`, to the point `rest` each time.
    bool restFixed;
    pw::Vec3 rest;
    // A two-piece item: after its first cut its pieces may be cut in any order, and its pieces
    // take their markers' look only in ItemsSlice::kMarkerLookDish.
    bool twoPiece;
    bool raiseEndPiece;  // its end piece is drawn on top while it hops
    // Whether its landed pieces join the landed group whatever the item's name (only the
    // second two-piece row does; the others only for their own item).
    bool alwaysRegroup;

    bool names(const std::string& item) const;
};

// A kind on the grid: the button's names, what counts down, what shows it, and the item rows
// whose colliders Before_Active_colliders arms (the two-piece kind arms by its new count).
struct SliceKind {
    int num;             // 1 to 5, what its button passes
    const char* button;  // the grid button's name
    const char* altButton;
    int32_t* remaining;
    pw::Ref<pw::Text> ItemsSlice::*text;
    // The item a press shows; nullptr for the two-piece kind, whose item is
    // TotalChicken[its new count].
    pw::Ref<pw::GameObject> ItemsSlice::*item;
    bool names(const std::string& buttonName) const;
};

namespace slicing {

enum RowId { kFirstTwo = 0, kSecondTwo, kRed, kGreen, kCarrot, kOnion, kRows };

const SliceRow& row(int id);
// The row whose item has that name; nullptr for any other name.
const SliceRow* rowOfItem(const std::string& itemName);
// The row of the pieces list Before_Active_colliders(num) arms; nullptr outside 0 to 5.
const SliceRow* rowToArm(int num);
// The grid kind 1 to 5; nullptr for any other number.
const SliceKind* kind(int num);
// The kind whose button has that name; nullptr for any other name.
const SliceKind* kindOfButton(const std::string& buttonName);

constexpr int kTwoPiece = 1;
constexpr int kKinds = 5;

}  // namespace slicing
