// A line of text drawn inside its object's rectangle.
#pragma once

#include <string>

#include "platform/describe.h"

namespace pw {

enum class TextAlign { Left, Center, Right };

class Text : public Component {
    PW_COMPONENT(Text)
public:
    const std::string& text() const { return text_; }
    void setText(std::string s) { text_ = std::move(s); }
    // In reference pixels; it scales with the canvas and the object's scale.
    float fontSize() const { return fontSize_; }
    void setFontSize(float s) { fontSize_ = s; }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    TextAlign alignment() const { return align_; }
    void setAlignment(TextAlign a) { align_ = a; }

    // Labels let presses through to what lies under them unless a scene says otherwise.
    bool raycastTarget() const override { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

private:
    std::string text_;
    float fontSize_ = 40;
    Color color_{0.2f, 0.2f, 0.2f, 1};
    TextAlign align_ = TextAlign::Center;
    bool raycastTarget_ = false;
};

// Scene files write the alignment as "left", "center" or "right".
template <>
struct Codec<TextAlign> {
    static bool read(const Value& v, TextAlign& out, LoadContext&, std::string& err);
    static std::string show(TextAlign a);
};

}  // namespace pw
