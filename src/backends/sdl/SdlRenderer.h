// Draws the engine's draw list with an SDL_Renderer: sprites from SVG, texts, plain fills and
// masked groups, into the letterboxed view. It needs no window of its own, so tests drive it
// on an offscreen renderer and read the pixels back.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backends/common/DrawDispatch.h"
#include "backends/common/Letterbox.h"
#include "backends/common/Occlusion.h"
#include "backends/common/ViewClip.h"
#include "backends/sdl/MaskCompositor.h"
#include "backends/sdl/SvgCache.h"
#include "backends/sdl/TextCache.h"
#include "engine/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace pw {

class SdlRenderer : public DrawDispatch {
public:
    using Logger = std::function<void(const std::string&)>;

    // `assetsDir`: the folder the sprites' paths are relative to.
    SdlRenderer(SDL_Renderer* renderer, std::string assetsDir, Logger log,
                std::string fontPath = TextCache::kDefaultFont);

    // Clears the whole output to black (the letterbox bars) and draws `list` into `view`
    // (output pixels, y down). Does not present: the caller may read the frame back first.
    // What cannot be seen is not drawn, and every picture the frame shows is rasterised
    // before the first is drawn.
    void draw(const DrawList& list, const PixelRect& view);

    SvgCache& sprites() { return sprites_; }
    TextCache& texts() { return texts_; }
    bool masksOnGpu() const { return masks_.onGpu(); }
    // Whether item `index` of the last list drawn was left out as not to be seen.
    bool skipped(size_t index) const { return occlusion_.hidden(index); }

private:
    void drawMaskedGroup(const DrawList& list, size_t first, size_t end,
                         const PixelRect& region) override;
    void drawSprite(const DrawItem& item) override;
    void drawText(const DrawItem& item) override;
    void drawFill(const DrawItem& item) override;
    void prepareSprites(const DrawList& list, const PixelRect& view);
    void fillQuad(Quad q, Color c);
    void copy(SDL_Texture* texture, Quad q, PicturePart part, int flip, bool turns);
    void drawPlain(const DrawItem& item, Color colour);

    SDL_Renderer* renderer_;
    Logger log_;
    SvgCache sprites_;
    TextCache texts_;
    MaskCompositor masks_;
    Occlusion occlusion_;
    const DrawList* list_ = nullptr;  // while drawing it
    std::vector<const SpriteAsset*> seen_;
    std::vector<SvgCache::Want> wants_;
    int viewW_ = 0, viewH_ = 0;
};

}  // namespace pw
