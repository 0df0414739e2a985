// Preferences kept in DIR/prefs.txt. A save writes DIR/prefs.txt.new and renames it over the
// old file, so the file on disk is always either the old text or the new one, never half.
// Only a regular file (or a link to one) of a few kilobytes is read: a FIFO, a device or a
// huge file under that name is refused with the reason, never blocked on or read to the end;
// a regular file that could not be read is moved to prefs.txt.unreadable by the first save,
// never written over.
#pragma once

#include <string>

#include "engine/Backend.h"

namespace pw {

class FilePrefsStorage : public PrefsStorage {
public:
    explicit FilePrefsStorage(std::string dir);

    std::optional<std::string> load(std::string& whyNot) override;
    // Creates DIR first when it is missing.
    bool save(const std::string& text, std::string& whyNot) override;

    const std::string& path() const { return path_; }
    std::string where() const override { return path_; }

private:
    std::string asidePath() const { return path_ + ".unreadable"; }

    std::string dir_;
    std::string path_;
    bool setAside_ = false;  // prefs.txt is a file we could not read: keep it at the next save
};

}  // namespace pw
