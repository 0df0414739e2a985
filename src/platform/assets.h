// Pictures and sounds as scene settings see them: light handles to assets that the engine
// loads once per program run. A handle to a missing file is not empty: it remembers the path,
// draws or plays nothing, and the engine has logged the missing file once.
#pragma once

#include <string>

namespace pw {

struct SpriteAsset {
    std::string path;  // relative to the assets folder, e.g. "sprites/tomato.svg"
    float width = 0;   // picture size in pixels; 100 pixels make one world unit
    float height = 0;
    bool loaded = false;
};

struct ClipAsset {
    std::string path;  // e.g. "sounds/click_02.wav"
    std::string name;  // file name without folder and extension, e.g. "click_02"
    float length = 0;  // seconds
    bool loaded = false;
};

class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const SpriteAsset* a) : asset_(a) {}
    bool empty() const { return asset_ == nullptr; }
    bool drawable() const { return asset_ && asset_->loaded; }
    const SpriteAsset* asset() const { return asset_; }
    std::string name() const { return asset_ ? asset_->path : std::string("none"); }
    float worldWidth() const { return asset_ ? asset_->width / 100.0f : 0; }
    float worldHeight() const { return asset_ ? asset_->height / 100.0f : 0; }
    friend bool operator==(Sprite a, Sprite b) { return a.asset_ == b.asset_; }

private:
    const SpriteAsset* asset_ = nullptr;
};

class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(const ClipAsset* a) : asset_(a) {}
    bool empty() const { return asset_ == nullptr; }
    const ClipAsset* asset() const { return asset_; }
    std::string name() const { return asset_ ? asset_->name : std::string("none"); }
    float length() const { return asset_ ? asset_->length : 0; }
    friend bool operator==(AudioClip a, AudioClip b) { return a.asset_ == b.asset_; }

private:
    const ClipAsset* asset_ = nullptr;
};

}  // namespace pw
