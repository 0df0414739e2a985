// An SDL renderer on an offscreen window for drawing tests: no display needed, and pixels
// are read back in the game's screen coordinates (origin lower left, y up).
#pragma once

#include <SDL2/SDL.h>

#include <string>

namespace pw::testing {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

class OffscreenCanvas {
public:
    // `driver`: an SDL render driver name, "software" or "opengl".
    OffscreenCanvas(const std::string& driver, int w, int h) : w_(w), h_(h) {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            fail("SDL_Init");
            return;
        }
        window_ = SDL_CreateWindow("test", 0, 0, w, h, SDL_WINDOW_HIDDEN);
        if (!window_) {
            fail("window");
            return;
        }
        for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
            SDL_RendererInfo info;
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && driver == info.name)
                renderer_ = SDL_CreateRenderer(window_, i, 0);
        }
        if (!renderer_) fail("renderer " + driver);
    }
    ~OffscreenCanvas() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return w_; }
    int height() const { return h_; }

    // The pixel whose lower left corner is (x, y) in screen coordinates (y up).
    Rgba at(int x, int y) const { return atOutput(x, h_ - 1 - y); }

    // The pixel at (x, y) of the output, y down.
    Rgba atOutput(int x, int y) const {
        SDL_RenderSetViewport(renderer_, nullptr);  // reads are relative to the viewport
        const SDL_Rect r{x, y, 1, 1};
        Uint32 p = 0;
        SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        return {int(p >> 16 & 0xff), int(p >> 8 & 0xff), int(p & 0xff), int(p >> 24)};
    }

private:
    void fail(const std::string& what) { error_ = what + ": " + SDL_GetError(); }

    int w_, h_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string error_;
};

}  // namespace pw::testing
