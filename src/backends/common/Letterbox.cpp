/*
 * Fits the picture into the output once, at construction, then maps window fractions to game
 * pixels by scaling to the output, taking off the bar and flipping y.
 */
#include "backends/common/Letterbox.h"

#include <cmath>

namespace pw {

Letterbox::Letterbox(int outputW, int outputH) : outW_(outputW), outH_(outputH) {
    // The view stays empty, so screenPoint() gives nullopt and clampedScreenPoint() gives (0, 0).
    if (outputW <= 0 || outputH <= 0) return;
    view_ = {0, 0, outputW, outputH};
    // Compared in whole numbers: w / h > W / H exactly when w * H > h * W.
    if (long(outputW) * kWideH > long(outputH) * kWideW)
        view_.w = int(std::lround(double(outputH) * kWideW / kWideH));
    else if (long(outputW) * kNarrowH < long(outputH) * kNarrowW)
        view_.h = int(std::lround(double(outputW) * kNarrowH / kNarrowW));
    // An output of 1000 x 300 is too wide: the view becomes 700 x 300, with x at 150 and y at 0.
    view_.x = (outputW - view_.w) / 2;
    view_.y = (outputH - view_.h) / 2;
}

Vec2 Letterbox::unclamped(float nx, float ny) const {
    const float px = nx * float(outW_) - float(view_.x);
    const float py = ny * float(outH_) - float(view_.y);
    return {px, float(view_.h) - py};
}

std::optional<Vec2> Letterbox::screenPoint(float nx, float ny) const {
    if (view_.empty()) return std::nullopt;
    const Vec2 p = unclamped(nx, ny);
    if (p.x < 0 || p.y < 0 || p.x > float(view_.w) || p.y > float(view_.h)) return std::nullopt;
    return p;
}

Vec2 Letterbox::clampedScreenPoint(float nx, float ny) const {
    const Vec2 p = unclamped(nx, ny);
    return {std::clamp(p.x, 0.0f, float(view_.w)), std::clamp(p.y, 0.0f, float(view_.h))};
}

}  // namespace pw
