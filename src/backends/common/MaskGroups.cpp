/*
 * Finds runs of consecutive items that share a mask, and the view rectangle each run can touch.
 * The end index from maskGroupEnd is the `end` that maskGroupRegion takes; that unites the items'
 * quadBounds and may then narrow them by the mask's own bounds. An empty rectangle stands for
 * nothing to draw throughout, and no state is kept between calls.
 */
#include "backends/common/MaskGroups.h"

#include <algorithm>
#include <cmath>

namespace pw {

namespace {

PixelRect unite(const PixelRect& a, const PixelRect& b) {
    // An empty rectangle must add nothing: its corner would otherwise stretch the union.
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that merely touch share no pixel: 0 to 10 and 10 to 20 give x0 = x1 = 10.
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

bool sameMask(const DrawItem& a, const DrawItem& b) {
    const Quad &p = a.maskQuad, &q = b.maskQuad;
    return a.mask == b.mask && a.maskSprite == b.maskSprite && p.center == q.center &&
           p.size == q.size && p.rotation == q.rotation && p.flipX == q.flipX && p.flipY == q.flipY;
}

size_t maskGroupEnd(const DrawList& list, size_t first) {
    size_t end = first + 1;
    while (end < list.items.size() && sameMask(list.items[first], list.items[end])) ++end;
    return end;
}

PixelRect quadBounds(const Quad& q, int viewW, int viewH) {
    const float rad = q.rotation * kDeg2Rad;
    const float hw = std::fabs(q.size.x) / 2, hh = std::fabs(q.size.y) / 2;
    // Half extents of the turned quad's axis-aligned box.
    const float ex = hw * std::fabs(std::cos(rad)) + hh * std::fabs(std::sin(rad));
    const float ey = hw * std::fabs(std::sin(rad)) + hh * std::fabs(std::cos(rad));
    // Quads have y up, the view y down: in a view 600 high, a centre at y 100 lies at 500.
    const float cy = float(viewH) - q.center.y;
    // Cut to the view while still in floats: a quad scaled far past the screen (or to
    // infinity) has edges no int can hold. A NaN edge fails the comparison and covers nothing.
    const auto cut = [](float v, int size) { return std::clamp(v, 0.0f, float(size)); };
    // Edges round outward so partly covered pixels count: 10.2 to 19.5 becomes 10 to 20.
    const float x0 = cut(std::floor(q.center.x - ex), viewW);
    const float x1 = cut(std::ceil(q.center.x + ex), viewW);
    const float y0 = cut(std::floor(cy - ey), viewH);
    const float y1 = cut(std::ceil(cy + ey), viewH);
    if (!(x0 < x1 && y0 < y1)) return {};
    return {int(x0), int(y0), int(x1) - int(x0), int(y1) - int(y0)};
}

PixelRect maskGroupRegion(const DrawList& list, size_t first, size_t end, int viewW, int viewH) {
    PixelRect region;
    for (size_t i = first; i < end && i < list.items.size(); ++i)
        region = unite(region, quadBounds(list.items[i].quad, viewW, viewH));
    // Read without a size check, so `first` must index an existing item.
    const DrawItem& head = list.items[first];
    // An outside mask shows the items beyond its quad, so its bounds cannot narrow the region.
    if (head.mask == MaskMode::Inside)
        region = intersect(region, quadBounds(head.maskQuad, viewW, viewH));
    return region;
}

}  // namespace pw
