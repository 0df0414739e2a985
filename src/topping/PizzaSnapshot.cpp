/*
 * Records a dish as data without changing the scene. collect walks the dish and its children,
 * keeping the pictures that are drawn and placing each relative to the dish. of then sorts them,
 * takes the kind and shape from ForNextScene and the sauce and cheese from the Topping, and stores
 * each distinct look once, with parts pointing to it by index.
 */
#include "topping/PizzaSnapshot.h"

#include <algorithm>
#include <cmath>

#include "flow/ForNextScene.h"
#include "topping/Topping.h"

namespace {

constexpr float kSmallest = 0.001f;

struct Drawn {
    pw::PizzaLook look;
    pw::PizzaPart part;
};

// Degrees in (-180, 180]: the shortest way to write a turn.
float turn(float degrees) {
    // fmod keeps the sign, so one correction is enough: 270 becomes -90, and -180 becomes 180.
    float t = std::fmod(degrees, 360.0f);
    if (t > 180) t -= 360;
    if (t <= -180) t += 360;
    return t;
}

void collect(const pw::GameObject& o, const pw::Transform& dish, std::vector<Drawn>& out) {
    // An inactive object ends its whole branch; one that merely draws nothing still has its
    // children visited.
    if (!o.activeInHierarchy()) return;
    const pw::SpriteRenderer* r = o.getComponent<pw::SpriteRenderer>();
    if (r && r->enabled() && r->sprite().drawable() && r->color().a > 0 &&
        r->maskInteraction() == pw::MaskInteraction::None) {
        const pw::Transform& t = o.transform();
        const pw::Vec3 at = dish.inverseTransformPoint(t.position());
        Drawn d;
        d.look = {r->sprite().name(), r->color(), r->sortingOrder()};
        d.part.at = {at.x, at.y};
        d.part.rotation = turn(t.worldRotation() - dish.worldRotation());
        d.part.scale = t.lossyScale().x / dish.lossyScale().x;
        if (std::abs(d.part.scale) >= kSmallest) out.push_back(std::move(d));
    }
    for (const pw::GameObject* c : o.children()) collect(*c, dish, out);
}

}  // namespace

pw::PizzaRecord PizzaSnapshot::of(const pw::GameObject& dish) {
    std::vector<Drawn> drawn;
    collect(dish, dish.transform(), drawn);
    // The order they are drawn in: by sorting order, and among equals as the scene has them.
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const Drawn& a, const Drawn& b) { return a.look.order < b.look.order; });
    pw::PizzaRecord pizza;
    pizza.dishKind = ForNextScene::scene;
    pizza.shape = ForNextScene::doughshape1;
    if (const Topping* t = pw::findComponent<Topping>()) {
        pizza.sauce = t->d == 0;
        pizza.cheese = t->e == 0;
    }
    for (Drawn& d : drawn) {
        auto same = std::find(pizza.looks.begin(), pizza.looks.end(), d.look);
        // For a new look this is the index push_back fills next, so it is taken first: looks A, B,
        // A give 0, 1, 0.
        d.part.look = int(same - pizza.looks.begin());
        if (same == pizza.looks.end()) pizza.looks.push_back(d.look);
        pizza.parts.push_back(d.part);
    }
    return pizza;
}
