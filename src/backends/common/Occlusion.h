// Which items of a draw list cannot be seen: those whose pixels a later, fully opaque item
// covers entirely (a stage's own background over the kitchen behind it), and those wholly
// outside the view. A painter skips them, and the pictures they would need are not made for
// the frame that shows them (they can be made in the background for when they show).
#pragma once

#include <functional>
#include <vector>

#include "backends/common/Letterbox.h"
#include "engine/DrawList.h"

namespace pw {

// Whether a picture is opaque in every pixel of its rectangle.
using OpaquePicture = std::function<bool(const SpriteAsset&)>;

class Occlusion {
public:
    // Finds the items of `list` that cannot be seen in a view of `viewW` x `viewH` pixels.
    // Keeps its storage from frame to frame.
    void find(const DrawList& list, int viewW, int viewH, const OpaquePicture& opaque);
    // Whether item `index` of the list last looked at cannot be seen.
    bool hidden(size_t index) const { return index < hidden_.size() && hidden_[index]; }

private:
    std::vector<char> hidden_;
    std::vector<PixelRect> cover_;  // what the later items cover
};

}  // namespace pw
