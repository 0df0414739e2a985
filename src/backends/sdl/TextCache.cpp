/*
 * Turns strings into textures through SDL_ttf and keeps each under its text, rounded pixel size,
 * wrap width and alignment. A lookup renders only on a miss and stamps the entry with the current
 * frame number; the call that ends a frame advances that number and destroys textures not asked
 * for lately. Fonts are opened once per pixel size and stay open until the cache goes. The cache
 * owns the textures it returns, so callers must not destroy them or hold them across frames.
 */
#include "backends/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

namespace pw {

namespace {

int wrappedAlign(HAlign a) {
    switch (a) {
        case HAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case HAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case HAlign::Center:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontPath, Logger log)
    : renderer_(renderer), fontPath_(std::move(fontPath)), log_(std::move(log)) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) log_(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

// The renderer must still be alive here, and fonts must be closed before TTF_Quit.
TextCache::~TextCache() {
    for (auto& [key, entry] : texts_) SDL_DestroyTexture(entry.rendered.texture);
    for (auto& [px, font] : fonts_) TTF_CloseFont(font);
    if (ttfReady_) TTF_Quit();
}

TextCache::Rendered TextCache::text(const std::string& text, float fontPx, int wrapWidth,
                                    HAlign align) {
    // A letter taller than any screen is drawn at that height: the font's raster grows with it.
    const int px = clampToInt(std::round(fontPx), 0, kMaxFontPx);
    if (text.empty() || px <= 0 || !ttfReady_ || fontFailed_) return {};
    // Negative widths become 0, so all unwrapped requests share one entry.
    Key key{text, px, std::max(0, wrapWidth), align};
    auto found = texts_.find(key);
    // A failed render is stored too, with a null texture, so it is not retried or logged every
    // frame.
    if (found == texts_.end()) found = texts_.emplace(key, Entry{render(key), 0}).first;
    found->second.lastUsed = frame_;
    return found->second.rendered;
}

void TextCache::endFrame() {
    ++frame_;
    for (auto it = texts_.begin(); it != texts_.end();) {
        // An entry last used in frame 0 survives while frame_ is at most 120 and goes when it
        // reaches 121.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.rendered.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

TTF_Font* TextCache::font(int px) {
    auto found = fonts_.find(px);
    if (found != fonts_.end()) return found->second;
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), px);
    if (!f) {
        // One line for the run, not one per text: without the font no text can be drawn.
        log_("cannot open font " + fontPath_ + ": " + TTF_GetError());
        fontFailed_ = true;
        return nullptr;
    }
    return fonts_[px] = f;
}

TextCache::Rendered TextCache::render(const Key& key) {
    const auto& [text, px, wrap, align] = key;
    TTF_Font* f = font(px);
    if (!f) return {};
    // The alignment is kept in the font, which texts of the same size share, so it is set before
    // every render.
    TTF_SetFontWrappedAlign(f, wrappedAlign(align));
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), {255, 255, 255, 255}, Uint32(wrap));
    if (!surface) {
        log_("cannot render text \"" + text + "\": " + TTF_GetError());
        return {};
    }
    Rendered out{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (out.texture) {
        SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
    }
    return out;
}

}  // namespace pw
