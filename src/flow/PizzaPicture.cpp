#include "flow/PizzaPicture.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A picture's size in dish units, before the part's own scale: 100 pixels make a unit.
pw::Vec2 unitsOf(pw::Sprite s) { return {s.worldWidth(), s.worldHeight()}; }

}  // namespace

float PizzaPicture::fit(const pw::PizzaRecord& pizza, float side) {
    float reach = 0;
    for (const pw::PizzaPart& part : pizza.parts) {
        const pw::Vec2 size = unitsOf(pw::Album::picture(pizza.looks[size_t(part.look)].picture));
        // Our pictures are round things on a round tray: half the longer side is how far one
        // reaches from its middle, whichever way it is turned.
        const float half = std::max(size.x, size.y) / 2 * part.scale;
        reach = std::max({reach, std::abs(part.at.x) + half, std::abs(part.at.y) + half});
    }
    return reach > 0 ? side / 2 / reach : 0;
}

void PizzaPicture::draw(const pw::PizzaRecord& pizza, pw::GameObject& parent, float side) {
    const float perUnit = fit(pizza, side);
    int n = 0;
    for (const pw::PizzaPart& part : pizza.parts) {
        const pw::PizzaLook& look = pizza.looks[size_t(part.look)];
        const pw::Sprite picture = pw::Album::picture(look.picture);
        pw::GameObject* o = pw::createObject("PizzaPart" + std::to_string(n++), &parent);
        auto* rect = o->addComponent<pw::RectTransform>();
        const pw::Vec2 size = unitsOf(picture);
        rect->setSizeDelta({size.x * part.scale * perUnit, size.y * part.scale * perUnit});
        rect->setAnchoredPosition({part.at.x * perUnit, part.at.y * perUnit});
        o->transform().setLocalEulerAngles({0, 0, part.rotation});
        auto* image = o->addComponent<pw::Image>();
        image->setSprite(picture);
        image->setColor(look.color);
        image->setRaycastTarget(false);
    }
}
