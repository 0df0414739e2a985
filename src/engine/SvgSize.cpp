/*
 * Finds the pixel size of an SVG by scanning its text just far enough to read the root tag. The
 * prologue is skipped, the root's attributes are collected in a map, and width, height and viewBox
 * are parsed from that map. Two usable lengths win; otherwise the viewBox supplies the missing
 * side or both. Each step reports failure by its return value, and readSvgSize turns that into the
 * error text.
 */
#include "engine/SvgSize.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pw {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Moves `i` past the XML declaration, comments, processing instructions and a doctype
// (internal subset included) to the '<' of the first element. False if there is none.
bool skipToRootElement(const std::string& t, size_t& i) {
    // A UTF-8 byte order mark is not white space, so left in place it would fail the test for '<'
    // below.
    if (t.compare(0, 3, "\xEF\xBB\xBF") == 0) i = 3;
    while (true) {
        while (i < t.size() && isSpace(t[i])) ++i;
        if (i >= t.size() || t[i] != '<') return false;
        size_t end;
        // Comments are tested before the general "<!" case, because a comment may hold '>' or '['
        // characters that would end the doctype search in the wrong place.
        if (t.compare(i, 4, "<!--") == 0) {
            end = t.find("-->", i + 4);
            if (end == std::string::npos) return false;
            i = end + 3;
        } else if (t.compare(i, 2, "<?") == 0) {
            end = t.find("?>", i + 2);
            if (end == std::string::npos) return false;
            i = end + 2;
        } else if (t.compare(i, 2, "<!") == 0) {
            // In a doctype with an internal subset the first '>' usually closes a declaration
            // inside the brackets. When '[' comes before any '>', the search therefore jumps to
            // ']' and takes the '>' after it.
            size_t close = t.find_first_of("[>", i);
            if (close != std::string::npos && t[close] == '[') close = t.find("]", close);
            end = close == std::string::npos ? close : t.find('>', close);
            if (end == std::string::npos) return false;
            i = end + 1;
        } else {
            return true;
        }
    }
}

// The attributes of the element whose '<' is at `i`; false when the tag is malformed.
bool readTag(const std::string& t, size_t i, std::string& name,
             std::map<std::string, std::string>& attrs) {
    // Returns the index just past a name that starts at `from`, or `from` itself when no name is
    // there.
    auto nameEnd = [&](size_t from) {
        size_t e = from;
        while (e < t.size() && !isSpace(t[e]) && t[e] != '/' && t[e] != '>' && t[e] != '=') ++e;
        return e;
    };
    size_t e = nameEnd(++i);
    name = t.substr(i, e - i);
    for (i = e;;) {
        while (i < t.size() && isSpace(t[i])) ++i;
        if (i >= t.size()) return false;
        if (t[i] == '>' || t.compare(i, 2, "/>") == 0) return true;
        e = nameEnd(i);
        // An empty name here means a stray '/' or '=' where an attribute should begin.
        if (e == i) return false;
        std::string key = t.substr(i, e - i);
        for (i = e; i < t.size() && isSpace(t[i]);) ++i;
        if (i >= t.size() || t[i] != '=') return false;
        for (++i; i < t.size() && isSpace(t[i]);) ++i;
        if (i >= t.size() || (t[i] != '"' && t[i] != '\'')) return false;
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        size_t close = t.find(t[i], i + 1);
        if (close == std::string::npos) return false;
        // emplace keeps the first value when an attribute is repeated. The text is stored as
        // written, with entities left undecoded.
        attrs.emplace(key, t.substr(i + 1, close - i - 1));
        i = close + 1;
    }
}

// Reads one number from the front of `s` and removes it, leaving the unit or the next number for
// the caller. The '+' is taken off first because from_chars does not accept one.
std::optional<float> number(std::string_view& s) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    float f = 0;
#if defined(__cpp_lib_to_chars)
    auto res = std::from_chars(s.data(), s.data() + s.size(), f);
    // from_chars also reads words such as "inf" and "nan", which the isfinite test turns away.
    if (res.ec != std::errc() || !std::isfinite(f)) return std::nullopt;
    s.remove_prefix(static_cast<size_t>(res.ptr - s.data()));
#else
    // The browser build's libc++ has no from_chars for floats. strtof reads the same numbers
    // here (the C locale; no leading blanks, which from_chars refuses too).
    if (s.empty() || isSpace(s.front())) return std::nullopt;
    // strtof needs a terminating zero, which a string_view does not promise, hence the copy.
    const std::string copy(s);
    char* end = nullptr;
    f = std::strtof(copy.c_str(), &end);
    if (end == copy.c_str() || !std::isfinite(f)) return std::nullopt;
    s.remove_prefix(static_cast<size_t>(end - copy.c_str()));
#endif
    return f;
}

// A length in pixels when it is absolute and positive; nullopt when missing or relative.
std::optional<float> absoluteLength(const std::map<std::string, std::string>& attrs,
                                    const char* key) {
    auto it = attrs.find(key);
    if (it == attrs.end()) return std::nullopt;
    std::string_view s = trim(it->second);
    std::optional<float> n = number(s);
    if (!n || *n <= 0) return std::nullopt;
    static const std::pair<std::string_view, float> units[] = {
        {"", 1.0f},    {"px", 1.0f},          {"pt", 96.0f / 72.0f}, {"pc", 16.0f},
        {"in", 96.0f}, {"cm", 96.0f / 2.54f}, {"mm", 96.0f / 25.4f}, {"Q", 96.0f / 101.6f}};
    // Units must match exactly, case included, though blanks may stand before them. "12pt" gives
    // 12 * 96 / 72 = 16 pixels; "50%" and "2em" match nothing, so the size has to come from the
    // viewBox.
    for (auto& [unit, scale] : units)
        if (trim(s) == unit) return *n * scale;  // may be infinite: 3e38in
    return std::nullopt;
}

// Quotes an attribute for the error message, or says "no width" when it is absent.
std::string attrText(const std::map<std::string, std::string>& attrs, const char* key) {
    auto it = attrs.find(key);
    return it == attrs.end() ? "no " + std::string(key) : "\"" + it->second + "\"";
}

std::optional<SvgSize> viewBoxSize(const std::map<std::string, std::string>& attrs) {
    auto it = attrs.find("viewBox");
    if (it == attrs.end()) return std::nullopt;
    std::string_view s = it->second;
    float v[4];
    // Both "0 0 24 12" and "0,0,24,12" are read. The first two numbers, the origin, must parse but
    // are not used afterwards.
    for (float& f : v) {
        while (!s.empty() && (isSpace(s.front()) || s.front() == ',')) s.remove_prefix(1);
        std::optional<float> n = number(s);
        if (!n) return std::nullopt;
        f = *n;
    }
    // Text after the fourth number makes the whole viewBox unusable, as does a side that is zero
    // or negative.
    if (!trim(s).empty() || v[2] <= 0 || v[3] <= 0) return std::nullopt;
    return SvgSize{v[2], v[3]};
}

}  // namespace

// `out` is filled before the final range check, so its contents mean something only when the
// result is true.
bool readSvgSize(const std::string& text, SvgSize& out, std::string& err) {
    size_t i = 0;
    std::string name;
    std::map<std::string, std::string> attrs;
    if (!skipToRootElement(text, i)) return err = "no root element (not an SVG file)", false;
    if (!readTag(text, i, name, attrs)) return err = "malformed root tag", false;
    if (name != "svg" && name != "svg:svg")
        return err = "the root element is <" + name + ">, not <svg>", false;
    std::optional<float> w = absoluteLength(attrs, "width"), h = absoluteLength(attrs, "height");
    std::optional<SvgSize> box = viewBoxSize(attrs);
    if (w && h) {
        out = {*w, *h};
    } else if (box && w) {
        // With width 48 and a viewBox of 24 by 12 the height is 48 * 12 / 24 = 24.
        out = {*w, *w * box->height / box->width};
    } else if (box && h) {
        out = {*h * box->width / box->height, *h};
    } else if (box) {
        // With neither side usable, viewBox units are taken as pixels one to one.
        out = *box;
    } else {
        return err = "no size: the <svg> root has no absolute width and height and no viewBox",
               false;
    }
    // A size past what a float holds once its unit is applied, or through the viewBox's
    // aspect ratio, would make an endless sprite.
    if (!std::isfinite(out.width) || !std::isfinite(out.height) || out.width <= 0 ||
        out.height <= 0)
        return err = "no finite size in pixels (width " + attrText(attrs, "width") + ", height " +
                     attrText(attrs, "height") + ")",
               false;
    return true;
}

}  // namespace pw
