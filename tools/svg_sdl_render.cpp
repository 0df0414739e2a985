// Loads SVG files through SDL2_image, the way the game does, and saves each as PNG. A sprite
// that rsvg-convert draws well can still come out flat or broken in SDL2_image's smaller SVG
// parser, so this is the check that matters for the desktop build.
//
// Usage: svg_sdl_render OUT_DIR FILE.svg...
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <string>

namespace {

std::string pngNameFor(const std::string& outDir, const std::string& svgPath) {
    const auto slash = svgPath.find_last_of('/');
    std::string base = slash == std::string::npos ? svgPath : svgPath.substr(slash + 1);
    base = base.substr(0, base.size() - 4);
    return outDir + "/" + base + ".png";
}

bool renderOne(const std::string& outDir, const char* svgPath) {
    SDL_Surface* surface = IMG_Load(svgPath);
    if (surface == nullptr) {
        std::fprintf(stderr, "FAILED %s: %s\n", svgPath, IMG_GetError());
        return false;
    }
    std::printf("sdl %-40s %4d x %4d\n", svgPath, surface->w, surface->h);
    const bool saved = IMG_SavePNG(surface, pngNameFor(outDir, svgPath).c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT_DIR FILE.svg...\n", argv[0]);
        return 2;
    }
    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        failures += renderOne(argv[1], argv[i]) ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}
