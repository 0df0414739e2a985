#include "sdk/AdOverlay.h"

#include <algorithm>

#include "sdk/SimAdNetwork.h"
#include "sdk/SimAds.h"

namespace pw::sdk {

namespace {
// Sizes are given for a 720-pixel-high screen (the strip) or on the UI's 1080-pixel reference
// (the box and the close button) and scale with the screen's height.
constexpr float kStripPerHeight = 50.0f / 720.0f;
constexpr float kReferenceHeight = 1080.0f;
constexpr float kBoxWidth = 300, kBoxHeight = 250;
constexpr float kLayoutAspect = 16.0f / 9.0f;
// The close button is sized for a small finger (170 reference pixels at least), light on the
// ad's dark face; it darkens while pressed, so the press is seen before the ad goes.
constexpr float kCloseSize = 170, kCloseMargin = 32;

constexpr Color kBannerBack{0.93f, 0.93f, 0.9f, 1};
constexpr Color kBannerInk{0.35f, 0.35f, 0.35f, 1};
constexpr Color kFullBack{0.12f, 0.13f, 0.18f, 1};
constexpr Color kFullInk{0.95f, 0.95f, 0.95f, 1};
constexpr Color kCloseBack{0.95f, 0.95f, 0.95f, 1};
constexpr Color kCloseInk{0.12f, 0.13f, 0.18f, 1};
constexpr Color kClosePressed{0.62f, 0.64f, 0.7f, 1};

// A Rect starts at its lower-left corner, while a Quad takes its centre and size.
Quad quadOf(Rect r) { return Quad{r.center(), {r.w, r.h}}; }
}  // namespace

Rect AdOverlay::bannerRect(ads::BannerSize size, ads::BannerPosition position, int w, int h) {
    float bw = float(w), bh = float(h) * kStripPerHeight;
    float left = 0;
    if (size == ads::BannerSize::MediumRectangle) {
        float s = float(h) / kReferenceHeight;
        bw = kBoxWidth * s, bh = kBoxHeight * s;
        // On a screen wider than the layout's 16:9 the box keeps to the layout's lower left
        // corner, beside the screen's content, rather than to the far end of the screen.
        left = std::max(0.0f, (float(w) - kLayoutAspect * float(h)) / 2);
    }
    if (position == ads::BannerPosition::BottomLeft) return {left, 0, bw, bh};
    if (position == ads::BannerPosition::Bottom) return {(float(w) - bw) / 2, 0, bw, bh};
    return {(float(w) - bw) / 2, float(h) - bh, bw, bh};
}

// At 1920 x 1080 the button is 96 square with its lower-left corner at (1792, 952), which leaves
// 32 to the top and right edges.
Rect AdOverlay::closeButtonRect(int w, int h) {
    float s = float(h) / kReferenceHeight;
    float size = kCloseSize * s, margin = kCloseMargin * s;
    return {float(w) - margin - size, float(h) - margin - size, size, size};
}

Rect AdOverlay::rectOf(const AdSlot& slot) const {
    Engine& e = network_.engine();
    if (slot.fullScreen()) return {0, 0, float(e.screenWidth()), float(e.screenHeight())};
    return bannerRect(slot.size, slot.position, e.screenWidth(), e.screenHeight());
}

Rect AdOverlay::closeButtonRect() const {
    const AdSlot* ad = network_.fullScreenAd();
    // The small allowance keeps float rounding from holding the button back a frame after the
    // delay. An empty rect means it can be neither hit nor drawn.
    if (!ad || network_.now() - ad->shownAt < SimAds::closeDelay() - 1e-5f) return {};
    Engine& e = network_.engine();
    return closeButtonRect(e.screenWidth(), e.screenHeight());
}

bool AdOverlay::routePointer(const PointerFrame& p) {
    AdSlot* ad = network_.fullScreenAd();
    if (!ad) {
        armed_ = pressedLook_ = false;
        return false;
    }
    Rect button = closeButtonRect();
    bool onButton = button.w > 0 && button.contains(p.position);
    if (p.pressed) armed_ = onButton;
    pressedLook_ = armed_ && onButton && !p.released;
    if (p.released) {
        bool close = armed_ && onButton;
        armed_ = false;
        if (close) network_.close(*ad);
    }
    return true;
}

void AdOverlay::drawPanel(DrawList& out, Rect r, Color back, Color ink, float fontSize) const {
    DrawItem fill;
    fill.kind = DrawItem::Kind::Fill;
    fill.quad = quadOf(r);
    fill.color = back;
    out.items.push_back(fill);
    DrawItem label;
    // The label is added after the fill so that it lands on top.
    label.kind = DrawItem::Kind::Text;
    label.quad = quadOf(r);
    label.color = ink;
    label.text = "Ad";
    label.fontSize = fontSize;
    out.items.push_back(label);
}

void AdOverlay::drawCloseButton(DrawList& out, Rect r) const {
    DrawItem fill;
    fill.kind = DrawItem::Kind::Fill;
    fill.quad = quadOf(r);
    fill.color = pressedLook_ ? kClosePressed : kCloseBack;
    out.items.push_back(fill);
    DrawItem cross;
    cross.kind = DrawItem::Kind::Text;
    cross.quad = quadOf(r);
    cross.color = kCloseInk;
    cross.text = "X";
    cross.fontSize = r.h * 0.6f;
    out.items.push_back(cross);
}

void AdOverlay::appendDraw(DrawList& out, int w, int h) const {
    // Banners first, oldest first; a full-screen ad covers them.
    for (const AdSlot* s : network_.slots()) {
        if (!s->onScreen || s->fullScreen()) continue;
        Rect r = bannerRect(s->size, s->position, w, h);
        drawPanel(out, r, kBannerBack, kBannerInk, r.h * 0.5f);
    }
    if (!network_.fullScreenAd()) return;
    drawPanel(out, {0, 0, float(w), float(h)}, kFullBack, kFullInk, float(h) * 0.15f);
    // Used only to tell whether the delay has passed; the drawn rect comes from the `w` and `h`
    // passed in.
    Rect button = closeButtonRect();
    if (button.w > 0) drawCloseButton(out, closeButtonRect(w, h));
}

}  // namespace pw::sdk
