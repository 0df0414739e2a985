// Sprite pictures as textures, rasterised from their SVG files at the size they are drawn on
// screen so they stay crisp at any scale. A raster is reused while the drawn size stays within
// 15 % of the size it was made for; beyond that the picture is rasterised afresh (and the old
// raster kept for a while, in case that size comes back). Rasters not drawn for a few seconds
// are let go.
//
// Nothing is rasterised one picture at a time in the middle of a frame: prepare() is given
// every picture a frame draws, and rasterises those that are missing all together, on as many
// threads as there are pictures (up to the cores), before the frame draws any of them. The
// pictures a frame has but cannot show yet (under the loading panel, just past the view's
// edge) are rasterised on threads in the background, for the frame that shows them. Those it
// cannot show while the stage lasts (under another picture, far out of view) are not made,
// and a raster only they would use is let go like one not drawn: memory holds what can be
// seen. Each picture is looked at once, small, when it
// is first seen: whether it is opaque everywhere (it hides what lies under it) and whether it
// is one plain colour (drawn as a fill, never rasterised).
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets.h"
#include "platform/math.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace pw {

class SvgCache {
public:
    using Logger = std::function<void(const std::string&)>;
    static constexpr float kReuseRatio = 1.15f;
    static constexpr int kMaxSide = 4096;  // larger textures fail on many GPUs
    static constexpr uint64_t kKeepFrames = 180;
    static constexpr int kProbeSide = 96;  // the size a picture is first looked at
    // An opaque picture's least alpha: where shapes meet, pixels may be a little see-through.
    static constexpr int kSeamAlpha = 184;
    // Pictures shown now that are bigger than this many pixels are rasterised in strips of
    // about this size on parallel threads.
    static constexpr int kPartPixels = 256 * 1024;

    // A picture a frame draws at `w` x `h` screen pixels; `now`: it shows in this frame;
    // `soon`: it does not, but is about to.
    struct Want {
        const SpriteAsset* asset = nullptr;
        float w = 0, h = 0;
        bool now = true;
        bool soon = true;
    };

    SvgCache(SDL_Renderer* renderer, std::string assetsDir, Logger log);
    ~SvgCache();
    SvgCache(const SvgCache&) = delete;
    SvgCache& operator=(const SvgCache&) = delete;

    // Reads and looks at every picture of `assets` not seen before, in parallel.
    void load(const std::vector<const SpriteAsset*>& assets);
    // Rasterises every raster `wants` needs that is missing: those shown now at once and in
    // parallel, those shown soon in the background, the others not at all.
    void prepare(const std::vector<Want>& wants);
    // The picture rasterised for drawing `drawnW` x `drawnH` screen pixels; nullptr when it
    // cannot be drawn (missing or broken file: logged once). Rasterises it here if prepare()
    // was not told of it.
    SDL_Texture* texture(const SpriteAsset& asset, float drawnW, float drawnH);
    // Whether the picture hides what lies under it (every pixel opaque).
    bool opaque(const SpriteAsset& asset);
    // The colour of a picture that is one plain colour throughout (opaque); nullptr if it is not.
    const Color* plainColour(const SpriteAsset& asset);
    // Call once per frame after drawing: takes in the rasters finished in the background and
    // forgets those unused for kKeepFrames frames.
    void endFrame();
    size_t rasterCount() const;
    size_t backgroundJobs() const { return pending_.size(); }
    // Waits for the background rasters and takes them in.
    void finishBackground();

    // How far a raster made at `rasterScale` is from the `wanted` scale, as a ratio >= 1; it
    // is reused while that stays within kReuseRatio.
    static float mismatch(float rasterScale, float wanted);

private:
    enum class Look { Picture, Opaque, Plain };
    struct Source {
        std::string bytes;
        float w = 0, h = 0;  // the picture's own size in pixels
        bool ok = false;
        Look look = Look::Picture;
        Color colour;         // of a plain picture
        std::string problem;  // what went wrong reading it, logged by the main thread
    };
    struct Raster {
        SDL_Texture* texture = nullptr;
        float scale = 0;
        uint64_t lastUsed = 0;
    };
    struct Job {
        Job() = default;
        Job(std::string p, Source* s, float sc) : path(std::move(p)), src(s), scale(sc) {}
        std::string path;
        Source* src = nullptr;
        float scale = 0;
        bool inParts = false;  // a big picture is cut into strips rasterised side by side
        SDL_Surface* surface = nullptr;
        std::string problem;
    };
    struct Pending {
        std::string path;
        float scale = 0;
        std::future<Job> done;
    };

    Source& source(const SpriteAsset& asset);
    static void read(const std::string& file, const SpriteAsset& asset, Source& src);
    static void lookAt(Source& src);
    float scaleFor(const Source& src, float drawnW, float drawnH) const;
    Raster* closest(std::vector<Raster>& rasters, float scale);
    bool queued(const std::vector<Job>& jobs, const std::string& path, float scale) const;
    Pending* pendingFor(const std::string& path, float scale);
    static Job rasterise(Job job);
    static Job inBackground(Job job);
    SDL_Texture* adopt(Job& job);
    void takeFinished(bool wait);

    SDL_Renderer* renderer_;
    std::string assetsDir_;
    Logger log_;
    uint64_t frame_ = 0;
    std::unordered_map<std::string, Source> sources_;
    std::unordered_map<std::string, std::vector<Raster>> rasters_;
    std::vector<Pending> pending_;
    // Scratch, kept from frame to frame.
    std::vector<Job> jobs_, later_;
    std::vector<std::pair<const SpriteAsset*, Source*>> fresh_;
};

}  // namespace pw
