/*
 * Turns pointer frames over a list of buttons into clicks and appends the matching items to a
 * DrawList. Hit testing and drawing both put their reference rectangles through toScreen(), so for
 * the same screen size a button reacts exactly where it is drawn. route() has to see the frames in
 * order, since armed_ and pressed_ carry the press from one to the next. drawFrame() appends from
 * back to front, so the buttons must be drawn after it.
 */
#include "sdk/PromptPanel.h"

#include "engine/Assets.h"

namespace pw::sdk {

namespace {
constexpr Color kBackdrop{0.1f, 0.07f, 0.05f, 0.6f};
constexpr Color kPanelFallback{1, 0.96f, 0.86f, 1};
constexpr Color kInk{0.29f, 0.18f, 0.13f, 1};
// Wide enough for two buttons a finger fits side by side.
constexpr Rect kPanel{260, 130, 1400, 820};
constexpr Rect kHeading{460, 810, 1000, 90};
constexpr Rect kMessage{480, 630, 960, 180};
constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1};  // as the game's own UI buttons

Quad quadOf(Rect r) { return Quad{r.center(), {r.w, r.h}}; }
}  // namespace

// At 1200 x 540 the scale is 0.5 and left is (1200 - 960) / 2 = 120, so kPanel lands at {250, 65,
// 700, 410}. On a screen narrower than 16:9 left goes negative and the sides are cut off.
Rect PromptPanel::toScreen(Rect ref, int w, int h) {
    float s = float(h) / kReferenceHeight;
    float left = (float(w) - kReferenceWidth * s) / 2;
    return {left + ref.x * s, ref.y * s, ref.w * s, ref.h * s};
}

int PromptPanel::buttonAt(const std::vector<PromptButton>& buttons, Vec2 screen, int w, int h) {
    for (const PromptButton& b : buttons)
        if (toScreen(b.ref, w, h).contains(screen)) return b.id;
    return -1;
}

int PromptPanel::route(const std::vector<PromptButton>& buttons, const PointerFrame& p, int w,
                       int h) {
    int under = buttonAt(buttons, p.position, w, h);
    if (p.pressed) armed_ = under;
    bool down = (p.pressed || p.held) && !p.released;
    // Sliding off drops the pressed look but keeps armed_, so sliding back restores it. A press
    // that began outside the buttons left armed_ at -1 and can never click.
    pressed_ = down && armed_ >= 0 && armed_ == under ? armed_ : -1;
    if (!p.released) return -1;
    // A press and release within one frame still clicks, because armed_ was set above.
    int clicked = armed_ >= 0 && armed_ == under ? under : -1;
    armed_ = -1;
    return clicked;
}

void PromptPanel::drawBackdrop(DrawList& out, int w, int h) {
    DrawItem dim;
    dim.kind = DrawItem::Kind::Fill;
    dim.quad = quadOf({0, 0, float(w), float(h)});
    dim.color = kBackdrop;
    out.items.push_back(dim);
}

void PromptPanel::drawPicture(DrawList& out, const std::string& sprite, Rect ref, Color fallback,
                              int w, int h, Color tint) {
    DrawItem it;
    it.quad = quadOf(toScreen(ref, w, h));
    Sprite picture = Engine::current().assets().sprite(sprite);
    if (picture.drawable()) {
        it.kind = DrawItem::Kind::Sprite;
        it.sprite = picture.asset();
        it.color = tint;
    } else {
        it.kind = DrawItem::Kind::Fill;
        // The fallback keeps its own alpha; the tint only scales its colour.
        it.color = {fallback.r * tint.r, fallback.g * tint.g, fallback.b * tint.b, fallback.a};
    }
    out.items.push_back(it);
}

void PromptPanel::drawText(DrawList& out, const std::string& text, Rect ref, float fontSize,
                           Color color, int w, int h) {
    DrawItem it;
    it.kind = DrawItem::Kind::Text;
    it.quad = quadOf(toScreen(ref, w, h));
    it.text = out.textOf(text);
    it.fontSize = fontSize * float(h) / kReferenceHeight;
    it.color = color;
    out.items.push_back(std::move(it));
}

void PromptPanel::drawButtons(DrawList& out, const std::vector<PromptButton>& buttons, int w, int h,
                              int pressed) {
    for (const PromptButton& b : buttons) {
        drawPicture(out, b.sprite, b.ref, b.fallback, w, h,
                    b.id == pressed ? kPressedTint : Color{1, 1, 1, 1});
        drawText(out, b.label, b.ref, b.fontSize, b.labelColor, w, h);
    }
}

void PromptPanel::drawFrame(DrawList& out, const std::string& heading, const std::string& message,
                            int w, int h) {
    drawBackdrop(out, w, h);
    static const std::string kPanelPicture = "sprites/menu/note_panel.svg";
    drawPicture(out, kPanelPicture, kPanel, kPanelFallback, w, h);
    drawText(out, heading, kHeading, 64, kInk, w, h);
    drawText(out, message, kMessage, 42, kInk, w, h);
}

}  // namespace pw::sdk
