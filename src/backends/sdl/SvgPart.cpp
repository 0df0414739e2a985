/*
 * Cuts an SVG text into rectangles that rasterise on their own, and joins the results into one
 * surface. A large picture is divided along its longer side; each thread rewrites the root tag for
 * its strip, rasterises that text and stores the surface in its own slot, so no lock is needed.
 * The calling thread then copies the strips together and frees them. When cutting or any strip
 * fails, the result is null, and SvgCache::rasterise falls back to drawing the picture whole.
 */
#include "backends/sdl/SvgPart.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "backends/common/ParallelFor.h"

namespace pw {

namespace {

struct Box {
    float x = 0, y = 0, w = 0, h = 0;
};

// Where the root's start tag begins ("<svg") and ends (one past its '>'), skipping quoted
// attribute values; false without one.
bool rootTag(const std::string& svg, size_t& begin, size_t& end) {
    for (begin = svg.find("<svg"); begin != std::string::npos;
         begin = svg.find("<svg", begin + 1)) {
        // The character after "<svg" must end the name, so a longer element name starting with
        // those letters is passed over.
        const char next = begin + 4 < svg.size() ? svg[begin + 4] : '\0';
        if (next == '>' || next == ' ' || next == '\n' || next == '\t' || next == '\r') break;
    }
    if (begin == std::string::npos) return false;
    char quote = 0;
    for (end = begin + 4; end < svg.size(); ++end) {
        const char c = svg[end];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            ++end;
            return svg[end - 2] != '/';  // a root with nothing in it is no picture
        }
    }
    return false;
}

bool viewBox(const std::string& tag, Box& box) {
    // The leading \s keeps a name that merely ends in viewBox from matching; \1 demands the same
    // quote at both ends.
    static const std::regex attr(R"(\sviewBox\s*=\s*(["'])([^"']*)\1)");
    std::smatch m;
    if (!std::regex_search(tag, m, attr)) return false;
    std::string numbers = m[2].str();
    // Stream extraction splits on whitespace only, so "0,0,100,50" has to become "0 0 100 50"
    // first.
    for (char& c : numbers)
        if (c == ',') c = ' ';
    std::istringstream in(numbers);
    return bool(in >> box.x >> box.y >> box.w >> box.h) && box.w > 0 && box.h > 0;
}

std::string number(float v) {
    char text[32];
    // Nine significant digits are enough to bring a float back unchanged, so neighbouring strips
    // agree on their shared edge.
    std::snprintf(text, sizeof text, "%.9g", double(v));
    return text;
}

}  // namespace

std::optional<std::string> svgPart(const std::string& svg, int fullW, int fullH, int x, int y,
                                   int w, int h) {
    size_t begin = 0, end = 0;
    Box box;
    if (fullW <= 0 || fullH <= 0 || w <= 0 || h <= 0 || !rootTag(svg, begin, end) ||
        !viewBox(svg.substr(begin, end - begin), box))
        return std::nullopt;
    // The old attributes must go, since XML forbids the same attribute twice in a tag.
    static const std::regex sizing(
        R"(\s(width|height|viewBox|preserveAspectRatio)\s*=\s*("[^"]*"|'[^']*'))");
    const std::string inner = svg.substr(begin + 4, end - 1 - (begin + 4));
    // Picture units per pixel: a viewBox of 0 0 100 50 drawn at 2000 x 1000 gives 0.05 both ways,
    // so pixels 500 to 1000 across become x 25, width 25.
    const float sx = box.w / float(fullW), sy = box.h / float(fullH);
    const std::string tag = "<svg" + std::regex_replace(inner, sizing, "") + " width=\"" +
                            std::to_string(w) + "px\" height=\"" + std::to_string(h) +
                            "px\" viewBox=\"" + number(box.x + sx * float(x)) + " " +
                            number(box.y + sy * float(y)) + " " + number(sx * float(w)) + " " +
                            number(sy * float(h)) + "\" preserveAspectRatio=\"none\">";
    return svg.substr(0, begin) + tag + svg.substr(end);
}

SDL_Surface* rasteriseSvg(const std::string& bytes, int w, int h) {
    // The stream reads `bytes` in place, so they must outlive the load; the loaders leave closing
    // it to the caller.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* surface = w > 0 ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    return surface;
}

SDL_Surface* rasteriseInParts(const std::string& bytes, int w, int h, int partPixels) {
    const double area = double(w) * double(h);
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    // With 262144 pixels a part, 1024 x 1024 makes 4 strips, or 2 on two cores.
    const int parts = std::min(cores, int(std::ceil(area / partPixels)));
    if (parts < 2) return nullptr;
    const bool across = w >= h;
    const int length = across ? w : h;
    std::vector<SDL_Surface*> strips(size_t(parts), nullptr);
    // Each strip ends where the next begins, so rounding leaves no gap: 1000 in 3 parts starts at
    // 0, 333 and 666. The 64-bit product cannot overflow.
    auto from = [&](int i) { return int(int64_t(length) * i / parts); };
    parallelFor(strips.size(), [&](size_t i) {
        const int a = from(int(i)), b = from(int(i) + 1);
        const auto part =
            across ? svgPart(bytes, w, h, a, 0, b - a, h) : svgPart(bytes, w, h, 0, a, w, b - a);
        if (part) strips[i] = rasteriseSvg(*part, across ? b - a : w, across ? h : b - a);
    });
    SDL_Surface* whole = nullptr;
    if (std::all_of(strips.begin(), strips.end(), [](SDL_Surface* s) { return s; }))
        whole = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, strips[0]->format->format);
    // Runs even without `whole`, because the strips that did succeed still have to be freed.
    for (int i = 0; i < parts; ++i) {
        SDL_Surface* strip = strips[size_t(i)];
        if (whole) {
            const int x = across ? from(i) : 0, y = across ? 0 : from(i);
            // Clamped to both surfaces, so a strip of unexpected size cannot make the copy run
            // past either.
            const int rows = std::min(strip->h, h - y);
            const size_t bytesPerRow = size_t(std::min(strip->w, w - x)) * 4;
            for (int r = 0; r < rows; ++r)
                std::memcpy(static_cast<Uint8*>(whole->pixels) + size_t(y + r) * whole->pitch +
                                size_t(x) * 4,
                            static_cast<const Uint8*>(strip->pixels) + size_t(r) * strip->pitch,
                            bytesPerRow);
        }
        if (strip) SDL_FreeSurface(strip);
    }
    return whole;
}

}  // namespace pw
