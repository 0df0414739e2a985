#include "backends/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "backends/common/ViewClip.h"

namespace pw {

namespace {

// Values outside 0 to 1 are clamped first, so the cast cannot wrap; 0.5 gives 128.
Uint8 byte(float channel) { return Uint8(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

// Texts wrap to their rectangle's width; none is wider than this many pixels.
constexpr int kMaxTextWidth = 1 << 14;

void tint(SDL_Texture* t, Color c) {
    SDL_SetTextureColorMod(t, byte(c.r), byte(c.g), byte(c.b));
    SDL_SetTextureAlphaMod(t, byte(c.a));
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::string assetsDir, Logger log,
                         std::string fontPath)
    : renderer_(renderer),
      log_(log),
      sprites_(renderer, std::move(assetsDir), log),
      texts_(renderer, std::move(fontPath), log),
      masks_(renderer) {}

void SdlRenderer::draw(const DrawList& list, const PixelRect& view) {
    // Viewport and clip from earlier drawing are dropped so that black reaches the whole output,
    // including the bars outside the view.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    viewW_ = view.w, viewH_ = view.h;
    if (!view.empty()) {
        const SDL_Rect v{view.x, view.y, view.w, view.h};
        SDL_RenderSetViewport(renderer_, &v);
        // Without blending, the clear colour replaces the black outright.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, byte(list.clear.r), byte(list.clear.g),
                               byte(list.clear.b), 255);
        SDL_RenderFillRect(renderer_, nullptr);
        prepareSprites(list, view);
        // Lets drawSprite work out an item's index from its address. The list belongs to the
        // caller, so the pointer is dropped right after the dispatch.
        list_ = &list;
        dispatch(list, view.w, view.h);
        list_ = nullptr;
    }
    // Runs for an empty view too, so the caches see the end of each frame.
    sprites_.endFrame();
    texts_.endFrame();
}

// Reads every picture first seen in this list, tells which items cannot be seen, and has
// each picture rasterised at the size the list draws it.
void SdlRenderer::prepareSprites(const DrawList& list, const PixelRect& view) {
    seen_.clear();
    for (const DrawItem& item : list.items) {
        if (item.kind != DrawItem::Kind::Sprite) continue;
        if (item.sprite) seen_.push_back(item.sprite);
        if (item.mask != MaskMode::None && item.maskSprite) seen_.push_back(item.maskSprite);
    }
    sprites_.load(seen_);
    occlusion_.find(
        list, view.w, view.h, [this](const SpriteAsset& a) { return sprites_.opaque(a); },
        [this](const SpriteAsset& a) { return sprites_.plainColour(a) != nullptr; });
    wants_.clear();
    for (size_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        if (item.kind != DrawItem::Kind::Sprite || item.color.a <= 0) continue;
        const bool now = !occlusion_.hidden(i), soon = occlusion_.soon(i);
        wants_.push_back(
            {item.sprite, std::fabs(item.quad.size.x), std::fabs(item.quad.size.y), now, soon});
        if (item.mask != MaskMode::None)
            wants_.push_back({item.maskSprite, std::fabs(item.maskQuad.size.x),
                              std::fabs(item.maskQuad.size.y), now, soon});
    }
    sprites_.prepare(wants_);
}

// Composites items first up to, but not including, end through one mask. Mask picture, quad and
// mode are taken from the first item and applied to the whole group.
void SdlRenderer::drawMaskedGroup(const DrawList& list, size_t first, size_t end,
                                  const PixelRect& region) {
    const DrawItem& head = list.items[first];
    auto drawLayer = [&] {
        for (size_t i = first; i < end; ++i) drawItem(list.items[i]);
    };
    auto drawMask = [&] {
        // This item lives outside the list, so the hidden test in drawSprite does not apply to it.
        DrawItem mask;
        mask.sprite = head.maskSprite;
        mask.quad = head.maskQuad;
        drawSprite(mask);
    };
    masks_.composite(viewW_, viewH_, region, head.mask, drawLayer, drawMask);
}

void SdlRenderer::drawSprite(const DrawItem& item) {
    const float fill = std::clamp(item.fill, 0.0f, 1.0f);
    if (!item.sprite || !(fill > 0)) return;  // a NaN fill shows nothing
    if (list_ && &item >= list_->items.data() &&
        &item < list_->items.data() + list_->items.size() &&
        occlusion_.hidden(size_t(&item - list_->items.data())))
        return;
    if (const Color* plain = sprites_.plainColour(*item.sprite)) {
        drawPlain(item, *plain);
        return;
    }
    const Quad& q = item.quad;
    // A negative size is a mirrored picture.
    const float w = std::fabs(q.size.x), h = std::fabs(q.size.y);
    const bool flipX = q.flipX != (q.size.x < 0), flipY = q.flipY != (q.size.y < 0);
    SDL_Texture* texture = sprites_.texture(*item.sprite, w, h);
    if (!texture) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // Filling shows the picture's left part at its place: crop the source, shrink the quad
    // from the right, and keep the left edge where it was (the right one when mirrored).
    const int srcW = clampToInt(std::round(float(tw) * fill), 1, tw);
    const float drawnW = w * float(srcW) / float(tw);
    const float shift = (drawnW - w) / 2 * (flipX ? -1.0f : 1.0f);
    const float rad = q.rotation * kDeg2Rad;
    Quad part{{q.center.x + shift * std::cos(rad), q.center.y + shift * std::sin(rad)},
              {drawnW, h},
              q.rotation,
              flipX,
              flipY};
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    tint(texture, item.color);
    copy(texture, part, {0, 0, double(srcW), double(th)}, flip, true);
}

// Copies what the view shows of `part` of a texture over the quad `q`: SDL's software
// renderer makes a surface the size of a turned or scaled copy's whole destination, so a copy
// far larger than the view is cut to it first.
void SdlRenderer::copy(SDL_Texture* texture, Quad q, PicturePart part, int flip, bool turns) {
    if (!cutToView(q, part, viewW_, viewH_, true)) return;
    const SDL_Rect src{int(std::lround(part.x)), int(std::lround(part.y)), int(std::lround(part.w)),
                       int(std::lround(part.h))};
    const SDL_FRect dst{q.center.x - q.size.x / 2, float(viewH_) - q.center.y - q.size.y / 2,
                        q.size.x, q.size.y};
    // SDL turns clockwise on a y-down screen; our angles turn counterclockwise with y up.
    if (turns)
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, -double(q.rotation), nullptr,
                          SDL_RendererFlip(flip));
    else
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
}

void SdlRenderer::drawText(const DrawItem& item) {
    const Quad& q = item.quad;
    const float w = std::fabs(q.size.x);
    const TextCache::Rendered t = texts_.text(
        item.text, item.fontSize, clampToInt(std::round(w), 0, kMaxTextWidth), item.align);
    if (!t.texture) return;
    const float left = q.center.x - w / 2;
    float x = q.center.x - float(t.w) / 2;
    if (item.align == HAlign::Left) x = left;
    if (item.align == HAlign::Right) x = left + w - float(t.w);
    tint(t.texture, item.color);
    copy(t.texture, Quad{{x + float(t.w) / 2, q.center.y}, {float(t.w), float(t.h)}},
         {0, 0, double(t.w), double(t.h)}, SDL_FLIP_NONE, false);
}

void SdlRenderer::drawFill(const DrawItem& item) { fillQuad(item.quad, item.color); }

// A picture of one plain colour is a fill of that colour, tinted; filling shows its left part
// as for any picture (the right part when mirrored).
void SdlRenderer::drawPlain(const DrawItem& item, Color colour) {
    const float fill = std::clamp(item.fill, 0.0f, 1.0f);
    Quad q = item.quad;
    const bool flipX = q.flipX != (q.size.x < 0);
    const float w = std::fabs(q.size.x);
    // With w 100 and fill 0.4 the centre moves 30 to the left, or 30 to the right when mirrored.
    const float shift = (w * fill - w) / 2 * (flipX ? -1.0f : 1.0f);
    const float rad = q.rotation * kDeg2Rad;
    q.center = {q.center.x + shift * std::cos(rad), q.center.y + shift * std::sin(rad)};
    // The size is positive from here on; mirroring has already been accounted for in the shift.
    q.size.x = w * fill;
    const Color& t = item.color;
    fillQuad(q, {colour.r * t.r, colour.g * t.g, colour.b * t.b, colour.a * t.a});
}

void SdlRenderer::fillQuad(Quad q, Color c) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    // Cut to the view like a picture (one of no particular size): SDL turns the corners into
    // ints, which a quad far past the screen overflows.
    q.size = {std::fabs(q.size.x), std::fabs(q.size.y)};
    PicturePart whole{0, 0, 1, 1};
    if (!cutToView(q, whole, viewW_, viewH_, false)) return;
    const float w = q.size.x, h = q.size.y;
    const float cy = float(viewH_) - q.center.y;
    if (q.rotation == 0) {
        const SDL_FRect r{q.center.x - w / 2, cy - h / 2, w, h};
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    const float rad = -q.rotation * kDeg2Rad;  // y down: counterclockwise is negative
    const float cs = std::cos(rad), sn = std::sin(rad);
    const SDL_Color col{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    SDL_Vertex v[4];
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i) {
        const float lx = corners[i][0] * w / 2, ly = corners[i][1] * h / 2;
        v[i] = {{q.center.x + lx * cs - ly * sn, cy + lx * sn + ly * cs}, col, {0, 0}};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

}  // namespace pw
