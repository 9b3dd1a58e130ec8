/*
 * Turns texts into textures with SDL_ttf, using a font file found through fontconfig, and keeps
 * them for reuse by text, pixel size, colour and wrap width. Get serves a cached texture or
 * renders a new one, and returns an empty entry when it cannot, so callers must check the texture.
 * EndFrame is meant to run once per frame, as its counter is the clock by which unused textures
 * are dropped. The cache owns the textures it hands out and holds those of one SDL renderer at a
 * time.
 */
#include "engine/sdl/TextCache.h"

#include "engine/Engine.h"

#include <fontconfig/fontconfig.h>

namespace engine::sdl {

namespace {

// Frames a text may go unused before its texture is dropped.
constexpr long long KEEP_UNUSED_FRAMES = 120;
constexpr char32_t HIRAGANA_A = 0x3042;

std::string MatchFont(const char* pattern) {
    std::string file;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (pat == nullptr) {
        return file;
    }
    // Fontconfig needs both substitution steps done on the pattern before it is matched.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    if (match != nullptr) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path != nullptr) {
            // The path belongs to the match, so it is copied before the match is destroyed.
            file = reinterpret_cast<const char*>(path);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return file;
}

// One hiragana letter stands for the whole script; a file that cannot be opened counts as not
// covering it.
bool CoversJapanese(const std::string& path) {
    TTF_Font* font = TTF_OpenFont(path.c_str(), 16);
    if (font == nullptr) {
        return false;
    }
    const bool covered = TTF_GlyphIsProvided32(font, HIRAGANA_A) != 0;
    TTF_CloseFont(font);
    return covered;
}

} // namespace

TextCache::TextCache() {
    ttfStarted = TTF_Init() == 0;
    if (ttfStarted) {
        Open(FindFontFile());
    } else {
        Engine::Get().platform.ErrorLog(std::string("text: SDL_ttf did not start, texts are skipped: ") +
                                        TTF_GetError());
    }
}

TextCache::TextCache(const std::string& path) {
    ttfStarted = TTF_Init() == 0;
    if (ttfStarted) {
        Open(path);
    }
}

void TextCache::Open(const std::string& path) {
    if (!path.empty()) {
        // A trial opening proves the file usable before its path is kept. Fonts for the sizes
        // really needed are opened later, by Font.
        if (TTF_Font* probe = TTF_OpenFont(path.c_str(), 16)) {
            TTF_CloseFont(probe);
            fontPath = path;
            return;
        }
    }
    Engine::Get().platform.ErrorLog("text: no usable font found, texts are skipped");
}

TextCache::~TextCache() {
    Clear();
    // Fonts must be closed before TTF_Quit, which runs only if this object's TTF_Init succeeded.
    for (auto& [size, font] : fonts) {
        TTF_CloseFont(font);
    }
    fonts.clear();
    if (ttfStarted) {
        TTF_Quit();
    }
}

std::string TextCache::FindFontFile() {
    if (FcInit() == FcFalse) {
        return {};
    }
    // Fontconfig answers with its closest match, possibly another font than the one named, so each
    // result is tested for Japanese.
    for (const char* pattern : {"IPAGothic", "sans-serif:lang=ja", "Noto Sans CJK JP", "sans-serif"}) {
        std::string file = MatchFont(pattern);
        if (!file.empty() && CoversJapanese(file)) {
            return file;
        }
    }
    // A font without Japanese still shows the English texts.
    return MatchFont("sans-serif");
}

// Opens one font per pixel size and keeps it until destruction. A failed opening is not stored, so
// the next call tries again.
TTF_Font* TextCache::Font(int pixelSize) {
    if (!Available() || pixelSize <= 0) {
        return nullptr;
    }
    auto it = fonts.find(pixelSize);
    if (it != fonts.end()) {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), pixelSize);
    if (font != nullptr) {
        fonts[pixelSize] = font;
    }
    return font;
}

TextCache::Entry TextCache::Get(SDL_Renderer* renderer, const std::string& text, int pixelSize,
                                SDL_Color color, int wrapWidth) {
    if (text.empty() || renderer == nullptr) {
        return {};
    }
    // A texture works only with the renderer that made it, so a change of renderer empties the
    // cache.
    if (owner != renderer) {
        Clear();
        owner = renderer;
    }
    // Packs the colour into one number for the key: 255, 128, 0, 255 becomes 0xFF8000FF.
    const std::uint32_t rgba = (std::uint32_t{color.r} << 24) | (std::uint32_t{color.g} << 16) |
                               (std::uint32_t{color.b} << 8) | std::uint32_t{color.a};
    const Key key{text, pixelSize, rgba, wrapWidth};
    auto it = entries.find(key);
    if (it != entries.end()) {
        it->second.lastUsed = frame;
        return it->second.entry;
    }
    TTF_Font* font = Font(pixelSize);
    if (font == nullptr) {
        return {};
    }
    // Wrapped rendering also breaks at '\n', so it serves multi-line texts without a width too.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color,
                                                          static_cast<Uint32>(std::max(0, wrapWidth)));
    if (surface == nullptr) {
        return {};
    }
    Entry e;
    e.texture = SDL_CreateTextureFromSurface(renderer, surface);
    e.width = surface->w;
    e.height = surface->h;
    SDL_FreeSurface(surface);
    if (e.texture == nullptr) {
        return {};
    }
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    entries[key] = Cached{e, frame};
    return e;
}

void TextCache::EndFrame() {
    ++frame;
    for (auto it = entries.begin(); it != entries.end();) {
        // A text last used in frame 10 survives frame 130 and is dropped when the counter reaches
        // 131.
        if (frame - it->second.lastUsed > KEEP_UNUSED_FRAMES) {
            SDL_DestroyTexture(it->second.entry.texture);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

// Textures handed out earlier are invalid after this. Fonts stay open, since they do not depend on
// a renderer.
void TextCache::Clear() {
    for (auto& [key, cached] : entries) {
        SDL_DestroyTexture(cached.entry.texture);
    }
    entries.clear();
    owner = nullptr;
}

} // namespace engine::sdl
