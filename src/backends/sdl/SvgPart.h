// One rectangle of a picture as an SVG of its own, so that the parts of a big picture can be
// rasterised side by side on several threads: the root element's viewBox is cut to the part
// and its size set to the part's pixels. Only the root's start tag changes. SDL2_image's SVG
// rasteriser may run on several threads at once.
#pragma once

#include <optional>
#include <string>

struct SDL_Surface;

namespace pw {

// The part of `svg` that covers pixels [x, x + w) x [y, y + h) of the whole picture drawn at
// `fullW` x `fullH` pixels (its viewBox stretched over them); nullopt when the root element
// or its viewBox cannot be read.
std::optional<std::string> svgPart(const std::string& svg, int fullW, int fullH, int x, int y,
                                   int w, int h);

// The picture rasterised at `w` x `h` pixels (or its own size with `w` 0); nullptr on error.
SDL_Surface* rasteriseSvg(const std::string& bytes, int w, int h);

// A big picture rasterised in strips side by side (across its longer side) of about
// `partPixels` each, one thread a strip, put together into one surface; nullptr when it is too
// small to be worth it or cannot be cut.
SDL_Surface* rasteriseInParts(const std::string& bytes, int w, int h, int partPixels);

}  // namespace pw
