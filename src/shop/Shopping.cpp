#include "shop/Shopping.h"

#include <algorithm>

#include "effects/fadeinout.h"

PW_TYPE(Shopping)

void Shopping::describe(pw::TypeBuilder<Shopping>& t) {
    t.setting("blinkeffects", &Shopping::blinkeffects);
}

void Shopping::onStart() {
    // The blink starts on the effect's own first frame, the frame after this one.
    for (auto& good : blinkeffects) good->addComponent<fadeinout>();
}

bool Shopping::wants(const pw::GameObject& good) const {
    return std::any_of(blinkeffects.begin(), blinkeffects.end(),
                       [&](const pw::Ref<pw::GameObject>& g) { return g.get() == &good; });
}

void Shopping::forget(const pw::GameObject& good) {
    std::erase_if(blinkeffects, [&](const pw::Ref<pw::GameObject>& g) { return g.get() == &good; });
}
