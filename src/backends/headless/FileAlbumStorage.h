// The kept pizzas as files beside the preferences: DIR/pizzas/pizza_NN.txt, one per slot, NN
// from 00. A write replaces the file whole (replaceFile), so a full disk leaves the pizza that
// was there. Only a regular file of a bounded size is read; a missing file is an empty slot.
#pragma once

#include <string>

#include "engine/Backend.h"

namespace pw {

class FileAlbumStorage : public AlbumStorage {
public:
    explicit FileAlbumStorage(const std::string& dir);

    Read read(int slot, size_t maxBytes, std::string& bytes, std::string& whyNot) override;
    // Creates DIR/pizzas first when it is missing.
    bool write(int slot, const std::string& bytes, std::string& whyNot) override;
    bool remove(int slot, std::string& whyNot) override;
    std::string where(int slot) const override;

    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
};

}  // namespace pw
