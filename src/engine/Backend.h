// What the engine needs from the backend beyond drawing: sound output and the storage the
// preferences live in. Headless runs use the quiet, in-memory or file-based versions.
#pragma once

#include <optional>
#include <string>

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
};

}  // namespace pw
