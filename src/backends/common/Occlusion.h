// Which items of a draw list cannot be seen: those whose pixels a later, fully opaque item
// covers entirely (a stage's own background over the kitchen behind it), and those wholly
// outside the view. A painter skips them, and the pictures they would need are not made for
// the frame that shows them.
//
// Of those, some will soon be seen and some not while the stage lasts. An item under a plain
// cover (a fill, or a picture of one colour: the loading panel over the stage opening under
// it) or just past the view's edge (within one view's size: the camera pans to it) is seen
// soon, and its picture is worth making in the background. An item under a picture (the
// kitchen under the shop's own background, a bleed under the background it continues) or
// far from the view stays unseen: its picture is neither made nor kept.
#pragma once

#include <functional>
#include <vector>

#include "backends/common/Letterbox.h"
#include "engine/DrawList.h"

namespace pw {

// Whether a picture is opaque in every pixel of its rectangle (or, for the plain test, one
// colour throughout).
using OpaquePicture = std::function<bool(const SpriteAsset&)>;

class Occlusion {
public:
    // Finds the items of `list` that cannot be seen in a view of `viewW` x `viewH` pixels.
    // `plain` tells the pictures of one colour (without it, no picture is plain). Keeps its
    // storage from frame to frame.
    void find(const DrawList& list, int viewW, int viewH, const OpaquePicture& opaque,
              const OpaquePicture& plain = {});
    // Whether item `index` of the list last looked at cannot be seen.
    bool hidden(size_t index) const { return sight(index) != Sight::Seen; }
    // Whether it cannot be seen now but will be soon (under a plain cover, or near the view).
    bool soon(size_t index) const { return sight(index) == Sight::Soon; }

private:
    enum class Sight : char { Seen, Soon, Unseen };
    struct Cover {
        PixelRect solid;
        bool picture = false;  // a picture, not a fill or a plain one
    };
    Sight sight(size_t index) const { return index < sight_.size() ? sight_[index] : Sight::Seen; }
    Sight hiddenSight(const DrawItem& item, const PixelRect& bounds, int viewW, int viewH) const;

    std::vector<Sight> sight_;
    std::vector<Cover> cover_;  // what the later items cover
};

}  // namespace pw
