// Draws the engine's draw list on the page's Canvas 2D (web/js/painter.js): sprites from their
// SVG files, drawn by the browser itself, texts, plain fills and masked groups, into the
// letterboxed view. The canvas's backing store is kept at its CSS size times the device pixel
// ratio, so a phone's screen gets every one of its pixels.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "backends/common/DrawDispatch.h"
#include "backends/common/Letterbox.h"
#include "engine/DrawList.h"

namespace pw::web {

class WebPainter : public DrawDispatch {
public:
    using Logger = std::function<void(const std::string&)>;

    // `assetsDir`: the folder of the game's data package the sprites' paths are relative to.
    WebPainter(std::string assetsDir, Logger log);

    // Sizes the canvas's backing store to its CSS size x devicePixelRatio; returns that size.
    static void syncCanvas(int& width, int& height);

    // Clears the canvas (the letterbox bars) and draws `list` into `view` (canvas pixels, y
    // down). True when every picture it drew was ready: pictures decode in the background, and
    // the page keeps its loading picture up until a frame is whole.
    bool draw(const DrawList& list, const PixelRect& view);

private:
    void drawMaskedGroup(const DrawList& list, size_t first, size_t end,
                         const PixelRect& region) override;
    void drawSprite(const DrawItem& item) override;
    void drawText(const DrawItem& item) override;
    void drawFill(const DrawItem& item) override;
    // The page's number for a picture, handed its SVG text the first time; -1: nothing to draw.
    int imageId(const SpriteAsset* sprite);

    std::string assetsDir_;
    Logger log_;
    std::unordered_map<const SpriteAsset*, int> ids_;
    int viewW_ = 0, viewH_ = 0;
};

}  // namespace pw::web
