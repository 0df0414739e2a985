// Each component type describes itself once: the settings a scene file may give it, its
// class-level fields with their initial values, and the operations that can be called by
// name (no argument, one int or one string). The scene loader, animation events, button
// bindings, delayed calls, by-name messages, the trace and the reset between runs all read
// this one description.
#pragma once

#include <charconv>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/assets.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/value.h"

namespace pw {

// ---- the numbers a setting may take ---------------------------------------------------------

// The values a number setting (or each number of a vector or list setting) may take: a scene
// that gives one outside is a load fault, so no setting ever holds an infinity, a NaN or a
// value its use cannot take. A setting declared without a range still takes only finite
// numbers of at most kAnyNumber either way: far past anything a screen shows, small enough
// that sums and products of a few of them stay finite in float.
inline constexpr double kAnyNumber = 1e6;
struct Range {
    double min = -kAnyNumber, max = kAnyNumber;
};

// The ranges the settings share, named by what they measure.
namespace ranges {
inline constexpr Range kFraction{0, 1};      // anchors, pivots, volumes, fill amounts
inline constexpr Range kWorldSize{0, 1000};  // world units: 100 screens at the game's cameras
inline constexpr Range kWorldOffset{-1000, 1000};
inline constexpr Range kScale{-1000, 1000};       // negative mirrors
inline constexpr Range kCameraSize{0.5, 100};     // half the view's height, world units
inline constexpr Range kPixels{-100000, 100000};  // reference pixels of a canvas (50 screens)
inline constexpr Range kCanvasSize{1, 100000};
inline constexpr Range kFontSize{1, 1000};     // reference pixels: one letter the screen high
inline constexpr Range kSeconds{0, 3600};      // an hour: longer than any child waits
inline constexpr Range kPlaybackRate{0, 100};  // times normal speed
inline constexpr Range kCount{0, 1000};        // things made at once (particles, parts)
inline constexpr Range kRate{0, 1000};         // per second
inline constexpr Range kOrder{-32768, 32767};  // sorting orders
}  // namespace ranges

// Whether `d` is a finite number inside `r`; if not, `err` says what was expected.
bool inRange(double d, const Range& r, std::string& err, bool whole = false);

// What a setting may ask of the loader while it reads its value.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    virtual GameObject* object(const std::string& id) = 0;  // nullptr when no such id
    virtual Sprite sprite(const std::string& path) = 0;
    virtual AudioClip clip(const std::string& path) = 0;
    // Another JSON data file of the assets folder (an animation clip, say), read once and
    // kept for the run; nullptr with `err` set when it cannot be read or parsed.
    virtual const Value* dataFile(const std::string& path, std::string& err) = 0;
    // Why the picture at `path` could not be drawn though it was read (an SVG with no usable
    // size), when the loader is checking a scene for someone (`--validate`); "" otherwise. A
    // running game logs such a picture and draws nothing in its place.
    virtual std::string pictureFault(const std::string&) { return {}; }
};

// Where a scene's wiring check reports a fault: `below` is the JSON pointer under the setting
// (or, for a type's own check, under the component) that is wrong; "" is the setting itself,
// or for a type's own check the component as a whole.
class WireReport {
public:
    virtual ~WireReport() = default;
    virtual void fault(const std::string& below, const std::string& what) = 0;
};

struct FieldInfo {
    std::string name;
    bool setting = true;    // false: runtime state, named only for diagnostics
    bool required = false;  // an empty value is a load fault: the component cannot work without it
    // What a reference (or a list of references) points at: "GameObject" or a component
    // type's name; nullptr for any other kind of value.
    const char* refersTo = nullptr;
    bool list = false;  // a list of values (written as an array)
    Range range;        // numbers: what the loader accepts
    std::function<bool(Component&, const Value&, LoadContext&, std::string&)> assign;
    std::function<bool(const Component&, const void*)> holds;  // is this address inside it?
    std::function<bool(const Component&)> empty;               // references and lists: nothing set
    std::function<void(Component&)> clear;                     // references and lists: set nothing
    // Checks what the value wires up (the operations a click binding or a clip event calls).
    std::function<void(const Component&, WireReport&)> wire;
};

struct StaticInfo {
    std::string name;
    std::function<std::string()> show;  // the trace form of the current value
    std::function<void()> reset;        // back to the documented initial value
    std::function<bool(const void*)> holds;
};

struct OpInfo {
    enum class Arg { None, Int, String };
    std::string name;
    Arg arg = Arg::None;
    std::function<void(Component&, int, const std::string&)> call;
    // Settings the operation cannot work without though the component can (the till's
    // settings, which only the good the buy button calls uses): a binding, clip event or
    // sprite button that calls it on a component leaving one of them empty is a load fault.
    std::vector<std::string> needs = {};
};

// Whether a by-name message `op` with an argument of kind `arg` reaches an operation of some
// component of `target`, as the engine's sendMessage would deliver it. Empty when it does;
// otherwise what is wrong, naming the object and any operation of that name that takes another
// argument or differs only in letter case.
std::string checkMessage(const GameObject& target, const std::string& op, OpInfo::Arg arg);

struct TypeInfo {
    std::string name;
    std::function<Component*()> create;
    std::vector<FieldInfo> fields;
    std::vector<StaticInfo> statics;
    std::vector<OpInfo> ops;
    // Whether the type has an every-frame hook of its own: a frame visits only those.
    bool updates = true;
    // Whether it answers presses on its object's collider: such a collider is something a
    // finger presses or drags, not only a trigger.
    bool takesPointer = false;
    // Checks of wiring that spans several settings (a target object and an operation name).
    std::vector<std::function<void(const Component&, WireReport&)>> wires;

    const FieldInfo* field(const std::string& n) const {
        for (auto& f : fields)
            if (f.name == n) return &f;
        return nullptr;
    }
    const OpInfo* op(const std::string& n, OpInfo::Arg a) const {
        for (auto& o : ops)
            if (o.name == n && o.arg == a) return &o;
        return nullptr;
    }
};

// The types known by name: the engine's own and the game's (registered at start-up).
namespace registry {
// `make` gives the type named `name`; it is called once, when the type is first found.
void add(const char* name, const TypeInfo& (*make)());
const TypeInfo* find(const std::string& name);
// Every type, in the order they were added (the order of the class-level fields in the
// trace); all are made.
const std::vector<const TypeInfo*>& all();
// Every class-level field of every type back to its initial value.
void resetStatics();
}  // namespace registry

// ---- how each kind of value is read from a scene file and shown in the trace ----------------

std::string showFloat(float f);
std::string objectName(const GameObject* o);

template <class T, class = void>
struct Codec;

template <>
struct Codec<bool> {
    static bool read(const Value& v, bool& out, LoadContext&, std::string& err) {
        if (!v.isBool()) return err = "expected a boolean", false;
        out = v.asBool();
        return true;
    }
    static std::string show(bool b) { return b ? "true" : "false"; }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static bool read(const Value& v, T& out, LoadContext&, std::string& err,
                     const Range& r = Range{}) {
        if (!v.isInt()) return err = "expected an integer", false;
        static_assert(sizeof(T) >= 4, "every range fits the type");
        if (!inRange(double(v.asInt()), r, err, true)) return false;
        out = static_cast<T>(v.asInt());
        return true;
    }
    static std::string show(T i) { return std::to_string(i); }
};

template <>
struct Codec<float> {
    static bool read(const Value& v, float& out, LoadContext&, std::string& err,
                     const Range& r = Range{}) {
        if (!v.isNumber()) return err = "expected a number", false;
        if (!inRange(v.asNumber(), r, err)) return false;
        out = static_cast<float>(v.asNumber());
        return true;
    }
    static std::string show(float f) { return showFloat(f); }
};

template <>
struct Codec<std::string> {
    static bool read(const Value& v, std::string& out, LoadContext&, std::string& err) {
        if (!v.isString()) return err = "expected a string", false;
        out = v.asString();
        return true;
    }
    static std::string show(const std::string& s) { return s; }
};

// `n` numbers, each inside `r`.
bool readFloats(const Value& v, float* out, int n, std::string& err, const Range& r = Range{});

template <>
struct Codec<Vec2> {
    static bool read(const Value& v, Vec2& out, LoadContext&, std::string& err,
                     const Range& r = Range{}) {
        return readFloats(v, &out.x, 2, err, r);
    }
    static std::string show(Vec2 p) { return "(" + showFloat(p.x) + ", " + showFloat(p.y) + ")"; }
};

template <>
struct Codec<Vec3> {
    static bool read(const Value& v, Vec3& out, LoadContext&, std::string& err,
                     const Range& r = Range{}) {
        // A 2-element array leaves depth 0: most scene positions are flat.
        if (v.isArray() && v.items().size() == 2) return readFloats(v, &out.x, 2, err, r);
        return readFloats(v, &out.x, 3, err, r);
    }
    static std::string show(Vec3 p) {
        return "(" + showFloat(p.x) + ", " + showFloat(p.y) + ", " + showFloat(p.z) + ")";
    }
};

template <>
struct Codec<Color> {
    static bool read(const Value& v, Color& out, LoadContext&, std::string& err) {
        // Channels past 0 to 1 are clamped where drawn; only what no arithmetic survives is not.
        if (v.isArray() && v.items().size() == 3) return readFloats(v, &out.r, 3, err);
        return readFloats(v, &out.r, 4, err);
    }
    static std::string show(Color c) {
        return "(" + showFloat(c.r) + ", " + showFloat(c.g) + ", " + showFloat(c.b) + ", " +
               showFloat(c.a) + ")";
    }
};

template <>
struct Codec<Sprite> {
    static bool read(const Value& v, Sprite& out, LoadContext& ctx, std::string& err) {
        if (v.isNull()) return out = Sprite(), true;
        if (!v.isString()) return err = "expected a sprite path", false;
        out = ctx.sprite(v.asString());
        if (std::string why = ctx.pictureFault(v.asString()); !why.empty()) return err = why, false;
        return true;
    }
    static std::string show(Sprite s) { return s.name(); }
};

template <>
struct Codec<AudioClip> {
    static bool read(const Value& v, AudioClip& out, LoadContext& ctx, std::string& err) {
        if (v.isNull()) return out = AudioClip(), true;
        if (!v.isString()) return err = "expected a sound path", false;
        out = ctx.clip(v.asString());
        return true;
    }
    static std::string show(AudioClip c) { return c.name(); }
};

// A reference is written {"ref": "<object id>"}, or with "component": "<Type>" to point at
// a component of another kind than the field's own.
bool readObjectRef(const Value& v, GameObject*& out, LoadContext& ctx, std::string& err,
                   const char* wantedType, std::string* componentName);
Component* findComponentByName(GameObject& o, const std::string& typeName);

template <class T>
struct Codec<Ref<T>> {
    static bool read(const Value& v, Ref<T>& out, LoadContext& ctx, std::string& err) {
        GameObject* o = nullptr;
        std::string compName;
        const char* wanted = nullptr;
        if constexpr (!std::is_same_v<T, GameObject>) wanted = T::kTypeName;
        if (!readObjectRef(v, o, ctx, err, wanted, &compName)) return false;
        if (!o) return out = nullptr, true;
        if constexpr (std::is_same_v<T, GameObject>) {
            out = o;
        } else {
            T* c = nullptr;
            if (!compName.empty())
                c = dynamic_cast<T*>(findComponentByName(*o, compName));
            else
                c = o->template getComponent<T>();
            if (!c) return err = "object \"" + o->name() + "\" has no " + T::kTypeName, false;
            out = c;
        }
        return true;
    }
    static std::string show(const Ref<T>& r) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return objectName(r.get());
        } else {
            T* c = r.get();
            return c ? objectName(&c->gameObject()) : "none";
        }
    }
};

template <class T>
struct Codec<std::vector<T>> {
    template <class... R>
    static bool read(const Value& v, std::vector<T>& out, LoadContext& ctx, std::string& err,
                     const R&... range) {
        if (!v.isArray()) return err = "expected an array", false;
        std::vector<T> tmp(v.items().size());
        for (size_t i = 0; i < tmp.size(); ++i) {
            if (!Codec<T>::read(v.items()[i], tmp[i], ctx, err, range...)) {
                err = "/" + std::to_string(i) + ": " + err;
                return false;
            }
        }
        out = std::move(tmp);
        return true;
    }
    static std::string show(const std::vector<T>& l) {
        return "[" + std::to_string(l.size()) + "]";
    }
    static void wire(const std::vector<T>& l, const Component& owner, WireReport& r) requires
        requires(const T& x, const Component& c, WireReport& w) {
        Codec<T>::wire(x, c, w);
    }
    {
        for (size_t i = 0; i < l.size(); ++i) {
            struct Indexed : WireReport {
                WireReport& outer;
                std::string at;
                Indexed(WireReport& o, std::string a) : outer(o), at(std::move(a)) {}
                void fault(const std::string& below, const std::string& what) override {
                    outer.fault(at + below, what);
                }
            } indexed(r, "/" + std::to_string(i));
            Codec<T>::wire(l[i], owner, indexed);
        }
    }
};

// Which values count as "not set" for a required setting.
template <class F>
bool isUnset(const F& v) {
    if constexpr (requires { v.empty(); }) {
        return v.empty();
    } else {
        static_assert(sizeof(F) == 0, "only references and lists can be required settings");
        return false;
    }
}

// The target kind of a reference setting, for tools that walk every type's references.
template <class F>
struct RefKind {
    static const char* name() { return nullptr; }
};
template <class T>
struct RefKind<Ref<T>> {
    static const char* name() {
        if constexpr (std::is_same_v<T, GameObject>)
            return "GameObject";
        else
            return T::kTypeName;
    }
};
template <class T>
struct RefKind<std::vector<T>> {
    static const char* name() { return RefKind<T>::name(); }
};
template <class F>
constexpr bool kIsReference = false;
template <class T>
constexpr bool kIsReference<Ref<T>> = true;
template <class T>
constexpr bool kIsReference<std::vector<Ref<T>>> = true;
template <class F>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;

template <class T>
bool holdsAddress(const T& field, const void* addr) {
    auto* p = reinterpret_cast<const char*>(addr);
    auto* b = reinterpret_cast<const char*>(&field);
    if (p >= b && p < b + sizeof(T)) return true;
    if constexpr (requires {
                      field.data();
                      field.size();
                  }) {
        auto* d = reinterpret_cast<const char*>(field.data());
        return p >= d && p < d + sizeof(*field.data()) * field.size();
    }
    return false;
}

// ---- the builder each component's describe() fills in -------------------------------------

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // A value the scene file may set.
    template <class F>
    TypeBuilder& setting(const char* name, F T::*member) {
        info_.fields.push_back(makeField(name, member, true));
        return *this;
    }
    // A number setting (or a vector or list of numbers) whose use takes only the values of
    // `range`: the loader refuses any other with the setting's JSON pointer.
    template <class F>
    TypeBuilder& setting(const char* name, F T::*member, Range range) {
        static_assert(
            requires(F & x, const Value& v, LoadContext& c, std::string& e) {
                Codec<F>::read(v, x, c, e, range);
            },
            "only numbers, vectors and lists of them have a range");
        FieldInfo f = makeField(name, member, true);
        f.range = range;
        f.assign = [member, range](Component& c, const Value& v, LoadContext& ctx, std::string& e) {
            return Codec<F>::read(v, static_cast<T&>(c).*member, ctx, e, range);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    // A reference or list the component cannot work without: loading a scene that leaves it
    // empty is a fault with the setting's JSON pointer.
    template <class F>
    TypeBuilder& requiredSetting(const char* name, F T::*member) {
        FieldInfo f = makeField(name, member, true);
        f.required = true;
        f.empty = [member](const Component& c) {
            return isUnset(static_cast<const T&>(c).*member);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    // A check of wiring that spans settings, run on each component of the type a scene builds.
    template <class Fn>
    TypeBuilder& wire(Fn check) {
        info_.wires.push_back(
            [check](const Component& c, WireReport& r) { check(static_cast<const T&>(c), r); });
        return *this;
    }
    // Runtime state that holds a handle: named so an empty one can be reported.
    template <class F>
    TypeBuilder& field(const char* name, F T::*member) {
        info_.fields.push_back(makeField(name, member, false));
        return *this;
    }
    // A class-level field, reset to `initial` at each program run.
    template <class F, class I>
    TypeBuilder& classField(const char* name, F* address, I initial) {
        F init = initial;
        info_.statics.push_back(
            StaticInfo{name, [address] { return Codec<F>::show(*address); },
                       [address, init] { *address = init; },
                       [address](const void* p) { return holdsAddress(*address, p); }});
        return *this;
    }
    TypeBuilder& op(const char* name, void (T::*fn)()) {
        info_.ops.push_back({name, OpInfo::Arg::None, [fn](Component& c, int, const std::string&) {
                                 (static_cast<T&>(c).*fn)();
                             }});
        return *this;
    }
    // An operation that needs settings the component as a whole does not (see OpInfo::needs).
    TypeBuilder& op(const char* name, void (T::*fn)(), std::vector<std::string> needs) {
        op(name, fn);
        for (const std::string& n : needs) {
            FieldInfo* f = fieldNamed(n);
            if (!f || !f->empty)
                throw std::logic_error(std::string(name) + " needs no such setting " + n);
        }
        info_.ops.back().needs = std::move(needs);
        return *this;
    }
    TypeBuilder& op(const char* name, void (T::*fn)(int)) {
        info_.ops.push_back({name, OpInfo::Arg::Int, [fn](Component& c, int i, const std::string&) {
                                 (static_cast<T&>(c).*fn)(i);
                             }});
        return *this;
    }
    TypeBuilder& op(const char* name, void (T::*fn)(const std::string&)) {
        info_.ops.push_back(
            {name, OpInfo::Arg::String,
             [fn](Component& c, int, const std::string& s) { (static_cast<T&>(c).*fn)(s); }});
        return *this;
    }

private:
    FieldInfo* fieldNamed(const std::string& n) {
        for (auto& f : info_.fields)
            if (f.name == n) return &f;
        return nullptr;
    }
    template <class F>
    static FieldInfo makeField(const char* name, F T::*member, bool isSetting) {
        FieldInfo f;
        f.name = name;
        f.setting = isSetting;
        if constexpr (requires(F & x, const Value& v, LoadContext& c, std::string& e) {
                          Codec<F>::read(v, x, c, e);
                      }) {
            f.assign = [member](Component& c, const Value& v, LoadContext& ctx, std::string& e) {
                return Codec<F>::read(v, static_cast<T&>(c).*member, ctx, e);
            };
        }
        f.holds = [member](const Component& c, const void* p) {
            return holdsAddress(static_cast<const T&>(c).*member, p);
        };
        f.refersTo = RefKind<F>::name();
        f.list = kIsList<F>;
        if constexpr (kIsReference<F>) {
            f.empty = [member](const Component& c) {
                return isUnset(static_cast<const T&>(c).*member);
            };
            f.clear = [member](Component& c) { static_cast<T&>(c).*member = F{}; };
        }
        if constexpr (requires(const F& x, const Component& c, WireReport& r) {
                          Codec<F>::wire(x, c, r);
                      }) {
            f.wire = [member](const Component& c, WireReport& r) {
                Codec<F>::wire(static_cast<const T&>(c).*member, c, r);
            };
        }
        return f;
    }
    TypeInfo& info_;
};

template <class T>
const TypeInfo& typeInfo() {
    static const TypeInfo info = [] {
        TypeInfo t;
        t.name = T::kTypeName;
        t.create = []() -> Component* { return new T(); };
        // Known at compile time: &T::onUpdate has the base's type unless T (or a base of
        // T's between it and Component) overrides it.
        t.updates = !std::is_same_v<decltype(&T::onUpdate), void (Component::*)()>;
        using Hook = void (Component::*)();
        t.takesPointer = !std::is_same_v<decltype(&T::onPointerDown), Hook> ||
                         !std::is_same_v<decltype(&T::onPointerDrag), Hook> ||
                         !std::is_same_v<decltype(&T::onPointerUp), Hook>;
        TypeBuilder<T> b(t);
        T::describe(b);
        return t;
    }();
    return info;
}

template <class T>
void registerType() {
    registry::add(T::kTypeName, &typeInfo<T>);
}

}  // namespace pw

// Defines the type() of a component declared with PW_COMPONENT; goes in its .cpp file.
#define PW_TYPE(T) \
    const ::pw::TypeInfo& T::type() const { return ::pw::typeInfo<T>(); }
