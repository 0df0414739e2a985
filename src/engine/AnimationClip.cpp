// Reading clip files, and sampling their tracks.
#include "engine/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace pw {

namespace {

// One row of the format: a property's name in clip files and how many values a key gives after its
// time. No maxWidth exceeds 4, the size of AnimationKey::v, so readValue's slot always fits.
struct PropertyInfo {
    AnimatedProperty property;
    const char* name;
    int minWidth, maxWidth;
};

constexpr PropertyInfo kProperties[] = {
    {AnimatedProperty::Position, "position", 2, 3},
    {AnimatedProperty::LocalPosition, "localPosition", 2, 3},
    {AnimatedProperty::Rotation, "rotation", 1, 3},
    {AnimatedProperty::Scale, "scale", 2, 3},
    {AnimatedProperty::Color, "color", 3, 4},
    {AnimatedProperty::Active, "active", 1, 1},
    {AnimatedProperty::Sprite, "sprite", 1, 1},
};

const PropertyInfo* findProperty(const std::string& name) {
    for (auto& p : kProperties)
        if (name == p.name) return &p;
    return nullptr;
}

// Reverse lookup for propertyName. The first row answers for an enum value without a row, so the
// reference returned is always valid.
const PropertyInfo& infoOf(AnimatedProperty p) {
    for (auto& i : kProperties)
        if (i.property == p) return i;
    return kProperties[0];
}

// Fails on a member the format does not know, so a misspelt key is caught at load.
bool onlyKnownKeys(const Value& v, std::initializer_list<const char*> known, std::string& err) {
    // A plain reference, not a structured binding: clang 14 (the browser build) cannot capture
    // a binding in a lambda.
    for (auto& member : v.members()) {
        const std::string& key = member.first;
        bool ok = std::any_of(known.begin(), known.end(), [&](const char* k) { return key == k; });
        // The comma operator stores the message and then yields false; the readers below report
        // their faults the same way. The leading slash lets fail() join the key to the path of its
        // parent.
        if (!ok) return err = "/" + key + ": unknown key", false;
    }
    return true;
}

// Puts `where` in front of a fault; a fault that starts with a path of its own continues it.
bool fail(std::string& err, const std::string& where, const std::string& what) {
    // The right side is built in full before err is assigned, so callers may pass err itself as
    // `what`. Paths grow outward: "expected a number" becomes "/0: expected a number" in readKeys,
    // "/keys/0: expected a number" in readTrack and "/tracks/1/keys/0: expected a number" in
    // readList.
    err = where + (what.starts_with('/') ? "" : ": ") + what;
    return false;
}

bool readValue(const Value& item, const PropertyInfo& p, AnimationKey& key, int slot,
               LoadContext& ctx, std::string& err) {
    if (p.property == AnimatedProperty::Sprite) {
        // Null is a valid sprite value and leaves the key with an empty Sprite.
        if (item.isNull()) return key.sprite = Sprite(), true;
        if (!item.isString()) return err = "expected a sprite path", false;
        key.sprite = ctx.sprite(item.asString());
        if (std::string why = ctx.pictureFault(item.asString()); !why.empty())
            return err = why, false;
        return true;
    }
    // Active accepts true and false as well as a number; a number falls through to the check
    // below, and applyKey later takes 0.5 and up as active.
    if (p.property == AnimatedProperty::Active && item.isBool()) {
        key.v[slot] = item.asBool() ? 1.0f : 0.0f;
        return true;
    }
    if (!item.isNumber()) return err = "expected a number", false;
    // Checked as parsed, before the narrowing to float.
    if (!inRange(item.asNumber(), Range{}, err)) return false;
    key.v[slot] = static_cast<float>(item.asNumber());
    return true;
}

bool readKey(const Value& v, const PropertyInfo& p, AnimationKey& key, int& width, LoadContext& ctx,
             std::string& err) {
    // The count of values after the time. A non-array gives -1, and so does an empty array, so
    // both fail the minWidth test before items()[0] is read.
    int n = v.isArray() ? static_cast<int>(v.items().size()) - 1 : -1;
    if (n < p.minWidth || n > p.maxWidth || !v.items()[0].isNumber()) {
        std::string count = p.minWidth == p.maxWidth
                                ? std::to_string(p.minWidth)
                                : std::to_string(p.minWidth) + " or " + std::to_string(p.maxWidth);
        return err = std::string("expected [time, ") + count + " " + p.name + " values]", false;
    }
    // A width of 0 means no key has been read yet, since every property needs at least one value.
    // The first key fixes the size: a colour track that opens with three values rejects a later
    // key with four. Sampling and applyKey rely on one width for the whole track.
    if (width != 0 && n != width) return err = "every key of a track has the same size", false;
    width = n;
    if (v.items()[0].asNumber() < 0) return err = "a key's time is never negative", false;
    if (!inRange(v.items()[0].asNumber(), ranges::kSeconds, err)) return false;
    key.time = static_cast<float>(v.items()[0].asNumber());
    for (int i = 0; i < n; ++i)
        if (!readValue(v.items()[i + 1], p, key, i, ctx, err)) return false;
    return true;
}

bool readKeys(const Value& v, const PropertyInfo& p, AnimationTrack& t, LoadContext& ctx,
              std::string& err) {
    // An empty list is refused because sample() reads the front and back keys without checking.
    if (!v.isArray() || v.items().empty()) return err = "expected a non-empty array", false;
    t.keys.resize(v.items().size());
    for (size_t i = 0; i < t.keys.size(); ++i) {
        std::string where = "/" + std::to_string(i);
        if (!readKey(v.items()[i], p, t.keys[i], t.width, ctx, err)) return fail(err, where, err);
        // Equal times are allowed and make a jump: with keys at 0, 1, 1 and 2, sampling at 1 takes
        // the second of the pair. Times that went backwards would break the binary search in
        // sample().
        if (i > 0 && t.keys[i].time < t.keys[i - 1].time)
            return fail(err, where, "keys are in time order");
    }
    return true;
}

bool readTrack(const Value& v, AnimationTrack& t, LoadContext& ctx, std::string& err) {
    if (!v.isObject()) return err = "expected an object", false;
    if (!onlyKnownKeys(v, {"path", "property", "keys", "step"}, err)) return false;
    const Value* path = v.find("path");
    if (path && !path->isString()) return fail(err, "/path", "expected a string");
    if (path) t.path = path->asString();
    const Value* prop = v.find("property");
    // A missing property, one that is not a string and an unknown name all end as null, and so
    // share one message.
    const PropertyInfo* p = prop && prop->isString() ? findProperty(prop->asString()) : nullptr;
    if (!p)
        return fail(err, "/property",
                    "expected one of position, localPosition, rotation, "
                    "scale, color, active, sprite");
    t.property = p->property;
    const Value* step = v.find("step");
    if (step && !step->isBool()) return fail(err, "/step", "expected a boolean");
    bool discrete =
        p->property == AnimatedProperty::Active || p->property == AnimatedProperty::Sprite;
    // On/off values and pictures have nothing in between to blend, so these tracks hold their keys
    // even if the file says "step": false.
    t.step = discrete || (step && step->asBool());
    const Value* keys = v.find("keys");
    if (!keys) return fail(err, "/keys", "missing");
    if (!readKeys(*keys, *p, t, ctx, err)) return fail(err, "/keys", err);
    return true;
}

// Reads the optional argument. With neither key present, e.arg stays None and sendEvent passes the
// function name alone.
bool readEventArg(const Value& v, AnimationEvent& e, std::string& err) {
    const Value* i = v.find("int");
    const Value* s = v.find("string");
    if (i && s) return err = "an event takes one argument at most", false;
    if (i && !i->isInt()) return fail(err, "/int", "expected an integer");
    if (s && !s->isString()) return fail(err, "/string", "expected a string");
    if (i) e.arg = AnimationEvent::Arg::Int, e.intArg = static_cast<int>(i->asInt());
    if (s) e.arg = AnimationEvent::Arg::String, e.stringArg = s->asString();
    return true;
}

bool readEvent(const Value& v, float length, AnimationEvent& e, std::string& err) {
    if (!v.isObject()) return err = "expected an object", false;
    if (!onlyKnownKeys(v, {"time", "function", "int", "string"}, err)) return false;
    const Value* time = v.find("time");
    if (!time || !time->isNumber()) return fail(err, "/time", "expected a number");
    // A NaN or a number no float holds is outside any clip; the rest are compared as floats,
    // as the length is held.
    if (!(std::fabs(time->asNumber()) <= ranges::kSeconds.max))
        return fail(err, "/time", "outside the clip (0 to " + showFloat(length) + ")");
    e.time = static_cast<float>(time->asNumber());
    // Both ends belong to the clip: an event at 0 fires as a pass starts and one at exactly
    // `length` as it ends.
    if (e.time < 0 || e.time > length)
        return fail(err, "/time", "outside the clip (0 to " + showFloat(length) + ")");
    const Value* fn = v.find("function");
    if (!fn || !fn->isString() || fn->asString().empty())
        return fail(err, "/function", "expected an operation name");
    // Only the presence of a name is checked here; whether the object has such an operation is
    // checked when the scene is wired.
    e.function = fn->asString();
    return readEventArg(v, e, err);
}

// Reads an optional array, element by element, into `out`; an absent one leaves it as it was. The
// first bad element ends the reading, with its index added to the path, and `out` is then partly
// filled, which parse() covers by working on a local clip.
template <class T, class Read>
bool readList(const Value* v, const char* name, std::vector<T>& out, std::string& err, Read read) {
    if (!v) return true;
    std::string where = std::string("/") + name;
    if (!v->isArray()) return fail(err, where, "expected an array");
    out.resize(v->items().size());
    for (size_t i = 0; i < out.size(); ++i)
        if (!read(v->items()[i], out[i], err))
            return fail(err, where + "/" + std::to_string(i), err);
    return true;
}

}  // namespace

const char* propertyName(AnimatedProperty p) { return infoOf(p).name; }

bool AnimationClip::parse(const Value& v, LoadContext& ctx, AnimationClip& out, std::string& err) {
    // Everything is read into a local clip and moved out at the end, so a fault leaves the
    // caller's `out` untouched.
    AnimationClip clip;
    if (!v.isObject()) return err = "expected an object", false;
    if (!onlyKnownKeys(v, {"length", "tracks", "events"}, err)) return false;
    const Value* length = v.find("length");
    if (!length || !length->isNumber() || length->asNumber() < 0)
        return fail(err, "/length", "expected a number of seconds");
    if (!inRange(length->asNumber(), ranges::kSeconds, err)) return fail(err, "/length", err);
    // Must be set before the events are read: readEvent checks their times against it.
    clip.length = static_cast<float>(length->asNumber());
    bool ok = readList(v.find("tracks"), "tracks", clip.tracks, err,
                       [&](const Value& t, AnimationTrack& out, std::string& e) {
                           return readTrack(t, out, ctx, e);
                       }) &&
              readList(v.find("events"), "events", clip.events, err,
                       [&](const Value& e, AnimationEvent& out, std::string& m) {
                           return readEvent(e, clip.length, out, m);
                       });
    if (!ok) return false;
    // fireEvents stops at the first event later than its span, so the order by time is required.
    // The stable sort keeps events that share a time in file order.
    std::stable_sort(
        clip.events.begin(), clip.events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    out = std::move(clip);
    return true;
}

// Finds the two keys around t and blends between them, or returns the earlier one on a step track.
// With keys of value 10 at 0 s and 20 at 2 s, t = 0.5 gives f = 0.25 and a value of 12.5. The keys
// must not be empty.
AnimationKey AnimationTrack::sample(float t) const {
    // Written so that a NaN, which compares false with everything, gets the first key.
    if (!(t > keys.front().time)) return keys.front();
    if (t >= keys.back().time || keys.size() < 2) return keys.back();
    // The first key after t; the one before it is where the segment starts. Kept inside the
    // keys whatever their times hold.
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float time, const AnimationKey& k) { return time < k.time; });
    // The clamp needs two keys or more, which the return above ensures; `next - 1` is then a valid
    // key.
    next = std::clamp(next, keys.begin() + 1, keys.end() - 1);
    const AnimationKey& a = *(next - 1);
    const AnimationKey& b = *next;
    // The time test also keeps the division below from dividing by zero.
    if (step || b.time <= a.time) return a;
    float f = (t - a.time) / (b.time - a.time);
    AnimationKey out = a;
    out.time = t;
    // All four slots are blended whatever the track's width; unused ones are 0 in both keys and
    // stay 0.
    for (int i = 0; i < 4; ++i) out.v[i] = lerp(a.v[i], b.v[i], f);
    return out;
}

}  // namespace pw
