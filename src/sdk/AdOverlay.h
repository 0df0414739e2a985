// The placeholder ads on screen, drawn over everything and hit-tested by the engine in every
// backend: the top banner strip, the 300 x 250 box in the bottom-left corner, and the
// full-screen ad with its close button. Banners never take the pointer (a child's tap near the
// top of the screen still reaches the game); a full-screen ad takes every press until its
// close button has been pressed and released.
#pragma once

#include "engine/Engine.h"
#include "sdk/AdSlot.h"

namespace pw::sdk {

class SimAdNetwork;

class AdOverlay : public Overlay {
public:
    explicit AdOverlay(SimAdNetwork& network) : network_(network) {}

    bool routePointer(const PointerFrame& p) override;
    void appendDraw(DrawList& out, int screenWidth, int screenHeight) const override;

    // Screen pixels, y up, for the engine's current screen size.
    Rect rectOf(const AdSlot& slot) const;
    Rect closeButtonRect() const;  // empty while no close button shows

    static Rect bannerRect(ads::BannerSize size, ads::BannerPosition position, int w, int h);
    static Rect closeButtonRect(int w, int h);

private:
    void drawPanel(DrawList& out, Rect r, Color back, Color ink, float fontSize) const;
    void drawCloseButton(DrawList& out, Rect r) const;

    SimAdNetwork& network_;
    bool armed_ = false;        // the close button was pressed; a release on it closes the ad
    bool pressedLook_ = false;  // armed_ with the finger still on the button: drawn darker
};

}  // namespace pw::sdk
