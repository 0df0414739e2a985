// Preferences kept in DIR/prefs.txt. A save writes DIR/prefs.txt.new and renames it over the
// old file, so the file on disk is always either the old text or the new one, never half.
// Only a regular file (or a link to one) of a few kilobytes is read: a FIFO, a device or a
// huge file under that name is refused with the reason, never blocked on or read to the end.
// A regular file that could not be read, or that held lines that could not be, is moved aside
// by the first save to the next free prefs.txt.unreadable.N, never written over; the newest
// kKeptAside of those are kept, the oldest removed, so a file spoiled again and again cannot
// fill the folder. (A prefs.txt.unreadable without a number, from older builds, is left alone.)
#pragma once

#include <string>
#include <vector>

#include "engine/Backend.h"

namespace pw {

class FilePrefsStorage : public PrefsStorage {
public:
    explicit FilePrefsStorage(std::string dir);

    std::optional<std::string> load(std::string& whyNot) override;
    // Creates DIR first when it is missing.
    bool save(const std::string& text, std::string& whyNot) override;

    std::string keepAside() override;

    const std::string& path() const { return path_; }
    std::string where() const override { return path_; }

    static constexpr int kKeptAside = 5;

private:
    std::string asidePath(int n) const { return path_ + ".unreadable." + std::to_string(n); }
    // The numbers of the copies kept aside so far, lowest (oldest) first.
    std::vector<int> asideNumbers() const;
    int nextAsideNumber() const;
    bool moveAside(std::string& whyNot);
    void dropOldestAside() const;

    std::string dir_;
    std::string path_;
    bool setAside_ = false;  // prefs.txt holds what we could not read: keep it at the next save
};

}  // namespace pw
