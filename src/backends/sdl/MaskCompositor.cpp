/*
 * Builds masked sprites offscreen and copies only their region to the window. composite() draws
 * the layer and then the mask into view-sized textures, multiplies the first by the second on the
 * GPU or in memory, and copies the outcome. The constructor picks the path once for the object's
 * lifetime. The drawing order matters, because the CPU path reads the mask while it is still the
 * render target. Textures are reused until the view size changes.
 */
#include "backends/sdl/MaskCompositor.h"

#include <SDL.h>

namespace pw {

namespace {

// The source's own colour and alpha are weighted by zero, so the target is just scaled by
// `factor`. Colour and alpha shrink together and stay premultiplied: alpha 0.8 and red 0.4 under a
// mask alpha of 0.5 become 0.4 and 0.2.
SDL_BlendMode multiplyByAlpha(SDL_BlendFactor factor) {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, factor, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, factor, SDL_BLENDOPERATION_ADD);
}

// Lays premultiplied colour over the frame.
SDL_BlendMode premultipliedOver() {
    // The source factor is one because the colour already carries its alpha; multiplying again
    // would darken soft edges.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode keepMode(MaskMode mode) {
    return multiplyByAlpha(mode == MaskMode::Outside ? SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA
                                                     : SDL_BLENDFACTOR_SRC_ALPHA);
}

SDL_Rect toSdl(const PixelRect& r) { return {r.x, r.y, r.w, r.h}; }

uint32_t channel(uint32_t argb, int shift) { return (argb >> shift) & 0xffu; }

}  // namespace

MaskCompositor::MaskCompositor(SDL_Renderer* renderer) : renderer_(renderer) {
    // Probe once whether this renderer blends with the factors the GPU path needs.
    SDL_Texture* probe =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1, 1);
    // A probe texture that cannot be made also selects the CPU path.
    gpu_ = probe && SDL_SetTextureBlendMode(probe, keepMode(MaskMode::Inside)) == 0 &&
           SDL_SetTextureBlendMode(probe, premultipliedOver()) == 0;
    if (probe) SDL_DestroyTexture(probe);
}

MaskCompositor::~MaskCompositor() { release(); }

void MaskCompositor::release() {
    for (SDL_Texture* t : {layer_, mask_, result_})
        if (t) SDL_DestroyTexture(t);
    // Nulled so that a second release does nothing and ensureTargets sees that there is no set.
    layer_ = mask_ = result_ = nullptr;
    w_ = h_ = 0;
}

bool MaskCompositor::ensureTargets(int w, int h) {
    if (layer_ && w == w_ && h == h_) return true;
    release();
    layer_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    mask_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!gpu_)
        result_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STREAMING, w, h);
    // All or nothing: a partial set is dropped, so a non-null layer_ later proves the others exist
    // too.
    if (!layer_ || !mask_ || (!gpu_ && !result_)) {
        release();
        return false;
    }
    w_ = w, h_ = h;
    // The mode goes on the texture that reaches the window: layer_ holds premultiplied colour,
    // result_ straight alpha, which needs the ordinary blend.
    SDL_SetTextureBlendMode(result_ ? result_ : layer_,
                            gpu_ ? premultipliedOver() : SDL_BLENDMODE_BLEND);
    return true;
}

bool MaskCompositor::clearAndDraw(SDL_Texture* target, const std::function<void()>& draw) {
    if (SDL_SetRenderTarget(renderer_, target) != 0) return false;
    // Zero alpha matters for both targets: untouched layer pixels stay invisible, and untouched
    // mask pixels count as outside the shape.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    draw();
    return true;
}

bool MaskCompositor::composite(int viewW, int viewH, const PixelRect& region, MaskMode mode,
                               const std::function<void()>& drawLayer,
                               const std::function<void()>& drawMask) {
    if (region.empty() || !ensureTargets(viewW, viewH)) return false;
    bool ok = clearAndDraw(layer_, drawLayer) && clearAndDraw(mask_, drawMask);
    ok = ok && (gpu_ ? combineOnGpu(region, mode) : combineOnCpu(region, mode));
    // Back to the window: SDL restores the viewport and clip it had before the layers.
    SDL_SetRenderTarget(renderer_, nullptr);
    if (!ok) return false;
    const SDL_Rect r = toSdl(region);
    return SDL_RenderCopy(renderer_, gpu_ ? layer_ : result_, &r, &r) == 0;
}

bool MaskCompositor::combineOnGpu(const PixelRect& region, MaskMode mode) {
    const SDL_Rect r = toSdl(region);
    // Set on each call because the mode can differ between groups. Copying the mask onto layer_
    // then scales the layer in place.
    SDL_SetTextureBlendMode(mask_, keepMode(mode));
    return SDL_SetRenderTarget(renderer_, layer_) == 0 &&
           SDL_RenderCopy(renderer_, mask_, &r, &r) == 0;
}

bool MaskCompositor::combineOnCpu(const PixelRect& region, MaskMode mode) {
    const SDL_Rect r = toSdl(region);
    const size_t count = size_t(r.w) * size_t(r.h);
    layerPixels_.resize(count);
    maskPixels_.resize(count);
    const int pitch = r.w * 4;
    // The mask is still the current target.
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, maskPixels_.data(), pitch))
        return false;
    if (SDL_SetRenderTarget(renderer_, layer_) ||
        SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, layerPixels_.data(), pitch))
        return false;
    for (int y = 0; y < r.h; ++y)
        combineRow(layerPixels_.data() + size_t(y) * r.w, maskPixels_.data() + size_t(y) * r.w, r.w,
                   mode);
    // Only the region is uploaded and the rest of result_ may hold older pixels, so composite()
    // copies this same rectangle.
    return SDL_UpdateTexture(result_, &r, layerPixels_.data(), pitch) == 0;
}

void MaskCompositor::combineRow(uint32_t* layer, const uint32_t* mask, int count, MaskMode mode) {
    for (int i = 0; i < count; ++i) {
        const uint32_t a = channel(layer[i], 24);
        uint32_t m = channel(mask[i], 24);
        if (mode == MaskMode::Outside) m = 255 - m;
        // Adding 127 rounds to nearest: 200 * 127 / 255 is 99.6 and gives 100, not 99.
        const uint32_t outA = (a * m + 127) / 255;
        // Also keeps a zero alpha from reaching the division below.
        if (a == 0 || outA == 0) {
            layer[i] = 0;
            continue;
        }
        // Undo the premultiplication: colour / alpha, rounded, capped at full.
        auto straight = [&](int shift) {
            // Divides by the layer's old alpha, not outA, since the mask changes coverage and not
            // colour: 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. Without the cap, a larger
            // value would spill into the next channel.
            return std::min<uint32_t>(255, (channel(layer[i], shift) * 255 + a / 2) / a);
        };
        layer[i] = outA << 24 | straight(16) << 16 | straight(8) << 8 | straight(0);
    }
}

}  // namespace pw
