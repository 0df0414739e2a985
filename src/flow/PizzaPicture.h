// A kept pizza drawn again in the UI: one Image per part, with the game's own pictures, each
// turned, coloured and in the drawing order of the record, the whole pizza fitted into a
// square of the given size round the middle of `parent`. The pictures take no touch, so a
// press on them goes to whatever holds them.
#pragma once

#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/album.h"
#include "platform/engine.h"

class PizzaPicture {
public:
    // Reference pixels per dish unit that fit the whole of `pizza` into `side` pixels.
    static float fit(const pw::PizzaRecord& pizza, float side);
    // Adds the pizza's parts under `parent`, fitted into a square of `side` pixels.
    static void draw(const pw::PizzaRecord& pizza, pw::GameObject& parent, float side);
};
