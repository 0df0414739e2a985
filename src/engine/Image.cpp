#include "platform/Image.h"

#include <algorithm>

#include "platform/RectTransform.h"

namespace pw {

PW_TYPE(Image)

void Image::describe(TypeBuilder<Image>& t) {
    t.setting("sprite", &Image::sprite_)
        .setting("color", &Image::color_)
        .setting("imageType", &Image::type_)
        .setting("fillAmount", &Image::fill_)
        .setting("preserveAspect", &Image::preserveAspect_)
        .setting("raycastTarget", &Image::raycastTarget_)
        .op("setNativeSize", &Image::setNativeSize);
}

void Image::setFillAmount(float f) { fill_.value = std::clamp(f, 0.0f, 1.0f); }

void Image::setNativeSize() {
    RectTransform* rt = getComponent<RectTransform>();
    if (!rt || sprite_.empty()) return;
    // A native size is a fixed size: the rectangle stops stretching with its parent.
    rt->setAnchorMax(rt->anchorMin());
    // The anchors now coincide, so sizeDelta is the whole size: a 64 by 32 sprite gives a 64 by 32
    // rectangle.
    rt->setSizeDelta({sprite_.asset()->width, sprite_.asset()->height});
}

bool Codec<ImageType>::read(const Value& v, ImageType& out, LoadContext&, std::string& err) {
    // A value that is no string matches neither word and gets the same error.
    const std::string s = v.isString() ? v.asString() : std::string();
    if (s == "simple") return out = ImageType::Simple, true;
    if (s == "filled") return out = ImageType::Filled, true;
    err = "expected \"simple\" or \"filled\"";
    return false;
}

std::string Codec<ImageType>::show(ImageType t) {
    return t == ImageType::Filled ? "filled" : "simple";
}

bool Codec<UnitFraction>::read(const Value& v, UnitFraction& out, LoadContext&, std::string& err) {
    if (!v.isNumber()) return err = "expected a number", false;
    // Past either end is clamped, as the component's own setter does; only a number no clamp
    // can place is refused.
    if (!inRange(v.asNumber(), Range{}, err)) return false;
    out.value = std::clamp(static_cast<float>(v.asNumber()), 0.0f, 1.0f);
    return true;
}

}  // namespace pw
