#include "backends/common/Occlusion.h"

#include <cmath>

#include "backends/common/MaskGroups.h"

namespace pw {

namespace {

bool contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// An item that hides what lies under it: unturned, unclipped, drawn whole and fully opaque.
bool covers(const DrawItem& item, const OpaquePicture& opaque) {
    if (item.mask != MaskMode::None || item.quad.rotation != 0 || item.color.a < 1) return false;
    if (item.kind == DrawItem::Kind::Fill) return true;
    return item.kind == DrawItem::Kind::Sprite && item.sprite && item.fill >= 1 &&
           opaque(*item.sprite);
}

// The pixels of the view an unturned quad paints fully: one pixel in from each edge inside
// the view, where smoothing may let what is under it show through.
PixelRect solidPixels(const Quad& q, int viewW, int viewH) {
    const float hw = std::fabs(q.size.x) / 2, hh = std::fabs(q.size.y) / 2;
    const float cy = float(viewH) - q.center.y;
    const float left = q.center.x - hw, right = q.center.x + hw;
    const float top = cy - hh, bottom = cy + hh;
    // Cut to the view before becoming ints: an edge far past the screen (or a NaN) has no int.
    const int x0 = left <= 0 ? 0 : clampToInt(std::ceil(left), 0, viewW) + 1;
    const int x1 = right >= float(viewW) ? viewW : clampToInt(std::floor(right), 0, viewW) - 1;
    const int y0 = top <= 0 ? 0 : clampToInt(std::ceil(top), 0, viewH) + 1;
    const int y1 = bottom >= float(viewH) ? viewH : clampToInt(std::floor(bottom), 0, viewH) - 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

// Whether any part of the quad lies within one view's size of the view, on any side.
bool nearView(const Quad& q, int viewW, int viewH) {
    Quad moved = q;
    moved.center.x += float(viewW);
    moved.center.y += float(viewH);
    return !quadBounds(moved, 3 * viewW, 3 * viewH).empty();
}

}  // namespace

Occlusion::Sight Occlusion::hiddenSight(const DrawItem& item, const PixelRect& bounds, int viewW,
                                        int viewH) const {
    if (bounds.empty()) return nearView(item.quad, viewW, viewH) ? Sight::Soon : Sight::Unseen;
    for (const Cover& c : cover_)
        if (c.picture && contains(c.solid, bounds)) return Sight::Unseen;
    return Sight::Soon;
}

void Occlusion::find(const DrawList& list, int viewW, int viewH, const OpaquePicture& opaque,
                     const OpaquePicture& plain) {
    sight_.assign(list.items.size(), Sight::Seen);
    // Few items cover others (backgrounds, panels): the list of covering rectangles stays
    // short, so this is about linear in the items.
    cover_.clear();
    for (size_t i = list.items.size(); i-- > 0;) {
        const DrawItem& item = list.items[i];
        const PixelRect bounds = quadBounds(item.quad, viewW, viewH);
        bool seen = !bounds.empty();
        for (const Cover& c : cover_)
            if (seen && contains(c.solid, bounds)) seen = false;
        if (!seen) sight_[i] = hiddenSight(item, bounds, viewW, viewH);
        // A hidden item covers what lies under it as well: the kitchen's bleed stays behind
        // the kitchen when the loading panel over both goes.
        if (!bounds.empty() && covers(item, opaque)) {
            const PixelRect solid = solidPixels(item.quad, viewW, viewH);
            const bool picture =
                item.kind == DrawItem::Kind::Sprite && !(plain && plain(*item.sprite));
            if (!solid.empty()) cover_.push_back({solid, picture});
        }
    }
}

}  // namespace pw
