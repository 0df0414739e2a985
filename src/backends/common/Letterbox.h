// Where the game's picture sits inside the renderer's output, and how a point on the window
// maps to the game's screen pixels. Pure arithmetic, so it is tested without a window.
//
// The picture takes the whole output whatever its shape from a 4:3 tablet to a 7:3 phone held
// sideways (the world's view and the UI widen or heighten to it); only a shape beyond those
// (a window dragged very wide, or a phone held upright) gets bars, around the largest centred
// picture of the nearest allowed shape.
#pragma once

#include <optional>

#include "platform/math.h"

namespace pw {

// A rectangle in output pixels, origin at the top left, y down (SDL's convention).
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class Letterbox {
public:
    // The narrowest and the widest shape the picture takes, as width : height.
    static constexpr int kNarrowW = 4, kNarrowH = 3;
    static constexpr int kWideW = 7, kWideH = 3;

    Letterbox() = default;
    // `outputW` x `outputH`: the renderer's output size in pixels (high-DPI aware).
    Letterbox(int outputW, int outputH);

    int outputWidth() const { return outW_; }
    int outputHeight() const { return outH_; }
    // The whole output, or the largest centred rectangle of the allowed shape nearest to it;
    // the bars around it stay black.
    const PixelRect& view() const { return view_; }

    // A point given as a fraction of the window (0 to 1, y down, as finger events carry it)
    // in the game's screen pixels (origin lower left of the view, y up). nullopt when it lies
    // on a bar, outside the view.
    std::optional<Vec2> screenPoint(float nx, float ny) const;
    // The same, pulled onto the view's edge when outside: a drag that leaves the picture
    // still moves, and its release still arrives.
    Vec2 clampedScreenPoint(float nx, float ny) const;

private:
    Vec2 unclamped(float nx, float ny) const;

    int outW_ = 0, outH_ = 0;
    PixelRect view_;
};

}  // namespace pw
