// Component types by name, the trace forms of values, and the reference reading that every
// setting of a handle type shares.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/describe.h"

namespace pw {

namespace registry {
namespace {
std::vector<const TypeInfo*>& types() {
    static std::vector<const TypeInfo*> t;
    return t;
}
}  // namespace

void add(const TypeInfo& t) {
    for (auto* known : types())
        if (known == &t) return;
    types().push_back(&t);
}

const TypeInfo* find(const std::string& name) {
    for (auto* t : types())
        if (t->name == name) return t;
    return nullptr;
}

const std::vector<const TypeInfo*>& all() { return types(); }

void resetStatics() {
    for (auto* t : types())
        for (auto& s : t->statics) s.reset();
}
}  // namespace registry

std::string showFloat(float f) {
    char buf[32];
#if defined(__cpp_lib_to_chars)
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, res.ptr);
#else
    // The browser build's libc++ has no to_chars for floats: the fewest digits that read back
    // as the same float.
    for (int digits = 1; digits < 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, double(f));
        if (std::strtof(buf, nullptr) == f) return buf;
    }
    std::snprintf(buf, sizeof buf, "%.9g", double(f));
    return buf;
#endif
}

std::string objectName(const GameObject* o) { return o ? o->name() : std::string("none"); }

bool readFloats(const Value& v, float* out, int n, std::string& err) {
    if (!v.isArray() || static_cast<int>(v.items().size()) != n) {
        err = "expected an array of " + std::to_string(n) + " numbers";
        return false;
    }
    for (int i = 0; i < n; ++i) {
        if (!v.items()[i].isNumber()) {
            err = "expected an array of " + std::to_string(n) + " numbers";
            return false;
        }
        out[i] = static_cast<float>(v.items()[i].asNumber());
    }
    return true;
}

bool readObjectRef(const Value& v, GameObject*& out, LoadContext& ctx, std::string& err,
                   const char* wantedType, std::string* componentName) {
    out = nullptr;
    if (v.isNull()) return true;
    const Value* id = v.isObject() ? v.find("ref") : nullptr;
    if (!id || !id->isString()) {
        err = std::string("expected a reference {\"ref\": \"<id>\"}") +
              (wantedType ? std::string(" to a ") + wantedType : std::string());
        return false;
    }
    if (const Value* comp = v.find("component")) {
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

Component* findComponentByName(GameObject& o, const std::string& typeName) {
    for (Component* c : o.components())
        if (c->type().name == typeName) return c;
    return nullptr;
}

}  // namespace pw
