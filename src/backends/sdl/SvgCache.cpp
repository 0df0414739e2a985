#include "backends/sdl/SvgCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace pw {

namespace {

std::string joinPath(const std::string& dir, const std::string& rel) {
    if (dir.empty() || (!rel.empty() && rel.front() == '/')) return rel;
    return dir.back() == '/' ? dir + rel : dir + "/" + rel;
}

std::string readFile(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    ok = bool(in);
    return text.str();
}

}  // namespace

SvgCache::SvgCache(SDL_Renderer* renderer, std::string assetsDir, Logger log)
    : renderer_(renderer), assetsDir_(std::move(assetsDir)), log_(std::move(log)) {}

SvgCache::~SvgCache() {
    for (auto& [key, raster] : rasters_) SDL_DestroyTexture(raster.texture);
}

int SvgCache::sizeStep(float scale) {
    // The small epsilon keeps an exact step (1.0, 1.15, ...) on its own step despite rounding.
    return int(std::ceil(std::log(scale) / std::log(kStepRatio) - 1e-4f));
}

float SvgCache::stepScale(int step) { return std::pow(kStepRatio, float(step)); }

SDL_Texture* SvgCache::texture(const SpriteAsset& asset, float drawnW, float drawnH) {
    Source& src = source(asset);
    if (!src.ok || !(drawnW > 0) || !(drawnH > 0)) return nullptr;
    // Stretched pictures are rasterised for the direction that needs more pixels.
    const float scale = std::max(drawnW / src.w, drawnH / src.h);
    const std::pair<std::string, int> key{asset.path, sizeStep(scale)};
    Raster& raster = rasters_[key];
    if (!raster.texture) raster.texture = rasterise(asset.path, src, key.second);
    if (!raster.texture) {
        src.ok = false;  // logged once; the sprite is not drawn from now on
        rasters_.erase(key);
        return nullptr;
    }
    raster.lastUsed = frame_;
    return raster.texture;
}

void SvgCache::endFrame() {
    ++frame_;
    for (auto it = rasters_.begin(); it != rasters_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = rasters_.erase(it);
        } else {
            ++it;
        }
    }
}

SvgCache::Source& SvgCache::source(const SpriteAsset& asset) {
    auto found = sources_.find(asset.path);
    if (found != sources_.end()) return found->second;
    Source& src = sources_[asset.path];
    if (!asset.loaded) return src;  // the engine has already logged the missing file
    const std::string file = joinPath(assetsDir_, asset.path);
    bool read = false;
    src.bytes = readFile(file, read);
    src.w = asset.width, src.h = asset.height;
    if (!read) {
        log_("cannot read sprite " + file);
    } else if (src.w <= 0 || src.h <= 0) {
        src.ok = readSize(file, src);
    } else {
        src.ok = true;
    }
    return src;
}

bool SvgCache::readSize(const std::string& file, Source& src) {
    SDL_RWops* rw = SDL_RWFromConstMem(src.bytes.data(), int(src.bytes.size()));
    SDL_Surface* surface = IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    if (!surface) {
        log_("cannot load sprite " + file + ": " + IMG_GetError());
        return false;
    }
    src.w = float(surface->w), src.h = float(surface->h);
    SDL_FreeSurface(surface);
    return src.w > 0 && src.h > 0;
}

SDL_Texture* SvgCache::rasterise(const std::string& path, const Source& src, int step) {
    float scale = stepScale(step);
    scale = std::min(scale, float(kMaxSide) / std::max(src.w, src.h));
    const int w = std::max(1, int(std::lround(src.w * scale)));
    const int h = std::max(1, int(std::lround(src.h * scale)));
    SDL_RWops* rw = SDL_RWFromConstMem(src.bytes.data(), int(src.bytes.size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!surface) {
        log_("cannot rasterise sprite " + path + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        log_("cannot make a texture for sprite " + path + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace pw
