// The preferences in the browser's local storage, each under its own key ("PolicyOff" holds
// "100"), as a grown-up looking at the site's storage would expect. The list of our keys is
// kept next to them, so a load never picks up another page's items of the same site.
#pragma once

#include <string>
#include <vector>

#include "engine/Backend.h"

namespace pw::web {

class WebPrefsStorage : public PrefsStorage {
public:
    static constexpr const char* kKeyList = "pizza-workshop.keys";

    // `gameKeys`: the keys the game writes; an item under one of them that the list misses is
    // still read (and listed again by the next save), not silently left behind.
    explicit WebPrefsStorage(std::vector<std::string> gameKeys) : gameKeys_(std::move(gameKeys)) {}

    // The stored preferences as `key=value` lines; nullopt with the reason on a first visit,
    // or when the browser offers no storage (some private modes).
    std::optional<std::string> load(std::string& whyNot) override;
    bool save(const std::string& text, std::string& whyNot) override;
    std::vector<std::string> takeNotes() override { return std::move(notes_); }

private:
    std::vector<std::string> gameKeys_;
    std::vector<std::string> notes_;
};

}  // namespace pw::web
