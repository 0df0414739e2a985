/*
 * Checks a cutting board's settings against the item and kind tables and reports each mismatch to
 * the WireReport under the path of the setting concerned. checkWiring starts with the knife, then
 * reads the grid buttons to learn which kinds the scene offers, and checks pieces, markers, slots
 * and texts for those kinds alone. Most checks carry on after a fault, so one load can report
 * several. A check stops early where a wrong list size or a missing object would make its later
 * steps meaningless or read a null reference.
 */
#include "cutting/SliceWiring.h"

#include <string>

#include "cutting/ItemsSlice.h"
#include "cutting/SliceRow.h"
#include "shop/Drag.h"

namespace slicing {

namespace {

using pw::WireReport;
using Objects = std::vector<pw::Ref<pw::GameObject>>;

// The settings of each row, by RowId: its pieces and its markers.
struct RowSettings {
    // Both names serve only to build fault paths; the lists themselves are reached through the
    // member pointers in SliceRow.
    const char* parts;
    const char* markers;
};
// Must keep the order of RowId, since checkRow uses one id for this table and for the item rows.
const RowSettings kRowSettings[kRows] = {
    {"chickenparts", "ChickenPositions"},    {"chickenparts1", "ChickenPositions1"},
    {"RedCapParts", "RedCapPositions"},      {"GreenCapParts", "GreenCapPositions"},
    {"CarrotParts", "CarrotPartsPositions"}, {"OnionParts", "OnionPartsPositions"},
};
// The settings of each kind, by number - 1: its text and its item.
const char* const kKindText[kKinds] = {"chickenText", "RedCapsicumText", "GreenCapsicumText",
                                       "CarrotText", "OnionText"};
// The first entry keeps the numbering aligned; checkKind writes the TotalChicken paths itself,
// because that setting is a list and needs an index.
const char* const kKindItem[kKinds] = {"TotalChicken", "TotalRedCaps", "TotalGreenCaps",
                                       "TotalCarrot", "TotalOnion"};

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

std::string rowNames(const SliceRow& row) {
    return row.altName ? quoted(row.name) + " or " + quoted(row.altName) : quoted(row.name);
}

// The knife is pressed and dragged, touches the pieces with its box, and chops with its cut
// animation, which waits switched off for the first cut.
void checkKnife(const ItemsSlice& s, WireReport& r) {
    const pw::GameObject& knife = s.gameObject();
    if (!knife.getComponent<Drag>()) r.fault("", "the knife has no Drag for the child to move it");
    if (!knife.getComponent<pw::BoxCollider2D>())
        r.fault("", "the knife has no BoxCollider2D to touch the pieces with");
    // A missing Animator and one that starts enabled are separate faults; the null test has to
    // come first, since enabled() is called through this pointer.
    const pw::Animator* chop = knife.getComponent<pw::Animator>();
    if (!chop)
        r.fault("", "the knife has no Animator for its cut animation");
    else if (chop->enabled())
        r.fault("", "the knife's Animator must start switched off (\"enabled\": false)");
}

// A grid button calls this knife's OnClickGridButtons with its own kind.
void checkButton(const ItemsSlice& s, const pw::Button& b, const SliceKind& kind,
                 const std::string& at, WireReport& r) {
    // One binding that matches in operation, argument type, number and target is enough, and other
    // bindings on the button are ignored. The target is compared by address, so a call to another
    // object's OnClickGridButtons does not count.
    for (const pw::ClickBinding& c : b.bindings())
        if (c.op == "OnClickGridButtons" && c.arg == pw::ClickBinding::Arg::Int &&
            c.intArg == kind.num && c.target.get() == &s.gameObject())
            return;
    r.fault(at, "the button " + quoted(b.gameObject().name()) + " must call OnClickGridButtons(" +
                    std::to_string(kind.num) + ") on " + quoted(s.gameObject().name()));
}

// The kinds on the grid, by number; each kind has one button.
std::vector<bool> checkGrid(const ItemsSlice& s, WireReport& r) {
    // One element more than there are kinds, so that a kind's number is its index; element 0 stays
    // false.
    std::vector<bool> present(kKinds + 1, false);
    for (size_t i = 0; i < s.btns.size(); ++i) {
        const std::string at = "/btns/" + std::to_string(i);
        const pw::Button* b = s.btns[i].get();
        if (!b) {
            r.fault(at, "is not set");
            continue;
        }
        // The kind comes from the button object's name alone. The number that the button passes is
        // compared with it afterwards, in checkButton.
        const SliceKind* kind = kindOfButton(b->gameObject().name());
        if (!kind) {
            r.fault(at, "the grid button " + quoted(b->gameObject().name()) +
                            " has no item kind's name (Chicken, Strawberry, RedCapsicum, "
                            "GreenCapsicum, Carrot, Onion)");
            continue;
        }
        // A duplicate is reported but still goes through checkButton, so a wrong call on the
        // second button shows up as well.
        if (present[kind->num])
            r.fault(at, "a second button of kind " + std::to_string(kind->num) +
                            ": one press would start two items");
        present[kind->num] = true;
        checkButton(s, *b, *kind, at, r);
    }
    return present;
}

// Each cuttable piece is tagged for its kind, sits in a piece group of its item, is drawn
// and is touched; the last entry is the end piece, which hops after the last cut.
void checkPieces(const SliceRow& row, const Objects& list, const pw::GameObject* item,
                 const std::string& at, WireReport& r) {
    // The list holds the cut pieces plus the end piece: the carrot, with 8 cuts, needs 9 entries.
    const size_t want = static_cast<size_t>(row.cuts) + 1;
    if (list.size() != want) {
        r.fault(at, "needs " + std::to_string(want) + " entries (" + std::to_string(row.cuts) +
                        " pieces in cutting order, then the end piece); has " +
                        std::to_string(list.size()));
        // With the wrong length, the last entry can't be taken for the end piece, so the single
        // entries are not judged.
        return;
    }
    // Stops before the last entry, the end piece, which needs neither the tag nor the collider.
    // For the carrot this covers indexes 0 to 7.
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        const std::string here = at + "/" + std::to_string(i);
        const pw::GameObject* piece = list[i].get();
        if (!piece) {
            r.fault(here, "is not set");
            continue;
        }
        if (piece->tag() != row.tag)
            r.fault(here, "the piece " + quoted(piece->name()) + " must be tagged " +
                              quoted(row.tag) + ", not " + quoted(piece->tag()));
        // The item must be exactly two levels up: piece, group, item. A piece directly under the
        // item fails. Without an item the test is skipped, as checkKind has already reported the
        // unset one.
        const pw::GameObject* group = piece->parent();
        if (item && (!group || group->parent() != item))
            r.fault(here, "the piece " + quoted(piece->name()) +
                              " must be a child of a piece group under the item " +
                              quoted(item->name()));
        if (!piece->getComponent<pw::SpriteRenderer>() || !piece->getComponent<pw::BoxCollider2D>())
            r.fault(here, "the piece " + quoted(piece->name()) +
                              " needs a SpriteRenderer and a BoxCollider2D");
    }
    // Only the presence of the end piece is checked here; the SpriteRenderer is required of the
    // lastPiece entry in checkSlot. The list can't be empty at this point, so back() is valid.
    if (!list.back()) r.fault(at + "/" + std::to_string(want - 1), "is not set");
}

void checkMarkers(const SliceRow& row, const Objects& list, const std::string& at, WireReport& r) {
    const size_t want = static_cast<size_t>(row.cuts) + 1;
    // Unlike the pieces, extra markers are accepted: the loop below looks at the first `want`
    // entries and ignores the rest.
    if (list.size() < want) {
        r.fault(at, "needs " + std::to_string(want) +
                        " landing markers (one per piece, then "
                        "the end piece's); has " +
                        std::to_string(list.size()));
        return;
    }
    for (size_t i = 0; i < want; ++i)
        if (!list[i] || !list[i]->getComponent<pw::SpriteRenderer>())
            r.fault(at + "/" + std::to_string(i), "needs a marker with a SpriteRenderer");
}

// Looks at the one entry the row uses, so a list may be longer or have unset entries elsewhere.
// Slot 1 needs at least two entries. `sprite` asks for a SpriteRenderer too, which is wanted for
// lastPiece but not for To_move.
void checkSlot(const Objects& list, const char* name, int slot, bool sprite, WireReport& r) {
    const std::string at = std::string("/") + name;
    if (static_cast<size_t>(slot) >= list.size() || !list[static_cast<size_t>(slot)]) {
        r.fault(at, std::string("needs entry ") + std::to_string(slot) + " for the items cut here");
        return;
    }
    if (sprite && !list[static_cast<size_t>(slot)]->getComponent<pw::SpriteRenderer>())
        r.fault(at + "/" + std::to_string(slot), "the end piece needs a SpriteRenderer");
}

// `item` may be null when its setting is empty; the name and parent tests are then left out, while
// the lists and slots are still checked.
void checkRow(const ItemsSlice& s, int id, const pw::GameObject* item, const std::string& itemAt,
              WireReport& r) {
    const SliceRow& row = slicing::row(id);
    if (item && !row.names(item->name()))
        r.fault(itemAt, "the item " + quoted(item->name()) + " must be named " + rowNames(row));
    checkPieces(row, s.*row.parts, item, std::string("/") + kRowSettings[id].parts, r);
    checkMarkers(row, s.*row.markers, std::string("/") + kRowSettings[id].markers, r);
    checkSlot(s.To_move, "To_move", row.slot, false, r);
    checkSlot(s.lastPiece, "lastPiece", row.slot, true, r);
}

void checkKind(const ItemsSlice& s, const SliceKind& kind, WireReport& r) {
    const int k = kind.num - 1;
    if (!(s.*kind.text)) r.fault(std::string("/") + kKindText[k], "is not set");
    if (kind.num == kTwoPiece) {
        // The count must be exact, because both entries are read by index below; any other size
        // ends the check of this kind.
        if (s.TotalChicken.size() != 2) {
            r.fault("/TotalChicken", "needs 2 items (0 the second, 1 the first); has " +
                                         std::to_string(s.TotalChicken.size()));
            return;
        }
        for (int i : {0, 1})
            if (!s.TotalChicken[static_cast<size_t>(i)])
                r.fault("/TotalChicken/" + std::to_string(i), "is not set");
        // The indexes run opposite to the row ids: entry 1 is the first item and entry 0 the
        // second, the same mapping as in rowToArm.
        checkRow(s, kFirstTwo, s.TotalChicken[1].get(), "/TotalChicken/1", r);
        checkRow(s, kSecondTwo, s.TotalChicken[0].get(), "/TotalChicken/0", r);
        return;
    }
    const std::string itemAt = std::string("/") + kKindItem[k];
    const pw::GameObject* item = (s.*kind.item).get();
    if (!item) r.fault(itemAt, "is not set");
    // Kinds 2 to 5 have the same numbers as their RowIds, kRed to kOnion, so the kind's number
    // serves as the row id. Renumbering either one breaks this.
    checkRow(s, kind.num, item, itemAt, r);
}

}  // namespace

// A kind without a button is not checked, so a scene may leave that kind's settings empty. The
// grid has to be read before the kinds, since its result decides which of them are checked.
void checkWiring(const ItemsSlice& s, pw::WireReport& r) {
    checkKnife(s, r);
    const std::vector<bool> present = checkGrid(s, r);
    for (int num = 1; num <= kKinds; ++num)
        if (present[static_cast<size_t>(num)]) checkKind(s, *kind(num), r);
    // The two-piece items and the carrot and onion use the same slots; no dish has both.
    if (present[kTwoPiece] && (present[4] || present[5]))
        r.fault("/btns",
                "the two-piece items share their slots with the carrot and the onion; "
                "one grid cannot have both");
}

}  // namespace slicing
