/*
 * Lists the text component's settings and turns its alignment into a word and back. read() and
 * show() must agree on the three words, or a shown alignment could not be read again.
 */
#include "platform/Text.h"

namespace pw {

PW_TYPE(Text)

void Text::describe(TypeBuilder<Text>& t) {
    t.setting("text", &Text::text_)
        .setting("fontSize", &Text::fontSize_, ranges::kFontSize)
        .setting("color", &Text::color_)
        .setting("alignment", &Text::align_)
        .setting("raycastTarget", &Text::raycastTarget_);
}

bool Codec<TextAlign>::read(const Value& v, TextAlign& out, LoadContext&, std::string& err) {
    // A value that is not a string ends in the same error as an unknown word.
    const std::string s = v.isString() ? v.asString() : std::string();
    if (s == "left") return out = TextAlign::Left, true;
    if (s == "center") return out = TextAlign::Center, true;
    if (s == "right") return out = TextAlign::Right, true;
    err = "expected \"left\", \"center\" or \"right\"";
    return false;
}

std::string Codec<TextAlign>::show(TextAlign a) {
    switch (a) {
        case TextAlign::Left:
            return "left";
        case TextAlign::Center:
            return "center";
        case TextAlign::Right:
            return "right";
    }
    // Reached only by a value outside the three cases.
    return "?";
}

}  // namespace pw
