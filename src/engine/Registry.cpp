// Component types by name, the trace forms of values, and the reference reading that every
// setting of a handle type shares.
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/describe.h"

namespace pw {

namespace registry {
namespace {
// A type's description is made the first time something asks for it: a run builds only the
// types its scenes use, and a frame of the first scene does not wait for all the others.
struct Entry {
    const char* name;
    const TypeInfo& (*make)();
    const TypeInfo* made;
};
std::vector<Entry>& entries() {
    static std::vector<Entry> e;
    return e;
}
const TypeInfo& made(Entry& e) {
    if (!e.made) e.made = &e.make();
    return *e.made;
}
}  // namespace

void add(const char* name, const TypeInfo& (*make)()) {
    for (const Entry& known : entries())
        if (known.make == make) return;
    entries().push_back({name, make, nullptr});
}

const TypeInfo* find(const std::string& name) {
    for (Entry& e : entries())
        if (name == e.name) return &made(e);
    return nullptr;
}

const std::vector<const TypeInfo*>& all() {
    static std::vector<const TypeInfo*> every;
    if (every.size() != entries().size()) {
        every.clear();
        for (Entry& e : entries()) every.push_back(&made(e));
    }
    return every;
}

void resetStatics() {
    for (auto* t : all())
        for (auto& s : t->statics) s.reset();
}
}  // namespace registry

std::string showFloat(float f) {
    char buf[32];
#if defined(__cpp_lib_to_chars)
    // With no precision given, to_chars writes the shortest text that reads back as the same
    // float. It adds no terminator, so the length comes from res.ptr.
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, res.ptr);
#else
    // The browser build's libc++ has no to_chars for floats: the fewest digits that read back
    // as the same float.
    for (int digits = 1; digits < 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, double(f));
        if (std::strtof(buf, nullptr) == f) return buf;
    }
    // Nine significant digits are enough for any float. NaN ends up here too, since it never
    // compares equal in the loop.
    std::snprintf(buf, sizeof buf, "%.9g", double(f));
    return buf;
#endif
}

std::string objectName(const GameObject* o) { return o ? o->name() : std::string("none"); }

namespace {
// The fewest digits that read back as the same number: 1e+39, 0.01, 4294967297.
std::string showNumber(double d) {
    char buf[40];
    if (std::fabs(d) < 1e15 && d == std::floor(d)) return std::to_string(int64_t(d));
    for (int digits = 1; digits < 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, d);
        if (std::strtod(buf, nullptr) == d) return buf;
    }
    std::snprintf(buf, sizeof buf, "%.17g", d);
    return buf;
}
}  // namespace

bool inRange(double d, const Range& r, std::string& err, bool whole) {
    // Written so that a NaN, which compares false with everything, fails too.
    if (d >= r.min && d <= r.max) return true;
    err = std::string(whole ? "expected a whole number" : "expected a number") + " from " +
          showNumber(r.min) + " to " + showNumber(r.max) + ", got " + showNumber(d);
    return false;
}

bool readFloats(const Value& v, float* out, int n, std::string& err, const Range& r) {
    if (!v.isArray() || static_cast<int>(v.items().size()) != n) {
        err = "expected an array of " + std::to_string(n) + " numbers";
        return false;
    }
    for (int i = 0; i < n; ++i) {
        if (!v.items()[i].isNumber()) {
            err = "expected an array of " + std::to_string(n) + " numbers";
            return false;
        }
        if (!inRange(v.items()[i].asNumber(), r, err))
            return err = "/" + std::to_string(i) + ": " + err, false;
    }
    // Only a whole value in range is kept: a fault leaves the setting as it was.
    for (int i = 0; i < n; ++i) out[i] = static_cast<float>(v.items()[i].asNumber());
    return true;
}

bool readObjectRef(const Value& v, GameObject*& out, LoadContext& ctx, std::string& err,
                   const char* wantedType, std::string* componentName) {
    out = nullptr;
    // Null is a good reference to nothing: it succeeds with out left null, unlike an id that names
    // no object.
    if (v.isNull()) return true;
    const Value* id = v.isObject() ? v.find("ref") : nullptr;
    if (!id || !id->isString()) {
        err = std::string("expected a reference {\"ref\": \"<id>\"}") +
              (wantedType ? std::string(" to a ") + wantedType : std::string());
        return false;
    }
    if (const Value* comp = v.find("component")) {
        // This checks that the type exists, not that the object has such a component. The name is
        // handed back before the object is looked up, so it may be set even when the call fails.
        if (!comp->isString() || !registry::find(comp->asString())) {
            err = "unknown component type in reference";
            return false;
        }
        if (componentName) *componentName = comp->asString();
    }
    out = ctx.object(id->asString());
    if (!out) {
        err = "no object with id \"" + id->asString() + "\"";
        return false;
    }
    return true;
}

namespace {
const char* argKind(OpInfo::Arg a) {
    switch (a) {
        case OpInfo::Arg::Int:
            return "an integer";
        case OpInfo::Arg::String:
            return "a string";
        default:
            return "no argument";
    }
}

// The settings an operation needs that its component leaves empty, as one fault; "" if none.
std::string unmetNeeds(const Component& c, const OpInfo& o) {
    std::string empty;
    for (const std::string& n : o.needs) {
        const FieldInfo* f = c.type().field(n);
        if (f && f->empty && f->empty(c)) empty += (empty.empty() ? "\"" : ", \"") + n + "\"";
    }
    if (empty.empty()) return {};
    return c.type().name + "." + o.name + " on object \"" + c.gameObject().name() +
           "\" needs its settings " + empty + " set";
}

bool sameLetters(const std::string& a, const std::string& b) {
    // The casts below keep tolower() defined for characters that are negative as plain char.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

std::string checkMessage(const GameObject& target, const std::string& op, OpInfo::Arg arg) {
    // The near misses a scene author most likely meant: the same name taking another
    // argument, or a name that differs only in letter case ("OnClickBuy" for "OnclickBuy").
    std::string otherArg, otherCase;
    for (const Component* c : target.components()) {
        for (const OpInfo& o : c->type().ops) {
            if (o.name == op && o.arg == arg) return unmetNeeds(*c, o);
            if (o.name == op)
                otherArg = c->type().name + "." + o.name + " takes " + argKind(o.arg);
            else if (sameLetters(o.name, op))
                otherCase = c->type().name + "." + o.name;
        }
    }
    std::string what = "no operation \"" + op + "\" taking " + argKind(arg) + " on object \"" +
                       target.name() + "\"";
    if (!otherArg.empty()) return what + " (" + otherArg + ")";
    if (!otherCase.empty()) return what + " (did you mean " + otherCase + "?)";
    return what;
}

// With two components of one type, the first is found and the second cannot be reached by name.
Component* findComponentByName(GameObject& o, const std::string& typeName) {
    for (Component* c : o.components())
        if (c->type().name == typeName) return c;
    return nullptr;
}

}  // namespace pw
