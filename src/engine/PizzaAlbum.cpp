/*
 * Loads the album's slots at first use, holds them in memory and writes changes through to the
 * storage. The public calls go through load() first, so slots_ has its full size before a slot is
 * picked or cleared. Memory follows the storage: a slot changes only once its write or removal has
 * succeeded, and the newest-first list is then rebuilt from the slots.
 */
#include "engine/PizzaAlbum.h"

#include <algorithm>

#include "engine/PizzaRecordCodec.h"

namespace pw {

PizzaAlbum::PizzaAlbum(AlbumStorage* storage, PictureCheck pictureExists, Log log)
    : storage_(storage), pictureExists_(std::move(pictureExists)), log_(std::move(log)) {}

void PizzaAlbum::report(const std::string& line) const {
    if (log_) log_(line);
}

void PizzaAlbum::load() {
    if (loaded_) return;
    loaded_ = true;
    slots_.assign(size_t(Album::kAlbumSize), Slot{});
    for (int i = 0; storage_ && i < Album::kAlbumSize; ++i) readSlot(i);
    sort();
}

// An empty slot stays as it is; a failed read, a failed parse or an unknown picture ends in a bad
// slot and a log line.
void PizzaAlbum::readSlot(int i) {
    Slot& slot = slots_[size_t(i)];
    std::string bytes, why;
    AlbumStorage::Read got = storage_->read(i, PizzaRecordCodec::kMaxBytes, bytes, why);
    if (got == AlbumStorage::Read::Empty) return;
    PizzaRecord pizza;
    if (got == AlbumStorage::Read::Read && PizzaRecordCodec::parse(bytes, pizza, why)) {
        for (const PizzaLook& look : pizza.looks)
            if (pictureExists_ && !pictureExists_(look.picture)) {
                why = "the picture \"" + look.picture + "\" is not one of the game's";
                break;
            }
        // `why` doubles as the result of the picture loop, as parse writes to it only when it
        // fails.
        if (why.empty()) {
            slot.used = true;
            slot.pizza = std::move(pizza);
            return;
        }
    }
    slot.bad = true;
    report("pizzas: " + storage_->where(i) + ": " + why + "; this pizza is left out");
}

// Pizzas with equal numbers stay in slot order.
void PizzaAlbum::sort() {
    newestFirst_.clear();
    for (const Slot& s : slots_)
        if (s.used) newestFirst_.push_back(s.pizza);
    std::stable_sort(
        newestFirst_.begin(), newestFirst_.end(),
        [](const PizzaRecord& a, const PizzaRecord& b) { return a.number > b.number; });
}

const std::vector<PizzaRecord>& PizzaAlbum::pizzas() {
    load();
    return newestFirst_;
}

int PizzaAlbum::slotForNew() const {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (!slots_[i].used && !slots_[i].bad) return int(i);
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].bad) return int(i);
    // Every slot holds a good pizza by now. Numbers 4, 9, 6 give slot 0, since 4 is the lowest.
    size_t oldest = 0;
    for (size_t i = 1; i < slots_.size(); ++i)
        if (slots_[i].pizza.number < slots_[oldest].pizza.number) oldest = i;
    return int(oldest);
}

void PizzaAlbum::keep(PizzaRecord pizza) {
    load();
    // The caller's number is replaced: after 7 the pizza gets 8, and in an empty album 1.
    uint32_t newest = newestFirst_.empty() ? 0 : newestFirst_.front().number;
    pizza.number = newest + 1;
    const int i = slotForNew();
    std::string why, text = PizzaRecordCodec::format(pizza);
    // What could not be read back would be left out at the next start: say so now instead.
    if (PizzaRecord back; !PizzaRecordCodec::parse(text, back, why))
        return report("pizzas: the new pizza makes no good record (" + why + "); it is not kept");
    if (storage_ && !storage_->write(i, text, why)) {
        if (!saveFailing_) report("pizzas: " + why + "; this pizza is not kept");
        saveFailing_ = true;
        return;
    }
    saveFailing_ = false;
    slots_[size_t(i)] = Slot{true, false, std::move(pizza)};
    sort();
}

void PizzaAlbum::clear() {
    load();
    for (int i = 0; i < Album::kAlbumSize; ++i) {
        Slot& slot = slots_[size_t(i)];
        if (!slot.used && !slot.bad) continue;
        std::string why;
        if (storage_ && !storage_->remove(i, why)) {
            report("pizzas: " + why + "; this pizza stays");
            // A slot that cannot be removed does not stop the rest from being cleared.
            continue;
        }
        slot = Slot{};
    }
    sort();
}

}  // namespace pw
