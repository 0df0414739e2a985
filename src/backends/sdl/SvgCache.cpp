#include "backends/sdl/SvgCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "backends/common/ParallelFor.h"
#include "backends/sdl/SvgPart.h"

namespace pw {

namespace {

std::string joinPath(const std::string& dir, const std::string& rel) {
    if (dir.empty() || (!rel.empty() && rel.front() == '/')) return rel;
    return dir.back() == '/' ? dir + rel : dir + "/" + rel;
}

bool readFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    bytes.resize(size_t(in.tellg()));
    in.seekg(0);
    return bool(in.read(bytes.data(), std::streamsize(bytes.size())));
}

}  // namespace

SvgCache::SvgCache(SDL_Renderer* renderer, std::string assetsDir, Logger log)
    : renderer_(renderer), assetsDir_(std::move(assetsDir)), log_(std::move(log)) {}

SvgCache::~SvgCache() {
    for (Pending& p : pending_) {
        Job job = p.done.get();
        if (job.surface) SDL_FreeSurface(job.surface);
    }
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

// Stretched pictures are rasterised for the direction that needs more pixels.
float SvgCache::scaleFor(const Source& src, float drawnW, float drawnH) const {
    return std::min(std::max(drawnW / src.w, drawnH / src.h),
                    float(kMaxSide) / std::max(src.w, src.h));
}

void SvgCache::load(const std::vector<const SpriteAsset*>& assets) {
    fresh_.clear();
    for (const SpriteAsset* asset : assets) {
        if (!asset || sources_.count(asset->path)) continue;
        fresh_.emplace_back(asset, &sources_[asset->path]);
    }
    if (fresh_.empty()) return;
    // Each thread fills a source of its own; the map's entries stay where they are.
    parallelFor(fresh_.size(), [this](size_t i) {
        read(joinPath(assetsDir_, fresh_[i].first->path), *fresh_[i].first, *fresh_[i].second);
    });
    for (auto& [asset, src] : fresh_)
        if (!src->problem.empty()) log_(src->problem);
}

SvgCache::Source& SvgCache::source(const SpriteAsset& asset) {
    auto found = sources_.find(asset.path);
    if (found != sources_.end()) return found->second;
    Source& src = sources_[asset.path];
    read(joinPath(assetsDir_, asset.path), asset, src);
    if (!src.problem.empty()) log_(src.problem);
    return src;
}

void SvgCache::read(const std::string& file, const SpriteAsset& asset, Source& src) {
    if (!asset.loaded) return;  // the engine has already logged the missing file
    if (!readFile(file, src.bytes)) {
        src.problem = "cannot read sprite " + file;
        return;
    }
    src.w = asset.width, src.h = asset.height;
    if (src.w <= 0 || src.h <= 0) {
        SDL_Surface* own = rasteriseSvg(src.bytes, 0, 0);
        if (!own) {
            src.problem = "cannot load sprite " + file + ": " + IMG_GetError();
            return;
        }
        src.w = float(own->w), src.h = float(own->h);
        SDL_FreeSurface(own);
        if (!(src.w > 0 && src.h > 0)) return;
    }
    src.ok = true;
    lookAt(src);
}

// A small raster tells whether the picture is opaque and whether it is one colour. Where two
// shapes meet inside a pixel the rasteriser lets a little show through (at worst a quarter):
// such seams do not make a picture see-through, a picture that is see-through all over does.
void SvgCache::lookAt(Source& src) {
    const float s = float(kProbeSide) / std::max(src.w, src.h);
    const int w = clampToInt(std::round(src.w * s), 1, kProbeSide);
    const int h = clampToInt(std::round(src.h * s), 1, kProbeSide);
    SDL_Surface* probe = rasteriseSvg(src.bytes, w, h);
    SDL_Surface* rgba =
        probe ? SDL_ConvertSurfaceFormat(probe, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (probe) SDL_FreeSurface(probe);
    if (!rgba) return;  // rasterising for real will say what is wrong
    // A last row or column the picture covers only in part is not looked at.
    const int fullW = clampToInt(src.w * s, 1, rgba->w);
    const int fullH = clampToInt(src.h * s, 1, rgba->h);
    const auto* first = static_cast<const Uint8*>(rgba->pixels);
    bool seamsOnly = true, plain = true;
    int solid = 0;
    for (int y = 0; y < fullH && seamsOnly; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < fullW && seamsOnly; ++x) {
            const Uint8* p = row + 4 * x;
            seamsOnly = p[3] >= kSeamAlpha;
            solid += p[3] == 255;
            plain = plain && std::equal(p, p + 4, first);
        }
    }
    const bool opaque = seamsOnly && solid * 10 >= fullW * fullH * 9;
    if (opaque) src.look = plain && first[3] == 255 ? Look::Plain : Look::Opaque;
    if (src.look == Look::Plain)
        src.colour = {float(first[0]) / 255, float(first[1]) / 255, float(first[2]) / 255, 1};
    SDL_FreeSurface(rgba);
}

bool SvgCache::opaque(const SpriteAsset& asset) {
    const Source& src = source(asset);
    return src.ok && src.look != Look::Picture;
}

const Color* SvgCache::plainColour(const SpriteAsset& asset) {
    const Source& src = source(asset);
    return src.ok && src.look == Look::Plain ? &src.colour : nullptr;
}

bool SvgCache::queued(const std::vector<Job>& jobs, const std::string& path, float scale) const {
    return std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) {
        return j.path == path && mismatch(j.scale, scale) <= kReuseRatio;
    });
}

SvgCache::Pending* SvgCache::pendingFor(const std::string& path, float scale) {
    for (Pending& p : pending_)
        if (p.path == path && mismatch(p.scale, scale) <= kReuseRatio) return &p;
    return nullptr;
}

void SvgCache::prepare(const std::vector<Want>& wants) {
    jobs_.clear();
    later_.clear();
    for (const Want& want : wants) {
        if (!want.asset || !(want.w > 0) || !(want.h > 0) || !(want.now || want.soon)) continue;
        Source& src = source(*want.asset);
        if (!src.ok || src.look == Look::Plain) continue;
        const float scale = scaleFor(src, want.w, want.h);
        const std::string& path = want.asset->path;
        if (Raster* have = closest(rasters_[path], scale)) {
            have->lastUsed = frame_;  // a picture about to show stays ready for it
            continue;
        }
        if (queued(jobs_, path, scale)) continue;
        Pending* pending = pendingFor(path, scale);
        if (!want.now) {
            if (!pending && !queued(later_, path, scale)) later_.push_back(Job{path, &src, scale});
            continue;
        }
        // Needed now and already on its way: wait for it rather than make it twice.
        if (pending) {
            pending->done.wait();
            continue;
        }
        jobs_.push_back(Job{path, &src, scale});
        jobs_.back().inParts = true;
    }
    takeFinished(false);
    parallelFor(jobs_.size(), [this](size_t i) { jobs_[i] = rasterise(std::move(jobs_[i])); });
    for (Job& job : jobs_) adopt(job);
    // Only now, so that they do not take cores from the pictures this frame shows.
    for (Job& job : later_)
        if (!closest(rasters_[job.path], job.scale))
            pending_.push_back({job.path, job.scale,
                                std::async(std::launch::async, inBackground, std::move(job))});
}

// A picture for later, on a thread that gives way to the game's own.
SvgCache::Job SvgCache::inBackground(Job job) {
#ifdef __linux__
    setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), 10);
#endif
    return rasterise(std::move(job));
}

SvgCache::Job SvgCache::rasterise(Job job) {
    // A scale that no size follows (a NaN from a picture of no size) rasterises one pixel.
    const int w = clampToInt(std::round(job.src->w * job.scale), 1, kMaxSide);
    const int h = clampToInt(std::round(job.src->h * job.scale), 1, kMaxSide);
    if (job.inParts) job.surface = rasteriseInParts(job.src->bytes, w, h, kPartPixels);
    if (!job.surface) job.surface = rasteriseSvg(job.src->bytes, w, h);
    if (!job.surface) job.problem = "cannot rasterise sprite " + job.path + ": " + IMG_GetError();
    return job;
}

// Makes the texture of a finished raster and keeps it; nullptr when that failed (logged, and
// the sprite is not drawn from now on).
SDL_Texture* SvgCache::adopt(Job& job) {
    SDL_Texture* texture = nullptr;
    if (job.surface) {
        texture = SDL_CreateTextureFromSurface(renderer_, job.surface);
        SDL_FreeSurface(job.surface);
        job.surface = nullptr;
        if (!texture)
            job.problem = "cannot make a texture for sprite " + job.path + ": " + SDL_GetError();
    }
    if (!texture) {
        if (job.src->ok) log_(job.problem);  // once, though a frame may have asked for two sizes
        job.src->ok = false;
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    rasters_[job.path].push_back(Raster{texture, job.scale, frame_});
    return texture;
}

void SvgCache::takeFinished(bool wait) {
    std::erase_if(pending_, [&](Pending& p) {
        if (!wait && p.done.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        Job job = p.done.get();
        adopt(job);
        return true;
    });
}

void SvgCache::finishBackground() { takeFinished(true); }

SDL_Texture* SvgCache::texture(const SpriteAsset& asset, float drawnW, float drawnH) {
    Source& src = source(asset);
    if (!src.ok || !(drawnW > 0) || !(drawnH > 0)) return nullptr;
    const float scale = scaleFor(src, drawnW, drawnH);
    Raster* raster = closest(rasters_[asset.path], scale);
    if (!raster) {
        Job job = rasterise(Job{asset.path, &src, scale});
        if (!adopt(job)) return nullptr;
        raster = &rasters_[asset.path].back();
    }
    raster->lastUsed = frame_;
    return raster->texture;
}

void SvgCache::endFrame() {
    ++frame_;
    takeFinished(false);
    for (auto& [path, rasters] : rasters_) {
        std::erase_if(rasters, [&](const Raster& r) {
            if (frame_ - r.lastUsed <= kKeepFrames) return false;
            SDL_DestroyTexture(r.texture);
            return true;
        });
    }
}

}  // namespace pw
