#include "backends/common/Letterbox.h"

#include <cmath>

namespace pw {

Letterbox::Letterbox(int outputW, int outputH) : outW_(outputW), outH_(outputH) {
    if (outputW <= 0 || outputH <= 0) return;
    const long wide = long(outputW) * kAspectH, tall = long(outputH) * kAspectW;
    if (wide > tall) {
        view_.h = outputH;
        view_.w = int(std::lround(double(outputH) * kAspectW / kAspectH));
    } else {
        view_.w = outputW;
        view_.h = int(std::lround(double(outputW) * kAspectH / kAspectW));
    }
    // A window a pixel off 16:9 (1366 x 768) is stretched by that pixel rather than given a
    // one-pixel bar.
    if (outputW - view_.w <= 1) view_.w = outputW;
    if (outputH - view_.h <= 1) view_.h = outputH;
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
