/*
 * Checks the text cache with SDL_ttf and software rendering. The tests cover that the font found
 * has the needed Japanese glyphs, that a label drawn through a whole world render stays in its
 * rectangle, that equal requests share one texture until it goes unused, and that a missing font
 * costs a single log line. CodePoints serves the glyph test by splitting UTF-8 into the code
 * points SDL_ttf asks for.
 */
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "engine/sdl/Offscreen.h"
#include "engine/sdl/TextCache.h"

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <string>
#include <vector>

namespace {

// Code points of a UTF-8 string.
std::vector<char32_t> CodePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte alone gives the length, so the input must be well-formed UTF-8. Bytes E3
        // 82 B9 make n 3, and cp grows from 3 to 0xC2 to 0x30B9.
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < n; ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(n);
    }
    return out;
}

// Mixes kana, kanji, ASCII digits and full-width punctuation, so a font with only some of these
// fails.
const std::vector<std::string> JAPANESE = {
    "ステージ 07", "一時停止", "ヒントを見る", "音楽とサウンド", "広告を見てヒントを解放", "はい／いいえ"};

TEST(TextCacheTest, TheFontFoundHasEveryJapaneseGlyph) {
    engine::sdl::TextCache cache;
    ASSERT_TRUE(cache.Available()) << "no font found through fontconfig";
    TTF_Font* font = cache.Font(24);
    ASSERT_NE(font, nullptr);
    for (const std::string& text : JAPANESE) {
        for (char32_t cp : CodePoints(text)) {
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)))
                << text << " lacks U+" << std::hex << static_cast<unsigned>(cp);
        }
    }
}

TEST(TextCacheTest, JapaneseTextRendersInItsRectangle) {
    engine::Engine::Reset(false);
    auto& world = engine::Engine::Get().world;
    engine::SceneObject* canvas = world.CreateObject("canvas");
    world.AddComponent<engine::Canvas>(canvas);
    engine::SceneObject* label = world.CreateObject("label", canvas);
    auto* rt = world.AddComponent<engine::RectTransform>(label);
    rt->size = {300, 40}; // centred: canvas units 170..470 x 160..200
    auto* text = world.AddComponent<engine::Text>(label);
    text->text = "一時停止";
    text->fontSize = 24;
    text->color = engine::Color{1, 1, 1, 1};

    engine::sdl::Offscreen target(1280, 720);
    const auto pixels = target.Render(world);
    int lit = 0;
    int litOutside = 0;
    for (int y = 0; y < 720; ++y) {
        for (int x = 0; x < 1280; ++x) {
            // Alpha is masked off, so an opaque black background counts as unlit.
            const bool on = (pixels[static_cast<std::size_t>(y * 1280 + x)] & 0x00FFFFFFu) != 0;
            // The label's rectangle at two pixels per canvas unit: 170..470 becomes 340..940 and
            // 160..200 becomes 320..400.
            const bool inside = x >= 340 && x < 940 && y >= 320 && y < 400;
            (inside ? lit : litOutside) += on ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 200);
    EXPECT_EQ(litOutside, 0);
    EXPECT_GE(target.Text().Size(), 1u);
    engine::Engine::Reset(false);
}

TEST(TextCacheTest, SameTextIsCachedAndUnusedTextsAreDropped) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        // The cache lives in its own block because its textures belong to the renderer and must go
        // before SDL_DestroyRenderer.
        engine::sdl::TextCache cache;
        const SDL_Color white{255, 255, 255, 255};
        const auto a = cache.Get(renderer, "STAGE 07", 20, white, 0);
        const auto b = cache.Get(renderer, "STAGE 07", 20, white, 0);
        EXPECT_NE(a.texture, nullptr);
        EXPECT_EQ(a.texture, b.texture);
        // Colour is part of the key: the same words in red get a second texture.
        EXPECT_NE(cache.Get(renderer, "STAGE 07", 20, SDL_Color{255, 0, 0, 255}, 0).texture, a.texture);
        EXPECT_EQ(cache.Size(), 2u);
        // No text is asked for in these 200 frames, so both entries are dropped.
        for (int i = 0; i < 200; ++i) {
            cache.EndFrame();
        }
        EXPECT_EQ(cache.Size(), 0u);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

TEST(TextCacheTest, WithoutAFontTextsAreSkippedAndSaidOnce) {
    std::vector<std::string> log;
    engine::Engine::Reset(false);
    // The sink holds a reference to the local log, so it is cleared before the test returns.
    engine::Engine::Get().platform.errorLogSink = [&log](const std::string& line) { log.push_back(line); };
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        engine::sdl::TextCache cache("/nonexistent/font.ttf");
        EXPECT_FALSE(cache.Available());
        EXPECT_EQ(cache.Get(renderer, "一時停止", 20, SDL_Color{255, 255, 255, 255}, 0).texture, nullptr);
        // A second, different text shows that the log line is not written once per text.
        EXPECT_EQ(cache.Get(renderer, "STAGE", 20, SDL_Color{255, 255, 255, 255}, 0).texture, nullptr);
    }
    EXPECT_EQ(log.size(), 1u);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    engine::Engine::Get().platform.errorLogSink = nullptr;
}

} // namespace
