/*
 * Holds two constant tables, one of items to cut and one of grid kinds, and the lookups that find
 * an entry by number or by object name. Entries hold member pointers into ItemsSlice, so the
 * tables own no scene objects and a caller applies them to its own board. Lookups return
 * references or pointers into the tables, which stay valid for the whole run. A lookup by name
 * compares the whole string, so "Chicken1" and "Chicken" find different rows.
 */
#include "cutting/SliceRow.h"

namespace {

using S = ItemsSlice;

// `a` must not be null, because it is compared unconditionally; `b` may be null and then matches
// nothing.
bool either(const std::string& s, const char* a, const char* b) { return s == a || (b && s == b); }

// The items in the order of their ids (slicing::RowId).
const SliceRow kRowTable[] = {
    {"Chicken1",
     "Strawberry1",
     "chicken",
     &S::chickenparts,
     &S::ChickenPositions,
     &S::counter_C,
     &S::CompleteChickenSlice1,
     2,
     0.8f,
     0,
     true,
     {1.01f, -0.01f, 0},
     true,
     false,
     false},
    {"Chicken",
     "Strawberry",
     "chicken",
     &S::chickenparts1,
     &S::ChickenPositions1,
     &S::counter_C,
     &S::CompleteChickenSlice,
     2,
     0.8f,
     1,
     true,
     {1.01f, -0.01f, 0},
     true,
     false,
     true},
    {"RedCapsicum",
     nullptr,
     "RedCapsicum",
     &S::RedCapParts,
     &S::RedCapPositions,
     &S::counter_R,
     &S::CompleteRedSlice,
     4,
     1.0f,
     2,
     false,
     {0.17f, 0.09f, 0},
     false,
     false,
     false},
    {"GreenCapsicum",
     nullptr,
     "GreenCapsicum",
     &S::GreenCapParts,
     &S::GreenCapPositions,
     &S::counter_G,
     &S::CompleteGreenSlice,
     4,
     0.8f,
     3,
     false,
     {0.17f, 0.09f, 0},
     false,
     false,
     false},
    {"Carrot",
     nullptr,
     "Carrot",
     &S::CarrotParts,
     &S::CarrotPartsPositions,
     &S::Counter_CC,
     &S::CompleteCarrotSlice,
     8,
     0.8f,
     1,
     false,
     {0.25f, 0, 0},
     false,
     true,
     false},
    {"Onion",
     nullptr,
     "onion",
     &S::OnionParts,
     &S::OnionPartsPositions,
     &S::Counter_O,
     &S::CompleteOnionSlice,
     6,
     0.8f,
     0,
     false,
     {0.1f, 0.09f, 0},
     false,
     true,
     false},
};

// Ordered by `num` without gaps, because slicing::kind finds an entry at num - 1.
const SliceKind kKindTable[] = {
    {1, "Chicken", "Strawberry", &S::Chicken_Counter, &S::chickenText, nullptr},
    {2, "RedCapsicum", nullptr, &S::Red_Counter, &S::RedCapsicumText, &S::TotalRedCaps},
    {3, "GreenCapsicum", nullptr, &S::green_Counter, &S::GreenCapsicumText, &S::TotalGreenCaps},
    {4, "Carrot", nullptr, &S::Carrot_Counter, &S::CarrotText, &S::TotalCarrot},
    {5, "Onion", nullptr, &S::Onion_counter, &S::OnionText, &S::TotalOnion},
};

}  // namespace

bool SliceRow::names(const std::string& item) const { return either(item, name, altName); }

bool SliceKind::names(const std::string& buttonName) const {
    return either(buttonName, button, altButton);
}

namespace slicing {

// Does no range check: `id` must be from 0 to kRows - 1.
const SliceRow& row(int id) { return kRowTable[id]; }

const SliceRow* rowOfItem(const std::string& itemName) {
    for (const SliceRow& r : kRowTable)
        if (r.names(itemName)) return &r;
    return nullptr;
}

const SliceRow* rowToArm(int num) {
    // 0 is the second two-piece item and 1 the first: the two-piece kind passes its new count.
    if (num == 0) return &kRowTable[kSecondTwo];
    if (num == 1) return &kRowTable[kFirstTwo];
    // From kRed on, the number is the RowId itself, so 4 gives the carrot's row.
    if (num >= kRed && num < kRows) return &kRowTable[num];
    return nullptr;
}

const SliceKind* kind(int num) {
    if (num < 1 || num > kKinds) return nullptr;
    // The numbers start at 1 and the table at 0: kind 5, the onion, is entry 4.
    return &kKindTable[num - 1];
}

const SliceKind* kindOfButton(const std::string& buttonName) {
    for (const SliceKind& k : kKindTable)
        if (k.names(buttonName)) return &k;
    return nullptr;
}

}  // namespace slicing
