// The kept pizzas in the browser's local storage, one item per slot: "pizza-workshop.pizza.00"
// to ".23", each holding one record's text, as a grown-up looking at the site's storage would
// expect. The slots' names are fixed, so they are read key by key as the preferences are and
// never pick up another page's items. An item longer than the record's bound is refused by its
// length, without being copied.
#pragma once

#include <string>

#include "engine/Backend.h"

namespace pw::web {

class WebAlbumStorage : public AlbumStorage {
public:
    static constexpr const char* kPrefix = "pizza-workshop.pizza.";

    Read read(int slot, size_t maxBytes, std::string& bytes, std::string& whyNot) override;
    bool write(int slot, const std::string& bytes, std::string& whyNot) override;
    bool remove(int slot, std::string& whyNot) override;
    std::string where(int slot) const override;
};

}  // namespace pw::web
