/*
 * Loads sprites, sounds and data files by path and keeps each result for later requests. Every
 * lookup reads its file on the first request only, and a failure is kept as well, so a bad file is
 * neither read nor logged again. Sprites and sounds always yield a handle, with `loaded` set only
 * on success, while data() returns null and an error. Pictures are read just for their size and
 * sounds for their length.
 */
#include "engine/Assets.h"

#include <cstdint>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/ReadFile.h"
#include "engine/SceneLoader.h"
#include "engine/SvgSize.h"
#include "engine/WavLength.h"

namespace pw {

Assets::Assets(Engine& e) : engine_(e) {}
Assets::~Assets() = default;

// Absolute paths, and all paths when no assets directory is set, are used as they are.
std::string Assets::fullPath(const std::string& rel) const {
    const std::string& dir = engine_.assetsDir();
    if (dir.empty() || std::filesystem::path(rel).is_absolute()) return rel;
    return (std::filesystem::path(dir) / rel).string();
}

bool Assets::readFile(const std::string& rel, std::string& bytes) const {
    // A picture, sound or clip of ours is at most a few megabytes (the music is one).
    constexpr size_t kMaxAssetBytes = 32 * 1024 * 1024;
    std::string whyNot;
    return !rel.empty() && readRegularFile(fullPath(rel), kMaxAssetBytes, bytes, whyNot);
}

Sprite Assets::sprite(const std::string& path) {
    // The asset is held by pointer, so the handles given out keep pointing at it as the map grows.
    auto& slot = sprites_[path];
    if (!slot) {
        slot = std::make_unique<SpriteAsset>();
        slot->path = path;
        std::string text, err;
        SvgSize size;
        if (!readFile(path, text)) {
            engine_.log("missing sprite \"" + path + "\": cannot read " + fullPath(path));
        } else if (!readSvgSize(text, size, err)) {
            // Only a file that was read but is malformed is recorded; for a missing one
            // spriteFault returns an empty string.
            spriteFaults_[path] = "bad sprite \"" + path + "\": " + err;
            engine_.log(spriteFaults_[path]);
        } else {
            slot->width = size.width;
            slot->height = size.height;
            slot->loaded = true;
        }
    }
    return Sprite(slot.get());
}

std::string Assets::spriteFault(const std::string& path) const {
    auto found = spriteFaults_.find(path);
    return found == spriteFaults_.end() ? std::string() : found->second;
}

// On false, an empty `err` means the file could not be read and a filled one says what is wrong
// with its contents; clip() picks its log line by this.
bool Assets::readClipLength(const std::string& rel, float& seconds, std::string& err) const {
    // The header is all a length needs: the samples (megabytes for the music) are not read.
    constexpr size_t kHeaderBytes = 64 * 1024;
    std::string head, whyNot;
    uint64_t fileBytes = 0;
    if (rel.empty() || !readRegularFileHead(fullPath(rel), kHeaderBytes, head, fileBytes, whyNot))
        return false;
    const uint64_t dataEnd = engine_.soundsAreHeaders() ? UINT64_MAX : fileBytes;
    if (readWavLength(head, dataEnd, seconds, err)) return true;
    if (head.size() == fileBytes) return false;  // all of it was read: `err` says what is wrong
    // Chunks before the data that reach past the head: the whole file, as any other asset.
    std::string whole;
    // Drops the message from the partial read, which would make an unreadable file look like a bad
    // one.
    if (!readFile(rel, whole)) return err.clear(), false;
    err.clear();
    return readWavLength(whole, dataEnd, seconds, err);
}

AudioClip Assets::clip(const std::string& path) {
    auto& slot = clips_[path];
    if (!slot) {
        slot = std::make_unique<ClipAsset>();
        slot->path = path;
        // "sounds/tap.wav" gets the name "tap".
        slot->name = std::filesystem::path(path).stem().string();
        std::string err;
        float seconds = 0;
        if (readClipLength(path, seconds, err)) {
            slot->length = seconds;
            slot->loaded = true;
        } else if (err.empty()) {
            engine_.log("missing sound \"" + path + "\": cannot read " + fullPath(path));
        } else {
            engine_.log("bad sound \"" + path + "\": " + err);
        }
    }
    return AudioClip(slot.get());
}

// The returned value belongs to the cache. `err` is written only on failure, with the same message
// each time.
const Value* Assets::data(const std::string& path, std::string& err) {
    auto found = data_.find(path);
    if (found == data_.end()) {
        DataFile f;
        std::string text, why;
        auto v = std::make_unique<Value>();
        if (!readFile(path, text))
            f.err = "cannot read data file \"" + path + "\"";
        else if (!SceneLoader::parseJson(text, *v, why))
            f.err = "data file \"" + path + "\": " + why;
        else
            f.value = std::move(v);
        found = data_.emplace(path, std::move(f)).first;
    }
    if (!found->second.value) err = found->second.err;
    return found->second.value.get();
}

}  // namespace pw
