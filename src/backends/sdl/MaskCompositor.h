// Sprites seen only inside (or only outside) a mask sprite's shape. The masked sprites are
// drawn into a transparent layer, the mask into a second one, the layer's alpha is multiplied
// by the mask's alpha (or by one minus it), and the result is laid over the frame.
//
// Renderers with custom blend modes (OpenGL) do the multiply on the GPU. The software renderer
// has none, so there the two layers are read back and combined on the CPU; that is cheap
// because its textures already live in memory, and only the masked region is touched.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "backends/common/Letterbox.h"
#include "engine/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace pw {

class MaskCompositor {
public:
    explicit MaskCompositor(SDL_Renderer* renderer);
    ~MaskCompositor();
    MaskCompositor(const MaskCompositor&) = delete;
    MaskCompositor& operator=(const MaskCompositor&) = delete;

    // `region`: the part of the view (view pixels, y down) the masked sprites can reach.
    // `drawLayer` and `drawMask` draw in view pixels into whatever target is current.
    // Returns false (nothing drawn) when the layers cannot be made.
    bool composite(int viewW, int viewH, const PixelRect& region, MaskMode mode,
                   const std::function<void()>& drawLayer, const std::function<void()>& drawMask);

    bool onGpu() const { return gpu_; }

    // The CPU combination of one pixel row, in ARGB8888: `layer` holds premultiplied colour
    // (what drawing over transparent black leaves), the result straight alpha.
    static void combineRow(uint32_t* layer, const uint32_t* mask, int count, MaskMode mode);

private:
    bool ensureTargets(int w, int h);
    void release();
    bool clearAndDraw(SDL_Texture* target, const std::function<void()>& draw);
    bool combineOnGpu(const PixelRect& region, MaskMode mode);
    bool combineOnCpu(const PixelRect& region, MaskMode mode);

    SDL_Renderer* renderer_;
    bool gpu_ = false;
    int w_ = 0, h_ = 0;
    SDL_Texture* layer_ = nullptr;
    SDL_Texture* mask_ = nullptr;
    SDL_Texture* result_ = nullptr;  // CPU path only: the combined pixels, uploaded
    std::vector<uint32_t> layerPixels_, maskPixels_;
};

}  // namespace pw
