// A picture (or, without one, a plain coloured panel) drawn over its object's rectangle.
// A Filled image shows only the left fillAmount of itself: progress bars.
#pragma once

#include "platform/describe.h"

namespace pw {

enum class ImageType { Simple, Filled };

// A fraction kept within 0 to 1 however it is written, scene files included.
struct UnitFraction {
    float value = 1;
};

class Image : public Component {
    PW_COMPONENT(Image)
public:
    Sprite sprite() const { return sprite_; }
    void setSprite(Sprite s) { sprite_ = s; }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    ImageType imageType() const { return type_; }
    void setImageType(ImageType t) { type_ = t; }
    // Only the left fillAmount of a Filled image is drawn; stored clamped to [0, 1].
    float fillAmount() const { return fill_.value; }
    void setFillAmount(float f);
    // Keeps the picture's proportions, centred in the rectangle, instead of stretching it.
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }
    // Resizes the rectangle to the picture's own size in pixels.
    void setNativeSize();

    bool raycastTarget() const override { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

private:
    Sprite sprite_;
    Color color_;
    ImageType type_ = ImageType::Simple;
    UnitFraction fill_;
    bool preserveAspect_ = false;
    bool raycastTarget_ = true;
};

// Scene files write the type as "simple" or "filled".
template <>
struct Codec<ImageType> {
    static bool read(const Value& v, ImageType& out, LoadContext&, std::string& err);
    static std::string show(ImageType t);
};

template <>
struct Codec<UnitFraction> {
    static bool read(const Value& v, UnitFraction& out, LoadContext&, std::string& err);
    static std::string show(UnitFraction f) { return showFloat(f.value); }
};

}  // namespace pw
