/*
 * Lists the sprite renderer's settings, reads the two that are given as words, and works out how
 * much of the world the sprite covers. The Codec specialisations come before describe(), which
 * binds members of those enum types. bounds() builds on size(), so a change to the size rule also
 * moves the box.
 */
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
        // The match is exact and case-sensitive; on failure `out` keeps its earlier value.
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
        .setting("sortingOrder", &SpriteRenderer::sortingOrder_, ranges::kOrder)
        .setting("maskInteraction", &SpriteRenderer::mask_)
        .setting("flipX", &SpriteRenderer::flipX_)
        .setting("flipY", &SpriteRenderer::flipY_)
        .setting("drawMode", &SpriteRenderer::drawMode_)
        .setting("size", &SpriteRenderer::size_, ranges::kWorldSize)
        .setting("pivot", &SpriteRenderer::pivot_, ranges::kFraction);
}

Vec2 SpriteRenderer::size() const {
    // A size of 0 by 0 from the settings counts as unset and gives way to the sprite's own; 2 by 0
    // is kept as it stands.
    if (explicitSize_ || size_.x != 0 || size_.y != 0) return size_;
    return {sprite_.worldWidth(), sprite_.worldHeight()};
}

void SpriteRenderer::setSize(Vec2 s) {
    // Lets a size of 0 by 0 set here hold.
    explicitSize_ = true;
    size_ = s;
}

Rect SpriteRenderer::bounds() const {
    Vec2 s = size();
    // Puts the pivot on the local origin: size 4 by 2 with pivot (0.5, 0.5) gives a box from (-2,
    // -1).
    return transform().worldBounds({-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y});
}

}  // namespace pw
