// What the engine needs from the backend beyond drawing: sound output and the storage the
// preferences live in. Headless runs use the quiet, in-memory or file-based versions.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/assets.h"

namespace pw {

// One voice per audio source: starting a clip on a voice cuts off what that voice played.
class AudioOut {
public:
    virtual ~AudioOut() = default;
    virtual void play(int voice, const ClipAsset& clip, bool loop, float volume) = 0;
    virtual void stop(int voice) = 0;
    virtual bool playing(int voice) const = 0;
    virtual void pauseAll(bool paused) = 0;
    virtual void releaseVoice(int voice) { stop(voice); }
};

// The preferences as one text blob; how it is kept is the backend's business.
class PrefsStorage {
public:
    virtual ~PrefsStorage() = default;
    // The stored text; nullopt with a reason when it could not be read.
    virtual std::optional<std::string> load(std::string& whyNot) = 0;
    virtual bool save(const std::string& text, std::string& whyNot) = 0;
    // Where they are kept, for the log lines about them (a file's path, say).
    virtual std::string where() const { return "stored preferences"; }
    // The text last loaded holds lines that could not be read: keep it as it is, beside the
    // preferences, before the next save writes the good lines over it. Returns where it will
    // be kept; "" when this storage never writes over what it could not read anyway.
    virtual std::string keepAside() { return {}; }
    // What the last load found worth a log line besides its text (each said once).
    virtual std::vector<std::string> takeNotes() { return {}; }
};

// Where the kept pizzas live: a fixed number of numbered slots, each holding one record's text
// or nothing. How a slot is kept (a file, a browser storage item) is the backend's business;
// a write replaces a slot whole or leaves it as it was.
class AlbumStorage {
public:
    enum class Read { Empty, Read, Failed };
    virtual ~AlbumStorage() = default;
    // Reads at most `maxBytes` of a slot: anything bigger is refused as Failed, with `whyNot`.
    virtual Read read(int slot, size_t maxBytes, std::string& bytes, std::string& whyNot) = 0;
    virtual bool write(int slot, const std::string& bytes, std::string& whyNot) = 0;
    // Empties the slot; false with `whyNot` when what it holds stays.
    virtual bool remove(int slot, std::string& whyNot) = 0;
    // Where a slot is kept, for the log lines about it (a file's path, say).
    virtual std::string where(int slot) const = 0;
};

}  // namespace pw
