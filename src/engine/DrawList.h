// What a backend draws for one frame: a flat list, already in drawing order (back to front),
// in screen pixels with the origin at the lower left and y up. The engine has done all
// camera and UI layout maths; a backend only turns these into pixels.
#pragma once

#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/math.h"

namespace pw {

// A quad on screen: centre, size, rotation (degrees, counterclockwise) and flips.
struct Quad {
    Vec2 center;
    Vec2 size;
    float rotation = 0;
    bool flipX = false, flipY = false;
    friend bool operator==(const Quad&, const Quad&) = default;
};

enum class MaskMode { None, Inside, Outside };
enum class HAlign { Left, Center, Right };

struct DrawItem {
    enum class Kind {
        Sprite,  // picture stretched over the quad, tinted by color
        Text,    // text laid out inside the quad's rectangle (rotation 0)
        Fill,    // a plain coloured quad (placeholder ads, letterbox, panels without art)
    };
    Kind kind = Kind::Sprite;
    const SpriteAsset* sprite = nullptr;
    Quad quad;
    Color color;
    // Horizontal fill: only the left `fill` fraction (0 to 1) of the picture is drawn.
    float fill = 1;
    // Sprites may be clipped to a mask's quad and picture (inside or outside it).
    MaskMode mask = MaskMode::None;
    const SpriteAsset* maskSprite = nullptr;
    Quad maskQuad;
    // Text
    std::string text;
    float fontSize = 0;  // pixels
    HAlign align = HAlign::Center;
    // The same item, drawing the same pixels.
    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

struct DrawList {
    Color clear{0, 0, 0, 1};
    std::vector<DrawItem> items;
    // Starts the next frame's list. The texts' buffers are kept for it, but only this frame's:
    // a buffer no item took in the frame just drawn is let go, so the pool is bounded by what
    // one frame draws, however many frames go by.
    void reset() {
        spareTexts_.clear();
        // Texts short enough to live inside the string itself have no buffer worth keeping.
        const size_t inPlace = std::string().capacity();
        for (auto& it : items)
            if (it.text.capacity() > inPlace) spareTexts_.push_back(std::move(it.text));
        items.clear();
    }
    // A text buffer of an earlier frame's item with room for `size` characters, so the same
    // texts frame after frame need no new allocation: the smallest that fits, so a short text
    // never takes the buffer a long one of the same frame needs.
    std::string takeText(size_t size) {
        size_t best = spareTexts_.size();
        for (size_t i = 0; i < spareTexts_.size(); ++i) {
            const size_t room = spareTexts_[i].capacity();
            if (room >= size && (best == spareTexts_.size() || room < spareTexts_[best].capacity()))
                best = i;
        }
        if (best == spareTexts_.size()) return {};
        std::string out = std::move(spareTexts_[best]);
        if (best + 1 != spareTexts_.size()) spareTexts_[best] = std::move(spareTexts_.back());
        spareTexts_.pop_back();
        out.clear();
        return out;
    }
    // `text` in a buffer of an earlier frame where one fits.
    std::string textOf(const std::string& text) {
        std::string out = takeText(text.size());
        out.assign(text);
        return out;
    }
    size_t spareTexts() const { return spareTexts_.size(); }

private:
    std::vector<std::string> spareTexts_;
};

}  // namespace pw
