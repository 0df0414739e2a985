// Texts rendered with SDL2_ttf into textures, white so a colour tint gives them any colour,
// and kept while they are drawn: most texts on screen do not change from frame to frame.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "engine/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace pw {

class TextCache {
public:
    using Logger = std::function<void(const std::string&)>;
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr uint64_t kKeepFrames = 120;
    static constexpr int kMaxFontPx = 1024;  // pixels: a letter about the height of a screen

    TextCache(SDL_Renderer* renderer, std::string fontPath, Logger log);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Rendered {
        SDL_Texture* texture = nullptr;  // nullptr: nothing to draw
        int w = 0, h = 0;
    };
    // `wrapWidth` > 0 breaks lines to fit that many pixels; newlines always break.
    Rendered text(const std::string& text, float fontPx, int wrapWidth, HAlign align);
    void endFrame();
    size_t textCount() const { return texts_.size(); }

private:
    using Key = std::tuple<std::string, int, int, HAlign>;
    struct Entry {
        Rendered rendered;
        uint64_t lastUsed = 0;
    };

    TTF_Font* font(int px);
    Rendered render(const Key& key);

    SDL_Renderer* renderer_;
    std::string fontPath_;
    Logger log_;
    bool ttfReady_ = false;
    bool fontFailed_ = false;
    uint64_t frame_ = 0;
    std::map<int, TTF_Font*> fonts_;
    std::map<Key, Entry> texts_;
};

}  // namespace pw
