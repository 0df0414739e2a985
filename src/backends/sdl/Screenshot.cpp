#include "backends/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/WriteFile.h"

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

// SDL's PNG writer reports only what the encoder saw, not whether the file took the bytes
// (a full disk, /dev/full: it returns success with nothing written). So the PNG is made in
// memory and written by us, every write checked.
Sint64 memSize(SDL_RWops*) { return -1; }
Sint64 memSeek(SDL_RWops*, Sint64, int) { return -1; }
size_t memRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
size_t memWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::string*>(rw->hidden.unknown.data1);
    out->append(static_cast<const char*>(data), size * count);
    return count;
}
int memClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

bool encodePng(SDL_Surface* shot, std::string& png, std::string& whyNot) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return whyNot = std::string("cannot encode the frame: ") + SDL_GetError(), false;
    rw->size = memSize;
    rw->seek = memSeek;
    rw->read = memRead;
    rw->write = memWrite;
    rw->close = memClose;
    rw->hidden.unknown.data1 = &png;
    if (IMG_SavePNG_RW(shot, rw, 1) != 0)
        return whyNot = std::string("cannot encode the frame: ") + IMG_GetError(), false;
    return true;
}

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
    std::string png;
    if (ok) ok = encodePng(shot, png, whyNot);
    if (ok && !writeOutputFile(file, png, whyNot)) {
        whyNot = "cannot write the screenshot: " + whyNot;
        ok = false;
    }
    if (shot) SDL_FreeSurface(shot);
    saved.restore(renderer);
    return ok;
}

}  // namespace pw
