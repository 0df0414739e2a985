#include "backends/common/ViewClip.h"

#include <algorithm>
#include <cmath>

namespace pw {

namespace {

bool finite(const Quad& q) {
    return std::isfinite(q.center.x) && std::isfinite(q.center.y) && std::isfinite(q.size.x) &&
           std::isfinite(q.size.y) && std::isfinite(q.rotation);
}

// One axis: the quad's local interval [-half, half] shows the picture's [from, from + length],
// reversed when mirrored. Cuts it to the local interval [lo, hi]; false when nothing is left.
bool cutAxis(double half, double lo, double hi, bool mirrored, bool whole, double& from,
             double& length, double& centre, double& size) {
    lo = std::max(lo, -half);
    hi = std::min(hi, half);
    if (!(lo < hi) || !(half > 0) || !(length > 0)) return false;
    const double perLocal = length / (2 * half);
    // Where local position l lands in the picture, and back.
    auto toPicture = [&](double l) { return from + (mirrored ? half - l : l + half) * perLocal; };
    auto toLocal = [&](double p) {
        const double along = (p - from) / perLocal;
        return mirrored ? half - along : along - half;
    };
    double p0 = toPicture(lo), p1 = toPicture(hi);
    if (p0 > p1) std::swap(p0, p1);
    if (whole) {
        p0 = std::max(from, std::floor(p0));
        p1 = std::min(from + length, std::ceil(p1));
    }
    double l0 = toLocal(p0), l1 = toLocal(p1);
    if (l0 > l1) std::swap(l0, l1);
    from = p0;
    length = p1 - p0;
    centre = (l0 + l1) / 2;
    size = l1 - l0;
    return length > 0;
}

}  // namespace

bool cutToView(Quad& q, PicturePart& part, int viewW, int viewH, bool whole) {
    if (!finite(q) || !(q.size.x > 0 && q.size.y > 0)) return false;
    const double rad = double(q.rotation) * double(kDeg2Rad);
    const double cs = std::cos(rad), sn = std::sin(rad);
    const double hw = double(q.size.x) / 2, hh = double(q.size.y) / 2;
    const double cx = q.center.x, cy = q.center.y;
    // Half extents of the turned quad's axis-aligned box.
    const double ex = hw * std::fabs(cs) + hh * std::fabs(sn);
    const double ey = hw * std::fabs(sn) + hh * std::fabs(cs);
    if (cx + ex <= 0 || cx - ex >= viewW || cy + ey <= 0 || cy - ey >= viewH) return false;
    // Within the view grown by its own size on every side, a copy costs at most nine views:
    // such a quad (a background reaching past the screen's edges, say) is drawn exactly as it
    // always was, since a cut one is resampled from another origin and may differ by a shade.
    if (cx - ex >= -viewW && cx + ex <= 2.0 * viewW && cy - ey >= -viewH && cy + ey <= 2.0 * viewH)
        return true;
    // The view's corners in the quad's own axes (turned back about its centre): the box they
    // span there holds every point of the quad the view can show.
    double lx0 = INFINITY, lx1 = -INFINITY, ly0 = INFINITY, ly1 = -INFINITY;
    for (const double vx : {0.0, double(viewW)})
        for (const double vy : {0.0, double(viewH)}) {
            const double dx = vx - cx, dy = vy - cy;
            const double lx = dx * cs + dy * sn, ly = -dx * sn + dy * cs;
            lx0 = std::min(lx0, lx), lx1 = std::max(lx1, lx);
            ly0 = std::min(ly0, ly), ly1 = std::max(ly1, ly);
        }
    // Local y is up and the picture's is down: unmirrored, the picture's top is at +hh.
    double mx = 0, my = 0, sx = 0, sy = 0;
    if (!cutAxis(hw, lx0, lx1, q.flipX, whole, part.x, part.w, mx, sx) ||
        !cutAxis(hh, ly0, ly1, !q.flipY, whole, part.y, part.h, my, sy))
        return false;
    q.center = {float(cx + mx * cs - my * sn), float(cy + mx * sn + my * cs)};
    q.size = {float(sx), float(sy)};
    return true;
}

}  // namespace pw
