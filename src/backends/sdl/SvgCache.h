// Sprite pictures as textures, rasterised from their SVG files at the size they are drawn on
// screen so they stay crisp at any scale. A raster is reused while the drawn size stays within
// 15 % of the size it was made for; beyond that the picture is rasterised afresh (and the old
// raster kept for a while, in case that size comes back). Rasters not drawn for a few seconds
// are let go.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace pw {

class SvgCache {
public:
    using Logger = std::function<void(const std::string&)>;
    static constexpr float kReuseRatio = 1.15f;
    static constexpr int kMaxSide = 4096;  // larger textures fail on many GPUs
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
    size_t rasterCount() const;

    // How far a raster made at `rasterScale` is from the `wanted` scale, as a ratio >= 1; it
    // is reused while that stays within kReuseRatio.
    static float mismatch(float rasterScale, float wanted);

private:
    struct Source {
        std::string bytes;
        float w = 0, h = 0;  // the picture's own size in pixels
        bool ok = false;
    };
    struct Raster {
        SDL_Texture* texture = nullptr;
        float scale = 0;
        uint64_t lastUsed = 0;
    };

    Source& source(const SpriteAsset& asset);
    Raster* closest(std::vector<Raster>& rasters, float scale);
    SDL_Texture* rasterise(const std::string& path, const Source& src, float scale);
    bool readSize(const std::string& path, Source& src);

    SDL_Renderer* renderer_;
    std::string assetsDir_;
    Logger log_;
    uint64_t frame_ = 0;
    std::unordered_map<std::string, Source> sources_;
    std::unordered_map<std::string, std::vector<Raster>> rasters_;
};

}  // namespace pw
