// A box that pointer presses hit and that reports overlaps with other boxes as triggers.
#pragma once

#include "platform/object.h"

namespace pw {

class BoxCollider2D : public Component {
    PW_COMPONENT(BoxCollider2D)
public:
    // Size and offset in the object's local units; a zero size takes the size of the
    // object's sprite.
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 o) { offset_ = o; }
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool on) { isTrigger_ = on; }

    // The world-space box (axis aligned around the rotated box).
    Rect bounds() const;
    bool overlapPoint(Vec2 world) const;

private:
    Vec2 size_;
    Vec2 offset_;
    bool isTrigger_ = true;
};

}  // namespace pw
