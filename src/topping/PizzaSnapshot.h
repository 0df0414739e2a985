// What is on the dish as the bake ends, as a pizza for the album: every picture drawn there
// (the tray, the baked base, each piece), with its colour, its drawing order and its place on
// the dish in the dish's own units, so that wherever the dish stands and however large it is
// shown, the record is the same. A picture drawn only through a mask is left out: no mask goes
// with the record, and the baked base already shows its melted cheese. So is a piece that has
// not popped up (it has no size yet).
#pragma once

#include "platform/album.h"
#include "platform/engine.h"

class PizzaSnapshot {
public:
    // The pizza on `dish`, of the dish kind and dough shape of this level.
    static pw::PizzaRecord of(const pw::GameObject& dish);
};
