/*
 * Copies the renderer's current output into an RGB surface and writes that as a PNG. The view
 * settings are saved first, reset for the read and restored on success and failure alike, so the
 * caller can go on drawing. whyNot is written only on failure.
 */
#include "backends/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

namespace pw {

namespace {

// The renderer's view settings, put aside for a full-output read and then put back.
struct ViewSettings {
    int logicalW = 0, logicalH = 0;
    SDL_Rect viewport{};
    float scaleX = 1, scaleY = 1;

    explicit ViewSettings(SDL_Renderer* r) {
        SDL_RenderGetLogicalSize(r, &logicalW, &logicalH);
        SDL_RenderGetViewport(r, &viewport);
        SDL_RenderGetScale(r, &scaleX, &scaleY);
    }
    static void reset(SDL_Renderer* r) {
        // A logical size makes SDL work out scale and viewport itself, so it is cleared before
        // those two are set.
        SDL_RenderSetLogicalSize(r, 0, 0);
        SDL_RenderSetScale(r, 1, 1);
        SDL_RenderSetViewport(r, nullptr);
    }
    void restore(SDL_Renderer* r) const {
        // Setting the logical size overwrites scale and viewport, so the saved values of both must
        // follow it. The viewport comes last because SDL measures it in units of the current
        // scale.
        if (logicalW > 0 && logicalH > 0) SDL_RenderSetLogicalSize(r, logicalW, logicalH);
        SDL_RenderSetScale(r, scaleX, scaleY);
        SDL_RenderSetViewport(r, &viewport);
    }
};

}  // namespace

bool saveScreenshot(SDL_Renderer* renderer, const std::string& file, std::string& whyNot) {
    const ViewSettings saved(renderer);
    ViewSettings::reset(renderer);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    // No alpha channel: what a window shows is opaque, whatever the framebuffer's alpha holds.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    bool ok = shot && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                                           shot->pitch) == 0;
    if (!ok) whyNot = std::string("cannot read the frame: ") + SDL_GetError();
    if (ok && IMG_SavePNG(shot, file.c_str()) != 0) {
        whyNot = "cannot write " + file + ": " + IMG_GetError();
        ok = false;
    }
    if (shot) SDL_FreeSurface(shot);
    saved.restore(renderer);
    return ok;
}

}  // namespace pw
