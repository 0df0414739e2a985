#include "engine/SceneLoader.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/SceneBuilder.h"

namespace pw {

namespace {

// Scenes nest two JSON levels per object level; this leaves room for 100 object levels and
// keeps a hostile file from exhausting the stack of anything that walks the tree.
constexpr size_t kMaxDepth = 200;

// Builds the Value tree straight from the parser's events, so no second JSON tree is made.
class ValueBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    Value& root() { return root_; }
    const std::string& error() const { return error_; }

    bool null() override { return put(Value()); }
    bool boolean(bool b) override { return put(Value::boolean(b)); }
    bool number_integer(number_integer_t i) override { return put(Value::integer(i)); }
    bool number_unsigned(number_unsigned_t u) override {
        // Values up to 9223372036854775807 stay exact integers; 9223372036854775808 and above
        // become doubles, which may lose low digits.
        if (u <= static_cast<uint64_t>(INT64_MAX))
            return put(Value::integer(static_cast<int64_t>(u)));
        return put(Value::number(static_cast<double>(u)));
    }
    bool number_float(number_float_t d, const string_t&) override { return put(Value::number(d)); }
    bool string(string_t& s) override { return put(Value::string(std::move(s))); }
    bool binary(binary_t&) override { return put(Value()); }  // JSON text has none
    bool start_object(std::size_t) override { return open(Value::object()); }
    bool key(string_t& k) override {
        keys_.push_back(std::move(k));
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Value::array()); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        // "[json.exception.parse_error.101] parse error at line 2, column 7: ..." without the
        // library's tag.
        error_ = ex.what();
        if (size_t tag = error_.find("] "); error_.rfind("[json.", 0) == 0 && tag != error_.npos)
            error_.erase(0, tag + 2);
        return false;
    }

private:
    bool put(Value v) {
        if (stack_.empty()) {
            root_ = std::move(v);
        } else if (stack_.back().isArray()) {
            stack_.back().push(std::move(v));
        } else {
            // The last key belongs to the innermost open object. For {"a":{"b":1}} keys_ holds a,
            // b: storing 1 takes b, and closing the inner object then takes a.
            stack_.back().set(std::move(keys_.back()), std::move(v));
            keys_.pop_back();
        }
        return true;
    }
    bool open(Value v) {
        // Counts open containers only: the 200th opens, the 201st stops the parse. The message is
        // set here because a handler returning false does not lead to parse_error().
        if (stack_.size() >= kMaxDepth) {
            error_ = "values nested deeper than " + std::to_string(kMaxDepth) + " levels";
            return false;
        }
        stack_.push_back(std::move(v));
        return true;
    }
    bool close() {
        // The container must leave the stack before put() runs, since put() takes the top as the
        // parent, or stores the root once the stack is empty.
        Value v = std::move(stack_.back());
        stack_.pop_back();
        return put(std::move(v));
    }

    Value root_;
    std::vector<Value> stack_;
    std::vector<std::string> keys_;
    std::string error_;
};

// `text` null: read the file.
bool build(Engine& e, const std::string& file, const std::string* text,
           std::vector<std::string>& errors, bool keep) {
    e.beginLoading();
    // A check for someone (not a load to play) also refuses what the game would only log.
    SceneBuilder b(e, errors, !keep);
    b.build(file, text);
    if (keep && !b.failed()) {
        e.commitLoaded(b.roots());
        return true;
    }
    e.discardLoaded(b.roots());
    return !b.failed();
}

}  // namespace

bool SceneLoader::parseJson(const std::string& text, Value& out, std::string& err) {
    ValueBuilder b;
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text, &b);
    } catch (const std::exception& ex) {
        // The parser reports through parse_error(); this is only a safety net.
        err = ex.what();
        return false;
    }
    if (!ok) {
        err = b.error().empty() ? std::string("not valid JSON") : b.error();
        return false;
    }
    // Reached only on success, so a failed parse leaves the caller's value untouched.
    out = std::move(b.root());
    return true;
}

bool SceneLoader::load(Engine& e, const std::string& file, std::vector<std::string>& errors) {
    return build(e, file, nullptr, errors, true);
}

bool SceneLoader::validate(Engine& e, const std::string& file, std::vector<std::string>& errors) {
    return build(e, file, nullptr, errors, false);
}

bool SceneLoader::validateText(Engine& e, const std::string& file, const std::string& text,
                               std::vector<std::string>& errors) {
    return build(e, file, &text, errors, false);
}

}  // namespace pw
