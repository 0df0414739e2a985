// One rectangle of a picture as an SVG of its own, so that the parts of a big picture can be
// rasterised side by side on several threads: the root element's viewBox is cut to the part
// and its size set to the part's pixels. Only the root's start tag changes.
#pragma once

#include <optional>
#include <string>

namespace pw {

// The part of `svg` that covers pixels [x, x + w) x [y, y + h) of the whole picture drawn at
// `fullW` x `fullH` pixels (its viewBox stretched over them); nullopt when the root element
// or its viewBox cannot be read.
std::optional<std::string> svgPart(const std::string& svg, int fullW, int fullH, int x, int y,
                                   int w, int h);

}  // namespace pw
