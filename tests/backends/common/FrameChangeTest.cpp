// A frame is left undrawn only when it would show exactly what the screen holds: any change
// to what is drawn, where, how or into which view makes it new, and so does a screen that lost
// its picture.
#include <gtest/gtest.h>

#include <functional>

#include "backends/common/FrameChange.h"

namespace pw {
namespace {

// Two pictures alike in size and flag, so the case that swaps one for the other changes only which
// picture is drawn.
const SpriteAsset kPicture{"a.svg", 100, 100, true};
const SpriteAsset kOther{"b.svg", 100, 100, true};
const PixelRect kView{0, 0, 1280, 720};

// Builds a fresh list on each call, so two scenes are equal in content while their items and text
// live in different memory. The picture is item 0 and the label item 1; the cases below rely on
// that order.
DrawList scene() {
    DrawList list;
    DrawItem picture;
    picture.sprite = &kPicture;
    picture.quad = Quad{{640, 360}, {200, 100}};
    list.items.push_back(picture);
    DrawItem label;
    label.kind = DrawItem::Kind::Text;
    // Past the length a std::string usually holds inside itself, so each scene's text has its own
    // address and a comparison by bytes or pointers would call equal scenes different.
    label.text = "a label long enough to need a buffer of its own";
    label.quad = Quad{{640, 600}, {400, 80}};
    label.fontSize = 40;
    list.items.push_back(label);
    return list;
}

TEST(FrameChange, TheFrameOnScreenAgainIsTheSame) {
    FrameChange screen;
    EXPECT_FALSE(screen.same(scene(), kView)) << "nothing was shown yet";
    screen.shown(scene(), kView);
    EXPECT_TRUE(screen.same(scene(), kView));
    // Neither the list nor the view changes here, so the false that follows can only come from
    // forgetting.
    screen.forget();
    EXPECT_FALSE(screen.same(scene(), kView)) << "the screen lost its picture";
}

TEST(FrameChange, AnyChangeMakesTheFrameNew) {
    struct Case {
        const char* what;
        std::function<void(DrawList&, PixelRect&)> change;
    };
    // Each change touches one thing, so a failure names what the comparison overlooks. The mask's
    // quad and picture change while the mask mode stays as it was, and must count even so. The
    // added item goes at the end, leaving the first two equal, so the number of items has to be
    // compared as well.
    const Case cases[] = {
        {"the view moved", [](DrawList&, PixelRect& v) { v.x = 10; }},
        {"the view grew", [](DrawList&, PixelRect& v) { v.w = 1300; }},
        {"another clear colour", [](DrawList& l, PixelRect&) { l.clear.g = 0.5f; }},
        {"an item moved", [](DrawList& l, PixelRect&) { l.items[0].quad.center.x += 0.5f; }},
        {"an item turned", [](DrawList& l, PixelRect&) { l.items[0].quad.rotation = 1; }},
        {"an item flipped", [](DrawList& l, PixelRect&) { l.items[0].quad.flipX = true; }},
        {"an item faded", [](DrawList& l, PixelRect&) { l.items[0].color.a = 0.9f; }},
        {"another picture", [](DrawList& l, PixelRect&) { l.items[0].sprite = &kOther; }},
        {"a bar filled further", [](DrawList& l, PixelRect&) { l.items[0].fill = 0.5f; }},
        {"an item masked", [](DrawList& l, PixelRect&) { l.items[0].mask = MaskMode::Inside; }},
        {"the mask moved", [](DrawList& l, PixelRect&) { l.items[0].maskQuad.center.y = 3; }},
        {"the mask's picture", [](DrawList& l, PixelRect&) { l.items[0].maskSprite = &kOther; }},
        {"another text", [](DrawList& l, PixelRect&) { l.items[1].text.back() = '!'; }},
        {"a larger font", [](DrawList& l, PixelRect&) { l.items[1].fontSize = 41; }},
        {"aligned left", [](DrawList& l, PixelRect&) { l.items[1].align = HAlign::Left; }},
        {"an item more", [](DrawList& l, PixelRect&) { l.items.push_back(l.items[0]); }},
        {"an item less", [](DrawList& l, PixelRect&) { l.items.pop_back(); }},
        {"two items swapped", [](DrawList& l, PixelRect&) { std::swap(l.items[0], l.items[1]); }},
    };
    for (const Case& c : cases) {
        FrameChange screen;
        screen.shown(scene(), kView);
        DrawList list = scene();
        PixelRect view = kView;
        c.change(list, view);
        EXPECT_FALSE(screen.same(list, view)) << c.what;
        // Showing the changed frame must replace the remembered one. Without this half, a
        // comparison that never found two frames equal would pass every case.
        screen.shown(list, view);
        EXPECT_TRUE(screen.same(list, view)) << c.what << ", once shown";
    }
}

}  // namespace
}  // namespace pw
