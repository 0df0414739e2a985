/*
 * Checks the cutting of a rectangle out of an SVG text, done by rewriting the root element and
 * leaving the drawing inside alone. Parts are rasterised and compared pixel by pixel with the same
 * rectangle of the whole picture; other tests compare the rewritten text itself and feed in texts
 * that cannot be cut.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "backends/sdl/SvgPart.h"

namespace pw {
namespace {

// Four coloured quarters, with a shape across the middle that every part has a piece of.
const std::string kQuarters =
    R"(<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" width="400px" height="200px" viewBox="100 50 400 200" preserveAspectRatio="xMidYMid">
<rect x="100" y="50" width="200" height="100" fill="#ff0000"/>
<rect x="300" y="50" width="200" height="100" fill="#00ff00"/>
<rect x="100" y="150" width="200" height="100" fill="#0000ff"/>
<rect x="300" y="150" width="200" height="100" fill="#ffffff"/>
<circle cx="300" cy="150" r="37" fill="#123456"/>
</svg>)";

// SDL_RWFromConstMem reads the string's own memory, so svg must live until the stream is closed.
// The loader leaves the stream open, hence the close here. The caller frees the surface, which is
// null if loading failed.
SDL_Surface* rasterise(const std::string& svg, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}

// Reads four bytes a pixel and does not check bounds. Rows are found by pitch, since they may be
// padded. The channel order does not matter as long as both compared surfaces share it.
uint32_t pixel(SDL_Surface* s, int x, int y) {
    uint32_t p = 0;
    std::memcpy(&p, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
    return p;
}

TEST(SvgPart, EachPartRastersLikeItsRectangleOfTheWhole) {
    struct Case {
        int x, y, w, h;
    };
    // The view box starts at 100,50 and is as large as the picture, so one unit is one pixel and
    // the circle's centre lies at pixel 200,100. The parts are a quarter, pieces across one or
    // both colour borders, and one with odd numbers that lines up with nothing.
    const Case cases[] = {{0, 0, 200, 100},
                          {150, 0, 100, 100},
                          {200, 100, 200, 100},
                          {0, 50, 400, 100},
                          {133, 77, 101, 59}};
    SDL_Surface* whole = rasterise(kQuarters, 400, 200);
    ASSERT_NE(whole, nullptr);
    ASSERT_EQ(whole->w, 400);
    for (const Case& c : cases) {
        const auto part = svgPart(kQuarters, 400, 200, c.x, c.y, c.w, c.h);
        ASSERT_TRUE(part) << c.x << "," << c.y;
        SDL_Surface* s = rasterise(*part, c.w, c.h);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->w, c.w);
        EXPECT_EQ(s->h, c.h);
        int worst = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const uint32_t a = pixel(s, x, y), b = pixel(whole, c.x + x, c.y + y);
                // Each of the four channels is compared by itself, and the largest difference in
                // the part is kept.
                for (int shift = 0; shift < 32; shift += 8)
                    worst =
                        std::max(worst, std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff)));
            }
        // Only the circle's rim may round a little differently.
        EXPECT_LE(worst, 3) << c.x << "," << c.y;
        SDL_FreeSurface(s);
    }
    SDL_FreeSurface(whole);
}

TEST(SvgPart, TextsWithoutARootOrAViewBoxCannotBeCut) {
    // In turn: no markup at all, no view box, a view box of zero width, a root that closes itself
    // and so has no content, and a root whose name merely begins with svg.
    const char* cases[] = {
        "not a picture",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect/></svg>)",
        R"(<svg viewBox="0 0 0 10"><rect/></svg>)",
        R"(<svg viewBox="0 0 10 10"/>)",
        R"(<svgx viewBox="0 0 10 10"></svgx>)",
    };
    for (const char* text : cases) EXPECT_FALSE(svgPart(text, 10, 10, 0, 0, 5, 5)) << text;
}

TEST(SvgPart, OnlyTheRootsSizeChanges) {
    // The > inside the quoted id must not be taken for the end of the root tag, and a view box
    // with commas must be read as well. Cutting the right half of 20 x 10 moves the view box to 10
    // 0 10 10, while the inner rect, which has a width of its own, stays as it is.
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" id="a>b" width="20" height="10" viewBox="0,0,20,10"><rect width="5" height="5"/></svg>)";
    const auto part = svgPart(svg, 20, 10, 10, 0, 10, 10);
    ASSERT_TRUE(part);
    EXPECT_EQ(
        *part,
        R"(<svg xmlns="http://www.w3.org/2000/svg" id="a>b" width="10px" height="10px" viewBox="10 0 10 10" preserveAspectRatio="none"><rect width="5" height="5"/></svg>)");
}

}  // namespace
}  // namespace pw
