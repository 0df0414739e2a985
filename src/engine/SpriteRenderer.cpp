#include "platform/SpriteRenderer.h"

#include "engine/Engine.h"

namespace pw {

template <>
struct Codec<MaskInteraction> {
    static bool read(const Value& v, MaskInteraction& out, LoadContext&, std::string& err) {
        static const std::pair<const char*, MaskInteraction> names[] = {
            {"none", MaskInteraction::None},
            {"visibleInsideMask", MaskInteraction::VisibleInsideMask},
            {"visibleOutsideMask", MaskInteraction::VisibleOutsideMask}};
        for (auto& [n, m] : names)
            if (v.isString() && v.asString() == n) return out = m, true;
        err = "expected \"none\", \"visibleInsideMask\" or \"visibleOutsideMask\"";
        return false;
    }
};

template <>
struct Codec<DrawMode> {
    static bool read(const Value& v, DrawMode& out, LoadContext&, std::string& err) {
        if (v.isString() && v.asString() == "simple") return out = DrawMode::Simple, true;
        if (v.isString() && v.asString() == "sliced") return out = DrawMode::Sliced, true;
        err = "expected \"simple\" or \"sliced\"";
        return false;
    }
};

PW_TYPE(SpriteRenderer)

void SpriteRenderer::describe(TypeBuilder<SpriteRenderer>& t) {
    t.setting("sprite", &SpriteRenderer::sprite_)
        .setting("color", &SpriteRenderer::color_)
        .setting("sortingOrder", &SpriteRenderer::sortingOrder_)
        .setting("maskInteraction", &SpriteRenderer::mask_)
        .setting("flipX", &SpriteRenderer::flipX_)
        .setting("flipY", &SpriteRenderer::flipY_)
        .setting("drawMode", &SpriteRenderer::drawMode_)
        .setting("size", &SpriteRenderer::size_)
        .setting("pivot", &SpriteRenderer::pivot_);
}

Vec2 SpriteRenderer::size() const {
    if (explicitSize_ || size_.x != 0 || size_.y != 0) return size_;
    return {sprite_.worldWidth(), sprite_.worldHeight()};
}

void SpriteRenderer::setSize(Vec2 s) {
    explicitSize_ = true;
    size_ = s;
}

Rect SpriteRenderer::bounds() const {
    Vec2 s = size();
    float x0 = -pivot_.x * s.x, y0 = -pivot_.y * s.y;
    Vec3 corners[4] = {{x0, y0, 0}, {x0 + s.x, y0, 0}, {x0, y0 + s.y, 0}, {x0 + s.x, y0 + s.y, 0}};
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vec3 c : corners) {
        Vec3 w = transform().transformPoint(c);
        minX = std::min(minX, w.x), maxX = std::max(maxX, w.x);
        minY = std::min(minY, w.y), maxY = std::max(maxY, w.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace pw
