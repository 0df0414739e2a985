// The picture size of an SVG file, read from its root element without rendering it: sprites
// need their size (100 pixels make one world unit) long before anything is drawn.
#pragma once

#include <string>

namespace pw {

struct SvgSize {
    float width = 0;
    float height = 0;
};

// Reads the root <svg> element's width and height (pixels, or absolute CSS units converted
// at 96 per inch). A size that is missing or relative (percent, em) comes from the viewBox,
// keeping the other side's aspect ratio when only one side is given. False with `err` set
// when the text has no <svg> root or no usable size.
bool readSvgSize(const std::string& text, SvgSize& out, std::string& err);

}  // namespace pw
