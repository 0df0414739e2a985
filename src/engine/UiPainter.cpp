/*
 * Appends one draw item to the caller's list for each visible image or text, in the order the
 * parts arrive, so later parts land on top. Each part passes the visibility checks, is sized in
 * the element's own units, and then goes through quadOf, which turns it into a screen quad. The
 * shake shift is added after that because it is already in screen pixels. Nothing is kept between
 * calls.
 */
#include "engine/UiPainter.h"

#include <cmath>

#include "engine/Engine.h"

namespace pw {

namespace {

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The largest rectangle of the sprite's proportions centred in `r`.
Rect fitAspect(Rect r, const SpriteAsset& s) {
    // Without a usable size on both sides the rectangle comes back unchanged, which also keeps the
    // divisions below away from zero.
    if (s.width <= 0 || s.height <= 0 || r.w <= 0 || r.h <= 0) return r;
    float aspect = s.width / s.height;
    // A square sprite in a 200 by 100 rectangle: 2 > 1, so the height stays, the width becomes 100
    // and x moves in by 50.
    if (r.w / r.h > aspect) {
        float w = r.h * aspect;
        return {r.x + (r.w - w) / 2, r.y, w, r.h};
    }
    float h = r.w / aspect;
    return {r.x, r.y + (r.h - h) / 2, r.w, h};
}

// `local` is a rectangle in the element's own units.
Quad quadOf(const RectTransform& rt, Rect local) {
    Transform& t = rt.transform();
    Vec3 s = t.lossyScale();
    Quad q;
    q.center = rt.screenPoint(local.center());
    // A negative scale mirrors the element: the size stays positive and the sign goes into the
    // flip flags.
    q.size = {std::abs(local.w * s.x), std::abs(local.h * s.y)};
    q.rotation = t.worldRotation();
    q.flipX = s.x < 0;
    q.flipY = s.y < 0;
    return q;
}

}  // namespace

void UiPainter::paint(const std::vector<Painted>& parts, bool shakes, DrawList& out) {
    for (const Painted& p : parts) {
        RectTransform* rt = p.rt.get();
        // The list can outlive the layout it came from, so an element may be gone or inactive by
        // now.
        if (!rt || !rt->gameObject().activeInHierarchy()) continue;
        Vec2 shift = shakes ? shiftOf(*rt) : Vec2{};
        if (Image* img = p.image.get(); img && img->isActiveAndEnabled())
            image(*rt, p.rect, *img, p.button.get(), shift, out);
        if (Text* txt = p.text.get(); txt && txt->isActiveAndEnabled())
            text(*rt, p.rect, *txt, shift, out);
    }
}

Vec2 UiPainter::shiftOf(const RectTransform& rt) {
    // A button that is not shaking does not end the walk, so a shaking one further up still
    // counts. The first one found decides; shifts of nested buttons are not added up.
    for (const GameObject* o = &rt.gameObject(); o; o = o->parent()) {
        const Button* b = o->getComponent<Button>();
        if (!b || !b->shaking()) continue;
        // Reference pixels to screen pixels, as the canvas scales with the screen's height.
        float perReference = float(Engine::current().screenHeight()) / 1080.0f;
        return {b->shakeOffset() * perReference, 0};
    }
    return {};
}

void UiPainter::image(RectTransform& rt, Rect r, const Image& img, const Button* b, Vec2 shift,
                      DrawList& out) {
    Color color = img.color();
    if (b) color = times(color, b->tint());
    Sprite sprite = img.sprite();
    if (color.a <= 0 || (!sprite.empty() && !sprite.drawable())) return;
    if (img.preserveAspect() && !sprite.empty()) r = fitAspect(r, *sprite.asset());
    DrawItem it;
    it.color = color;
    bool filled = img.imageType() == ImageType::Filled;
    if (sprite.empty()) {
        // A plain panel: the fill is a narrower quad, left edge fixed.
        it.kind = DrawItem::Kind::Fill;
        // Cut before quadOf, so the centre moves with the width: 200 wide at a fill of 0.25 leaves
        // 50, starting at the same x.
        if (filled) r.w *= img.fillAmount();
    } else {
        it.kind = DrawItem::Kind::Sprite;
        it.sprite = sprite.asset();
        if (filled) it.fill = img.fillAmount();
    }
    // A panel with a fill of 0 ends here, while a sprite keeps its full quad and carries the fill
    // in the item.
    if (r.w <= 0 || r.h <= 0) return;
    it.quad = quadOf(rt, r);
    it.quad.center = it.quad.center + shift;
    out.items.push_back(std::move(it));
}

void UiPainter::text(RectTransform& rt, Rect r, const Text& txt, Vec2 shift, DrawList& out) {
    if (txt.text().empty() || txt.color().a <= 0) return;
    DrawItem it;
    it.kind = DrawItem::Kind::Text;
    it.quad = quadOf(rt, r);
    it.quad.center = it.quad.center + shift;
    it.quad.rotation = 0;  // texts are drawn upright
    it.quad.flipX = it.quad.flipY = false;
    it.text = out.textOf(txt.text());
    it.fontSize = txt.fontSize() * std::abs(rt.transform().lossyScale().y);
    it.color = txt.color();
    switch (txt.alignment()) {
        case TextAlign::Left:
            it.align = HAlign::Left;
            break;
        case TextAlign::Center:
            it.align = HAlign::Center;
            break;
        case TextAlign::Right:
            it.align = HAlign::Right;
            break;
    }
    out.items.push_back(std::move(it));
}

}  // namespace pw
