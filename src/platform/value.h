// A small tree of scene-file values (null, bool, number, string, array, object). The scene
// loader turns its JSON into this, so component settings can be read without every source
// file depending on the JSON library.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pw {

// Each node is a kind tag beside separate storage for each sort of content, and it owns its
// children by value, so copying a node copies its whole subtree. The static makers set the kind,
// then push and set grow arrays and objects. Readers test the kind first, because the accessors
// don't.
class Value {
public:
    enum class Kind { Null, Bool, Int, Float, String, Array, Object };

    Value() = default;
    static Value boolean(bool b) { Value v(Kind::Bool); v.b_ = b; return v; }
    // Fills both numeric fields so that asNumber serves either kind: integer(3) reads back as 3
    // and as 3.0. Beyond 2^53 the double may be rounded while asInt stays exact.
    static Value integer(int64_t i) { Value v(Kind::Int); v.i_ = i; v.d_ = double(i); return v; }
    static Value number(double d) { Value v(Kind::Float); v.d_ = d; return v; }
    static Value string(std::string s) { Value v(Kind::String); v.s_ = std::move(s); return v; }
    static Value array() { return Value(Kind::Array); }
    static Value object() { return Value(Kind::Object); }

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isInt() const { return kind_ == Kind::Int; }
    bool isNumber() const { return kind_ == Kind::Int || kind_ == Kind::Float; }
    bool isString() const { return kind_ == Kind::String; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isObject() const { return kind_ == Kind::Object; }

    bool asBool() const { return b_; }
    // A Float never fills this field: number(2.5) gives 0 here, so test isInt, not isNumber.
    int64_t asInt() const { return i_; }
    double asNumber() const { return d_; }
    const std::string& asString() const { return s_; }

    const std::vector<Value>& items() const { return items_; }
    void push(Value v) { items_.push_back(std::move(v)); }

    const std::vector<std::pair<std::string, Value>>& members() const { return members_; }
    // Appends without looking for the key: insertion order is kept, and a repeated key stays in
    // members() twice.
    void set(std::string key, Value v) { members_.emplace_back(std::move(key), std::move(v)); }
    // The first match wins for a repeated key. The pointer leads into members_, so a later set on
    // this object can invalidate it.
    const Value* find(const std::string& key) const {
        for (auto& [k, v] : members_)
            if (k == key) return &v;
        return nullptr;
    }

    static const char* kindName(Kind k) {
        switch (k) {
            case Kind::Null: return "null";
            case Kind::Bool: return "a boolean";
            case Kind::Int: return "an integer";
            case Kind::Float: return "a number";
            case Kind::String: return "a string";
            case Kind::Array: return "an array";
            case Kind::Object: return "an object";
        }
        return "?";
    }

private:
    explicit Value(Kind k) : kind_(k) {}
    Kind kind_ = Kind::Null;
    bool b_ = false;
    int64_t i_ = 0;
    double d_ = 0;
    std::string s_;
    std::vector<Value> items_;
    std::vector<std::pair<std::string, Value>> members_;
};

}  // namespace pw
