// Sprite pictures as textures, rasterised from their SVG files at the size they are drawn on
// screen so they stay crisp at any scale. A picture is kept per size step (15 % apart): a
// sprite that grows or shrinks a little reuses its texture, one that changes a lot gets a
// fresh raster, and rasters no longer drawn are let go after a while.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/assets.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace pw {

class SvgCache {
public:
    using Logger = std::function<void(const std::string&)>;
    static constexpr float kStepRatio = 1.15f;
    static constexpr int kMaxSide = 4096;     // larger textures fail on many GPUs
    static constexpr uint64_t kKeepFrames = 180;

    SvgCache(SDL_Renderer* renderer, std::string assetsDir, Logger log);
    ~SvgCache();
    SvgCache(const SvgCache&) = delete;
    SvgCache& operator=(const SvgCache&) = delete;

    // The picture rasterised for drawing `drawnW` x `drawnH` screen pixels; nullptr when it
    // cannot be drawn (missing or broken file: logged once).
    SDL_Texture* texture(const SpriteAsset& asset, float drawnW, float drawnH);
    // Call once per frame after drawing: forgets rasters unused for kKeepFrames frames.
    void endFrame();
    size_t rasterCount() const { return rasters_.size(); }

    // The size step of a scale (picture pixels to screen pixels) and the scale rasterised for
    // it: never below the wanted scale, so a picture is only ever drawn slightly smaller.
    static int sizeStep(float scale);
    static float stepScale(int step);

private:
    struct Source {
        std::string bytes;
        float w = 0, h = 0;  // the picture's own size in pixels
        bool ok = false;
    };
    struct Raster {
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;
    };

    Source& source(const SpriteAsset& asset);
    SDL_Texture* rasterise(const std::string& path, const Source& src, int step);
    bool readSize(const std::string& path, Source& src);

    SDL_Renderer* renderer_;
    std::string assetsDir_;
    Logger log_;
    uint64_t frame_ = 0;
    std::unordered_map<std::string, Source> sources_;
    std::map<std::pair<std::string, int>, Raster> rasters_;
};

}  // namespace pw
