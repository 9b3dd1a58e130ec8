#pragma once
// Text through SDL2_ttf with a CJK-capable font found through fontconfig, one cached texture per
// (text, pixel size, colour, wrap width). Without a font the cache says so once in the log and
// every request answers null: texts are skipped, nothing else changes.

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

namespace engine::sdl {

class TextCache {
public:
    // Finds the font through fontconfig.
    TextCache();
    // Uses this font file (tests use it to check the no-font path).
    explicit TextCache(const std::string& fontPath);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool Available() const { return !fontPath.empty(); }
    const std::string& FontPath() const { return fontPath; }

    // The font at a pixel size, opened on first use; null without a font.
    TTF_Font* Font(int pixelSize);

    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    // wrapWidth 0 renders one line per '\n'-separated line without wrapping.
    Entry Get(SDL_Renderer* renderer, const std::string& text, int pixelSize, SDL_Color color, int wrapWidth);

    // Drops textures not asked for during the last few frames (counters and timers change text
    // every frame and would otherwise pile up).
    void EndFrame();
    std::size_t Size() const { return entries.size(); }

    // Every texture belongs to one renderer; drop them all before that renderer goes.
    void Clear();

    // A font file that covers Japanese, empty when none is found.
    static std::string FindFontFile();

private:
    void Open(const std::string& path);

    using Key = std::tuple<std::string, int, std::uint32_t, int>;
    struct Cached {
        Entry entry;
        long long lastUsed = 0;
    };
    std::string fontPath;
    std::map<int, TTF_Font*> fonts;
    std::map<Key, Cached> entries;
    SDL_Renderer* owner = nullptr;
    long long frame = 0;
    bool ttfStarted = false;
};

} // namespace engine::sdl
