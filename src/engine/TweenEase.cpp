// The ease curves. Each one maps 0 to 0 and 1 to 1 exactly, whatever rounding the formula
// does in between, so a tween always starts and lands on its own values.
#include <cmath>
#include <numbers>

#include "platform/tween.h"

namespace pw::tween {
namespace {

float inOutElastic(float t) {
    constexpr float kFrequency = 2 * std::numbers::pi_v<float> / 4.5f;
    const float wave = std::sin((20 * t - 11.125f) * kFrequency);
    if (t < 0.5f) return -std::exp2(20 * t - 10) * wave / 2;
    return std::exp2(-20 * t + 10) * wave / 2 + 1;
}

}  // namespace

float evaluate(Ease e, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (e == Ease::Default ? kDefaultEase : e) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutElastic:
            return inOutElastic(t);
        case Ease::Default:
            break;
    }
    return t;
}

}  // namespace pw::tween
