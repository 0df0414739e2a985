// The child's own pizzas: each one baked is kept as a small record of what was on the dish,
// the newest kAlbumSize of them, between program runs (files beside the preferences on the
// desktop, one item each in the browser's storage). A record that cannot be read is left out
// with one log line naming where it is kept and what is wrong with it; nothing about a record
// ever stops the game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/math.h"

namespace pw {

// How one picture on the dish is drawn: the same look is shared by every piece that uses it.
struct PizzaLook {
    std::string picture;  // a sprite of the game's, "sprites/topping/baked_round.svg"
    Color color;          // multiplies the picture (the baked chicken's browner tint)
    int order = 0;        // drawn over the looks of lower order
    friend bool operator==(const PizzaLook&, const PizzaLook&) = default;
};

// One picture on the dish, in the dish's own units from its middle (y up).
struct PizzaPart {
    int look = 0;  // index into PizzaRecord::looks
    Vec2 at;
    float rotation = 0;  // degrees, counterclockwise
    float scale = 1;     // of the picture's own size
    friend bool operator==(const PizzaPart&, const PizzaPart&) = default;
};

struct PizzaRecord {
    uint32_t number = 0;  // 1 for the first pizza ever kept, counting up: newer is higher
    int dishKind = 0;
    int shape = 0;
    bool sauce = false;
    bool cheese = false;
    std::vector<PizzaLook> looks;
    std::vector<PizzaPart> parts;  // in drawing order
    friend bool operator==(const PizzaRecord&, const PizzaRecord&) = default;
};

struct Album {
    static constexpr int kAlbumSize = 24;
    // Keeps the pizza as the newest, numbering it; the oldest goes when the album is full. A
    // save that fails loses only this pizza, and says so once in the log.
    static void keep(PizzaRecord pizza);
    // The kept pizzas, newest first, read from storage at the first use.
    static const std::vector<PizzaRecord>& pizzas();
    // Forgets every kept pizza, in this run and the next.
    static void clear();
    // The picture a look names, to draw the pizza again with.
    static Sprite picture(const std::string& path);
};

}  // namespace pw
