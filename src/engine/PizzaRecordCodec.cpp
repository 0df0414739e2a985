/*
 * Turns a pizza into a short text record and back. The text is a version line, five settings in
 * fixed order, looks, parts and "end", with a newline after each line. Reading is strict: a Reader
 * hands out one line at a time, the line is split at single spaces and checked for word count and
 * ranges, and the first fault ends the parse with a message. Parts name their look by its
 * position, so looks come first.
 */
#include "engine/PizzaRecordCodec.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

namespace pw {

namespace {

// Written by format and compared whole by readHead, so a change here makes records already stored
// unreadable.
constexpr const char* kVersionLine = "pizza 1";

// ---- writing -------------------------------------------------------------------------------

// Three decimals are a tenth of a sprite pixel on the dish: more than the eye can see, and
// short. Trailing zeros go, so a whole number reads as one.
std::string decimal(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", double(v));
    // 2.5 prints as "2.500" and is cut to "2.5". 100 prints as "100.000": the zeros go as far as
    // the point, then the point goes, so the zeros of 100 itself stay.
    std::string s(buf);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    // A tiny negative such as -0.0004 prints as "-0.000" and would be left as "-0".
    return s == "-0" ? "0" : s;
}

// Out-of-range channels are clamped, so hexColor gets two digits from each. 0.5 gives 127.5, which
// rounds to 128, or "80".
int channel(float c) { return int(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); }

std::string hexColor(Color c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x", channel(c.r), channel(c.g), channel(c.b),
                  channel(c.a));
    return buf;
}

// ---- reading -------------------------------------------------------------------------------

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t start = 0;
    // The test is <= so that an empty line still gives one empty word, which lets parse look at
    // w[0] unchecked. A doubled or trailing space also gives an empty word, and so fails the
    // callers' word counts.
    while (start <= line.size()) {
        size_t sp = line.find(' ', start);
        if (sp == std::string_view::npos) sp = line.size();
        out.push_back(line.substr(start, sp - start));
        start = sp + 1;
    }
    return out;
}

// A whole number of at most nine digits, no sign unless negative, no leading zero.
bool whole(std::string_view s, long lo, long hi, long& out) {
    bool negative = !s.empty() && s[0] == '-';
    if (negative) s.remove_prefix(1);
    // The minus is already off, so nine digits are counted without it. At most 999999999 fits a
    // 32-bit long, so the sum below cannot overflow.
    if (s.empty() || s.size() > 9 || (s.size() > 1 && s[0] == '0')) return false;
    long v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = negative ? -v : v;
    return out >= lo && out <= hi;
}

// A decimal as format() writes it: an optional minus, digits, and up to six decimals.
bool decimal(std::string_view s, float lo, float hi, float& out) {
    bool negative = !s.empty() && s[0] == '-';
    if (negative) s.remove_prefix(1);
    size_t dot = s.find('.');
    std::string_view ip = s.substr(0, dot);
    std::string_view fp = dot == std::string_view::npos ? std::string_view() : s.substr(dot + 1);
    // Digits are required before the point, and after it if there is one: "5." and ".5" are
    // refused. With the digit checks below, exponents, "nan" and "inf" are refused too.
    if (ip.empty() || ip.size() > 6 || (dot != std::string_view::npos && fp.empty()) ||
        fp.size() > 6)
        return false;
    // "-1.25" is split into "1" and "25": v goes 1, 1.2, 1.25, and the sign is put back at the
    // end.
    double v = 0, scale = 1;
    for (char c : ip) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    for (char c : fp) {
        if (c < '0' || c > '9') return false;
        scale /= 10;
        v += (c - '0') * scale;
    }
    out = float(negative ? -v : v);
    return out >= lo && out <= hi;
}

// Lower case only, as hexColor writes it; -1 stands for any other character.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Takes exactly eight digits, red first and alpha last. "ff8000ff" gives 1, 128/255 or about
// 0.502, 0 and 1. Writing such a value again rounds back to the same digits.
bool color(std::string_view s, Color& out) {
    if (s.size() != 8) return false;
    float ch[4];
    for (int i = 0; i < 4; ++i) {
        int hi = hexDigit(s[size_t(i) * 2]), lo = hexDigit(s[size_t(i) * 2 + 1]);
        if (hi < 0 || lo < 0) return false;
        ch[i] = float(hi * 16 + lo) / 255.0f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

// Reads the record line by line; each step says what it wanted when it fails.
class Reader {
public:
    // Holds views into the text, as do the words split from its lines, so the text must outlive
    // the reader.
    explicit Reader(std::string_view text) : rest_(text) {}

    bool next(std::string& why) {
        // Counted before the checks, so a fault names the line being asked for, even one that is
        // not there.
        ++number_;
        if (rest_.empty()) return fault(why, "the record ends before its \"end\" line");
        size_t nl = rest_.find('\n');
        // A last line without its newline is refused, which catches a record whose writing stopped
        // halfway.
        if (nl == std::string_view::npos) return fault(why, "the line is cut off");
        line_ = rest_.substr(0, nl);
        rest_.remove_prefix(nl + 1);
        return true;
    }
    bool fault(std::string& why, const std::string& what) const {
        why = "line " + std::to_string(number_) + ": " + what;
        return false;
    }
    // "key N" with N whole in [lo, hi].
    bool field(const char* key, long lo, long hi, long& out, std::string& why) {
        if (!next(why)) return false;
        std::vector<std::string_view> w = words(line_);
        if (w.size() != 2 || w[0] != key || !whole(w[1], lo, hi, out))
            return fault(why, std::string("wanted \"") + key + " N\" with N a whole number from " +
                                  std::to_string(lo) + " to " + std::to_string(hi));
        return true;
    }
    std::string_view line() const { return line_; }
    bool atEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
    std::string_view line_;
    int number_ = 0;
};

bool readLook(Reader& r, const std::vector<std::string_view>& w, PizzaRecord& p, std::string& why) {
    if (p.looks.size() >= PizzaRecordCodec::kMaxLooks)
        return r.fault(why, "more than " + std::to_string(PizzaRecordCodec::kMaxLooks) + " looks");
    PizzaLook look;
    // Copied only when the word count is right; the test below checks the count first, so w[2] and
    // w[3] are not touched on a short line.
    if (w.size() == 4) look.picture = std::string(w[1]);
    long order = 0;
    if (w.size() != 4 || !PizzaRecordCodec::plainPicture(look.picture) ||
        !color(w[2], look.color) || !whole(w[3], -32768, 32767, order))
        return r.fault(why, "wanted \"look PICTURE.svg RRGGBBAA ORDER\" with a plain picture path");
    look.order = int(order);
    p.looks.push_back(std::move(look));
    return true;
}

bool readPart(Reader& r, const std::vector<std::string_view>& w, PizzaRecord& p, std::string& why) {
    using C = PizzaRecordCodec;
    if (p.parts.size() >= C::kMaxParts)
        return r.fault(why, "more than " + std::to_string(C::kMaxParts) + " parts");
    PizzaPart part;
    long look = 0;
    // The look must be the index of one already read. With three looks the range is 0 to 2; with
    // none it is 0 to -1, which no number meets, so a part before the first look is refused.
    if (w.size() != 6 || !whole(w[1], 0, long(p.looks.size()) - 1, look) ||
        !decimal(w[2], -C::kMaxPlace, C::kMaxPlace, part.at.x) ||
        !decimal(w[3], -C::kMaxPlace, C::kMaxPlace, part.at.y) ||
        !decimal(w[4], -360, 360, part.rotation) ||
        !decimal(w[5], 0.001f, C::kMaxScale, part.scale))
        return r.fault(why,
                       "wanted \"part LOOK X Y TURN SCALE\", LOOK one of the looks above, X and Y "
                       "within 20 of the middle, TURN within 360 degrees, SCALE from 0.001 to 20");
    part.look = int(look);
    p.parts.push_back(part);
    return true;
}

bool readHead(Reader& r, PizzaRecord& p, std::string& why) {
    if (!r.next(why)) return false;
    if (r.line() != kVersionLine) return r.fault(why, "not a pizza record (no \"pizza 1\" line)");
    long number = 0, dish = 0, shape = 0, sauce = 0, cheese = 0;
    // The chain stops at the first field that fails, so `why` keeps that field's message. The
    // order here must match the order format writes.
    if (!r.field("number", 1, 999999999, number, why) ||
        !r.field("dish", 0, PizzaRecordCodec::kMaxKind, dish, why) ||
        !r.field("shape", 0, PizzaRecordCodec::kMaxKind, shape, why) ||
        !r.field("sauce", 0, 1, sauce, why) || !r.field("cheese", 0, 1, cheese, why))
        return false;
    p.number = uint32_t(number);
    p.dishKind = int(dish);
    p.shape = int(shape);
    p.sauce = sauce != 0;
    p.cheese = cheese != 0;
    return true;
}

}  // namespace

// Also guards the record's own layout: a space or newline in the path would split its line
// wrongly. "toppings/olive.svg" passes; "../olive.svg" and a bare ".svg" do not.
bool PizzaRecordCodec::plainPicture(const std::string& picture) {
    constexpr std::string_view kKind = ".svg";
    if (picture.size() > kMaxPictureChars || picture.size() <= kKind.size() ||
        picture.compare(picture.size() - kKind.size(), kKind.size(), kKind) != 0)
        return false;
    // Inside the assets folder: no way up or out of it, and no empty folder name.
    if (picture[0] == '/' || picture.find("..") != std::string::npos ||
        picture.find("//") != std::string::npos)
        return false;
    // The unsigned char matters: std::isalnum is undefined for a negative value other than EOF,
    // which a plain char may hold.
    for (unsigned char c : picture)
        if (!std::isalnum(c) && c != '_' && c != '-' && c != '.' && c != '/') return false;
    return true;
}

// Checks nothing itself; PizzaAlbum::keep parses the text back before storing it.
std::string PizzaRecordCodec::format(const PizzaRecord& p) {
    std::string out = std::string(kVersionLine) + "\n";
    out += "number " + std::to_string(p.number) + "\n";
    out += "dish " + std::to_string(p.dishKind) + "\n";
    out += "shape " + std::to_string(p.shape) + "\n";
    out += std::string("sauce ") + (p.sauce ? "1" : "0") + "\n";
    out += std::string("cheese ") + (p.cheese ? "1" : "0") + "\n";
    for (const PizzaLook& l : p.looks)
        out += "look " + l.picture + " " + hexColor(l.color) + " " + std::to_string(l.order) + "\n";
    for (const PizzaPart& t : p.parts)
        out += "part " + std::to_string(t.look) + " " + decimal(t.at.x) + " " + decimal(t.at.y) +
               " " + decimal(t.rotation) + " " + decimal(t.scale) + "\n";
    return out + "end\n";
}

// On failure `out` is left untouched and `why` says what was wrong.
bool PizzaRecordCodec::parse(const std::string& text, PizzaRecord& out, std::string& why) {
    if (text.size() > kMaxBytes)
        return why = "larger than " + std::to_string(kMaxBytes) + " bytes", false;
    Reader r(text);
    PizzaRecord p;
    if (!readHead(r, p, why)) return false;
    for (;;) {
        if (!r.next(why)) return false;
        if (r.line() == "end") break;
        std::vector<std::string_view> w = words(r.line());
        // A look after the first part matches neither branch and ends in the fault. Each pass uses
        // up one line or fails, so the loop ends.
        bool ok = w[0] == "look" && p.parts.empty() ? readLook(r, w, p, why)
                  : w[0] == "part"                  ? readPart(r, w, p, why)
                                   : r.fault(why, "wanted a look, a part or \"end\"");
        if (!ok) return false;
    }
    if (!r.atEnd()) return r.fault(why, "something follows the \"end\" line");
    if (p.parts.empty()) return r.fault(why, "a pizza with nothing on its dish");
    out = std::move(p);
    return true;
}

}  // namespace pw
