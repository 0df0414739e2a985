// Draws a sprite at its object's transform.
#pragma once

#include "platform/assets.h"
#include "platform/object.h"

namespace pw {

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };
enum class DrawMode { Simple, Sliced };

class SpriteRenderer : public Component {
    PW_COMPONENT(SpriteRenderer)
public:
    Sprite sprite() const { return sprite_; }
    void setSprite(Sprite s) { sprite_ = s; }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int o) { sortingOrder_ = o; }
    MaskInteraction maskInteraction() const { return mask_; }
    void setMaskInteraction(MaskInteraction m) { mask_ = m; }
    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }
    void setFlip(bool x, bool y) { flipX_ = x, flipY_ = y; }
    DrawMode drawMode() const { return drawMode_; }

    // The drawn size in world units before the transform's scale. A sprite drawn Simple
    // takes its picture's size; setting a size switches to an explicit size that the picture
    // is stretched (or sliced) to, anchored at the picture's left/bottom edge when `anchor`
    // says so: a bar whose width grows grows to the right.
    Vec2 size() const;
    void setSize(Vec2 s);

    // Where the picture sits relative to the object's position, as a fraction of its size:
    // (0.5, 0.5) centred, (0, 0.5) left-middle.
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 p) { pivot_ = p; }

    // World-space bounding box of what it draws.
    Rect bounds() const;

private:
    Sprite sprite_;
    Color color_;
    int sortingOrder_ = 0;
    MaskInteraction mask_ = MaskInteraction::None;
    bool flipX_ = false, flipY_ = false;
    DrawMode drawMode_ = DrawMode::Simple;
    bool explicitSize_ = false;
    Vec2 size_;
    Vec2 pivot_{0.5f, 0.5f};
};

}  // namespace pw
