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
    for (auto& [path, rasters] : rasters_)
        for (Raster& r : rasters) SDL_DestroyTexture(r.texture);
}

float SvgCache::mismatch(float rasterScale, float wanted) {
    return rasterScale > wanted ? rasterScale / wanted : wanted / rasterScale;
}

size_t SvgCache::rasterCount() const {
    size_t n = 0;
    for (auto& [path, list] : rasters_) n += list.size();
    return n;
}

SvgCache::Raster* SvgCache::closest(std::vector<Raster>& rasters, float scale) {
    Raster* best = nullptr;
    for (Raster& r : rasters)
        if (!best || mismatch(r.scale, scale) < mismatch(best->scale, scale)) best = &r;
    return best && mismatch(best->scale, scale) <= kReuseRatio ? best : nullptr;
}

SDL_Texture* SvgCache::texture(const SpriteAsset& asset, float drawnW, float drawnH) {
    Source& src = source(asset);
    if (!src.ok || !(drawnW > 0) || !(drawnH > 0)) return nullptr;
    // Stretched pictures are rasterised for the direction that needs more pixels.
    const float scale = std::min(std::max(drawnW / src.w, drawnH / src.h),
                                 float(kMaxSide) / std::max(src.w, src.h));
    std::vector<Raster>& rasters = rasters_[asset.path];
    Raster* raster = closest(rasters, scale);
    if (!raster) {
        SDL_Texture* made = rasterise(asset.path, src, scale);
        if (!made) {
            src.ok = false;  // logged once; the sprite is not drawn from now on
            return nullptr;
        }
        raster = &rasters.emplace_back(Raster{made, scale, 0});
    }
    raster->lastUsed = frame_;
    return raster->texture;
}

void SvgCache::endFrame() {
    ++frame_;
    for (auto& [path, rasters] : rasters_) {
        std::erase_if(rasters, [&](const Raster& r) {
            if (frame_ - r.lastUsed <= kKeepFrames) return false;
            SDL_DestroyTexture(r.texture);
            return true;
        });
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

SDL_Texture* SvgCache::rasterise(const std::string& path, const Source& src, float scale) {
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
