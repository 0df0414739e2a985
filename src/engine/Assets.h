// Pictures, sounds and JSON data files of the assets folder, each read once per program run
// and kept. Scene settings hold light handles (Sprite, AudioClip) to the assets kept here.
//
// A missing or unreadable picture or sound is not an error of the scene that names it: the
// handle still remembers its path, draws or plays nothing, and the file is logged once.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/assets.h"
#include "platform/value.h"

namespace pw {

class Engine;

class Assets {
public:
    explicit Assets(Engine& e);  // e.assetsDir() is the assets folder
    ~Assets();
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    // "sprites/x.svg": its size comes from the SVG root's width and height (or viewBox).
    Sprite sprite(const std::string& path);
    // "sounds/x.wav": named after the file's stem, its length read from the WAVE header.
    AudioClip clip(const std::string& path);
    // Why the picture at `path`, read by sprite(), cannot be drawn (its file was read but its
    // size cannot be); "" when it is fine or could not be read at all.
    std::string spriteFault(const std::string& path) const;
    // A JSON data file as a Value; nullptr with `err` set when it cannot be read or parsed.
    // Failures are kept too, so a broken file costs one read per run.
    const Value* data(const std::string& path, std::string& err);
    // `rel` inside the assets folder; an absolute path stays as it is.
    std::string fullPath(const std::string& rel) const;

private:
    struct DataFile {
        std::unique_ptr<Value> value;
        std::string err;
    };
    bool readFile(const std::string& rel, std::string& bytes) const;
    // False with `err` empty when the file cannot be read, set when it is no sound of ours.
    bool readClipLength(const std::string& rel, float& seconds, std::string& err) const;

    Engine& engine_;
    std::map<std::string, std::unique_ptr<SpriteAsset>> sprites_;
    std::map<std::string, std::string> spriteFaults_;
    std::map<std::string, std::unique_ptr<ClipAsset>> clips_;
    std::map<std::string, DataFile> data_;
};

}  // namespace pw
