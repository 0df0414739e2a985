// Stored preferences of any bytes: read as the game reads them at start-up, then written and
// read back. What was read must survive the round trip, and a write must always be readable.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/PrefsStore.h"

namespace {

class Blob : public pw::PrefsStorage {
public:
    explicit Blob(std::string text) : text_(std::move(text)) {}
    std::optional<std::string> load(std::string&) override { return text_; }
    bool save(const std::string& text, std::string&) override {
        text_ = text;
        return true;
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

constexpr const char* kKeys[] = {"PolicyOff", "ConsentSet", "RatingPrompt.answered"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Blob storage(std::string(reinterpret_cast<const char*>(data), size));
    pw::PrefsStore first(
        &storage, [](const std::string&) {}, nullptr);
    std::map<std::string, int> seen;
    for (const char* k : kKeys)
        if (first.hasKey(k)) seen[k] = first.getInt(k);
    first.setInt("Fuzz", 7);

    Blob written(storage.text());
    pw::PrefsStore again(
        &written, [](const std::string&) {}, nullptr);
    if (again.getInt("Fuzz") != 7) __builtin_trap();
    for (const auto& [k, v] : seen)
        if (!again.hasKey(k) || again.getInt(k) != v) __builtin_trap();
    return 0;
}
