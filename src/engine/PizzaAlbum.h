// The kept pizzas of platform/album.h over the backend's AlbumStorage: one record per slot.
//
// The slots are read once, at the first use. A slot that cannot be read, holds no record, or
// names a picture the game does not have is left out with one log line naming where it is kept
// and the fault, and is the first taken by a new pizza (after the empty ones): it could never
// be shown, and every good pizza stays. Otherwise a new pizza takes the slot of the oldest.
// A write replaces that slot whole, so a failed save (a full disk) loses only the new pizza;
// the failure is logged once until a save works again.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "platform/album.h"

namespace pw {

class PizzaAlbum {
public:
    using Log = std::function<void(const std::string&)>;
    using PictureCheck = std::function<bool(const std::string& picture)>;

    // `storage` may be null: the album then lives in memory for this run only.
    PizzaAlbum(AlbumStorage* storage, PictureCheck pictureExists, Log log);

    const std::vector<PizzaRecord>& pizzas();  // newest first
    void keep(PizzaRecord pizza);
    void clear();

private:
    struct Slot {
        bool used = false;  // holds a good record
        bool bad = false;   // holds something that is no good record
        PizzaRecord pizza;
    };
    void load();
    void readSlot(int i);
    int slotForNew() const;
    void sort();
    void report(const std::string& line) const;

    AlbumStorage* storage_;
    PictureCheck pictureExists_;
    Log log_;
    bool loaded_ = false;
    bool saveFailing_ = false;
    std::vector<Slot> slots_;
    std::vector<PizzaRecord> newestFirst_;
};

}  // namespace pw
