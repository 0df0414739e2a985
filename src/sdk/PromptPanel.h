// What the grown-up prompts share (the rating prompt and the store's parental gate): a dimmed
// screen, a panel in the game's style, texts, and big buttons that act when a press is
// released on the button it started on, and look pressed (darker) from the frame the press
// lands while the finger stays on them. They are laid out on the UI's 1920 x 1080 reference,
// scaled to the screen by its height and centred, like the game's own canvases, and drawn
// over everything as overlays, so every backend shows them without knowing them.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace pw::sdk {

struct PromptButton {
    int id = 0;
    Rect ref;  // reference pixels, lower-left corner and size, y up
    std::string label;
    std::string sprite;   // picture in the assets folder
    Color fallback;       // plain colour when the picture cannot be drawn
    float fontSize = 48;  // reference pixels
    Color labelColor{1, 1, 1, 1};
};

class PromptPanel {
public:
    static constexpr float kReferenceWidth = 1920, kReferenceHeight = 1080;

    // Screen pixels of a reference rectangle, for a screen of w x h pixels.
    static Rect toScreen(Rect ref, int w, int h);
    // The button under a screen point, or -1.
    static int buttonAt(const std::vector<PromptButton>& buttons, Vec2 screen, int w, int h);

    // Follows one pointer frame; the id of the button clicked in it, or -1.
    int route(const std::vector<PromptButton>& buttons, const PointerFrame& p, int w, int h);
    void reset() { armed_ = pressed_ = -1; }
    // The button held down now, with the finger still on it, or -1.
    int pressed() const { return pressed_; }

    static void drawBackdrop(DrawList& out, int w, int h);
    static void drawPicture(DrawList& out, const std::string& sprite, Rect ref, Color fallback,
                            int w, int h, Color tint = {1, 1, 1, 1});
    static void drawText(DrawList& out, const std::string& text, Rect ref, float fontSize,
                         Color color, int w, int h);
    // `pressed`: the id of the button to draw pressed, or -1.
    static void drawButtons(DrawList& out, const std::vector<PromptButton>& buttons, int w, int h,
                            int pressed = -1);
    // The panel, its heading and its message, as both prompts show them.
    static void drawFrame(DrawList& out, const std::string& heading, const std::string& message,
                          int w, int h);

private:
    int armed_ = -1;    // the button the press began on
    int pressed_ = -1;  // armed_ while the finger is down on it
};

}  // namespace pw::sdk
