// The title scene: three backgrounds and characters (one per title version) and the logo in
// English and Japanese.

#include "content/PictureFamilies.h"
#include "content/Pictures.h"
#include "engine/Engine.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace content {

namespace {

using namespace paint;
using namespace colours;
using engine::Picture;

// Enlarges by repeating texels, which keeps the edges hard. The integer division maps columns 12
// to 15 back to source column 3 at scale 4. The scale must be at least 1.
Picture Scaled(const Picture& src, int scale, const std::string& name) {
    Picture p = Blank(name, src.width * scale, src.height * scale);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            p.Set(x, y, src.At(x / scale, y / scale));
        }
    }
    return p;
}

// Reads a picture that is already painted, so the list must be available and hold that index
// before a title character is built. The result is a reference to the engine's picture, not a copy
// of it.
const Picture& Painted(const std::string& list, std::size_t index) {
    const auto& ids = PictureList(list);
    return *engine::Engine::Get().pictures.Get(ids.at(index));
}

// A plainer crate than the one in the terrain pictures, with a fixed frame of 3 texels at any
// size. The outline is stroked last, over the outermost texels of the frame.
void CrateAt(Picture& p, int x, int y, int size, Argb body, Argb light, Argb dark) {
    FillRect(p, x, y, size, size, body);
    FillRect(p, x, y, size, 3, light);
    FillRect(p, x, y, 3, size, light);
    FillRect(p, x, y + size - 3, size, 3, dark);
    FillRect(p, x + size - 3, y, 3, size, dark);
    ThickLine(p, static_cast<float>(x + 3), static_cast<float>(y + size - 3),
              static_cast<float>(x + size - 3), static_cast<float>(y + 3), 3, light);
    StrokeRect(p, x, y, size, size, OUTLINE);
}

// The version must be 1 to 3, as it indexes the colour tables after subtracting 1. Layers go from
// the sky to the ground, each hiding part of the one behind it.
Picture Back(int version) {
    Picture p = Blank("title.back." + std::to_string(version), 880, 360);
    const Argb tops[] = {Rgb(92, 170, 236), Rgb(14, 18, 52), Rgb(255, 150, 110)};
    const Argb lows[] = {Rgb(206, 236, 250), Rgb(70, 56, 120), Rgb(255, 222, 150)};
    GradientRect(p, 0, 0, 880, 280, tops[version - 1], lows[version - 1]);
    if (version == 2) {
        // A fixed seed gives the same stars on every run. The unsigned arithmetic wraps by
        // definition, and the low 8 bits are dropped because they vary least in a generator of
        // this kind.
        std::uint32_t seed = 2024;
        auto next = [&seed](int range) {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range));
        };
        for (int i = 0; i < 220; ++i) {
            const int x = next(880);
            const int y = next(250);
            // Alpha runs from 60 to 249, so some stars are faint and others nearly solid. Every
            // fifteenth star also gets four dim neighbours and looks like a small cross.
            Blend(p, x, y, Rgb(255, 255, 230, 60 + next(190)));
            if (i % 15 == 0) {
                Blend(p, x - 1, y, Rgb(255, 255, 230, 90));
                Blend(p, x + 1, y, Rgb(255, 255, 230, 90));
                Blend(p, x, y - 1, Rgb(255, 255, 230, 90));
                Blend(p, x, y + 1, Rgb(255, 255, 230, 90));
            }
        }
        FillCircle(p, 700, 70, 26, Rgb(250, 246, 220));
        FillCircle(p, 690, 62, 6, Rgb(226, 222, 196));
    } else {
        // Version 1 has the sun high on the left. In version 3 it is centred at row 250, and the
        // far hill painted later starts at row 268 there, so the sun is partly hidden behind it.
        const float sx = version == 1 ? 160.0f : 440.0f;
        const float sy = version == 1 ? 70.0f : 250.0f;
        SoftCircle(p, sx, sy, 90, Rgb(255, 250, 210, 120));
        FillCircle(p, sx, sy, 30, Rgb(255, 248, 210));
    }
    // Rolling hills.
    const Argb hills[] = {Rgb(110, 186, 120), Rgb(38, 42, 88), Rgb(196, 120, 96)};
    const Argb hillsFar[] = {Rgb(160, 212, 180), Rgb(52, 50, 102), Rgb(232, 160, 120)};
    for (int x = 0; x < 880; ++x) {
        const float fx = static_cast<float>(x);
        const int far = static_cast<int>(250 - 22 * std::sin(fx * 0.011f) - 10 * std::sin(fx * 0.027f + 1));
        const int near = static_cast<int>(290 - 16 * std::sin(fx * 0.017f + 2) - 6 * std::sin(fx * 0.05f));
        // Each column is filled from the crest to the bottom of the picture, far hill first, so
        // that the near one overlaps it.
        FillRect(p, x, far, 1, 360 - far, hillsFar[version - 1]);
        FillRect(p, x, near, 1, 360 - near, hills[version - 1]);
    }
    // Ground of bricks with stacks of crates along it.
    for (int x = 0; x < 880; ++x) {
        for (int y = 328; y < 360; ++y) {
            const int row = y / 8;
            // The same staggered layout as the terrain bricks: the last row and the last column of
            // each 16 by 8 brick are mortar.
            const bool mortar = y % 8 == 7 || (x + (row % 2) * 8) % 16 == 15;
            Put(p, x, y, mortar ? MORTAR : (y % 8 == 0 ? BRICK_LIGHT : BRICK));
        }
    }
    FillRect(p, 0, 328, 880, 1, OUTLINE);
    for (int stack = 0; stack < 7; ++stack) {
        const int x = 40 + stack * 124;
        // Gives 1 to 3 crates and changes with the version: the first stack is 2 high in version
        // 1, 3 in version 2 and 1 in version 3.
        const int height = 1 + (stack * 5 + version) % 3;
        for (int k = 0; k < height; ++k) {
            const bool iron = (stack + k) % 4 == 3;
            // The lowest crate starts at row 296 and rests on the ground at 328. Every second one
            // is shifted by 6, so the stack looks hand-piled.
            CrateAt(p, x + (k % 2) * 6, 328 - 32 * (k + 1), 32, iron ? IRON : WOOD,
                    iron ? IRON_LIGHT : WOOD_LIGHT, iron ? IRON_DARK : WOOD_DARK);
        }
    }
    if (version == 2) {
        FillRect(p, 0, 0, 880, 360, Rgb(10, 10, 40, 70));
    }
    return p;
}

Picture Chara(int version) {
    const char* lists[] = {"player.stand", "player.pushMiddle", "player.clear"};
    // Positions in the player's picture lists, which must keep at least this many frames.
    const std::size_t index[] = {0, 2, 8};
    Picture big = Scaled(Painted(lists[version - 1], index[version - 1]), 4, "");
    Picture p = Blank("title.chara." + std::to_string(version), 160, 160);
    if (version == 2) {
        // Pushing a crate through the night.
        CrateAt(p, 108, 52, 52, WOOD, WOOD_LIGHT, WOOD_DARK);
    }
    // The figure is 32 * 4 = 128 texels in size, so 16 centres it across and 32 puts its lowest
    // row on the bottom edge. In version 2 it moves left to make room for the crate.
    Stamp(p, big, version == 2 ? -8 : 16, 32);
    return p;
}

Picture Logo(int version, bool japanese) {
    const std::string name =
        std::string("title.logo.") + (japanese ? "ja." : "en.") + std::to_string(version);
    const std::string text = japanese ? "クレートバウンド" : "CRATEBOUND";
    const int scale = japanese ? 5 : 6;
    Picture p = Blank(name, 400, 96);
    const Argb faces[] = {WOOD_LIGHT, Rgb(150, 220, 255), GOLD};
    const Argb sides[] = {WOOD_DARK, Rgb(60, 110, 190), GOLD_DARK};
    const int w = TextWidth(text, scale);
    const int x = (400 - w) / 2;
    // Glyphs are taken as 7 rows high. Raising the text by 4 makes up for the side, which reaches
    // 4 texels further down: at scale 6 the text starts at row 23.
    const int y = (96 - 7 * scale) / 2 - 4;
    // A deep side, then the face with a highlight band, then a thick outline.
    for (int d = 4; d >= 1; --d) {
        // Four copies, the furthest first, merge into a solid slanted side that the face then
        // partly covers.
        Text(p, x + d, y + d, text, sides[version - 1], scale);
    }
    Text(p, x, y, text, faces[version - 1], scale);
    Picture shine = Blank("", 400, 96);
    Text(shine, x, y, text, WHITE, scale);
    // Only the top two glyph rows stay in the highlight: at scale 6 those are rows 23 to 34.
    for (int yy = y + scale * 2; yy < 96; ++yy) {
        for (int xx = 0; xx < 400; ++xx) {
            shine.Set(xx, yy, CLEAR);
        }
    }
    for (auto& px : shine.pixels) {
        if (px != CLEAR) {
            // The highlight is made on its own picture, so the translucent white touches just the
            // letters and not the side or the background.
            px = WithAlpha(WHITE, 110);
        }
    }
    Stamp(p, shine, 0, 0);
    // Each pass adds one ring, so two give the thick outline. The small crate comes afterwards and
    // keeps its own thin one.
    OuterOutline(p, OUTLINE);
    OuterOutline(p, OUTLINE);
    // A little crate sits on the last letter's shoulder.
    CrateAt(p, x + w - 4, y - 14, 16, WOOD, WOOD_LIGHT, WOOD_DARK);
    return p;
}

// The blinking start prompt, white so the code's tint sets its colour.
Picture StartPrompt() {
    Picture p = Blank("title.start", 220, 28);
    const std::string text = "TAP TO START";
    const int w = TextWidth(text, 3);
    // The shadow goes first, one texel right and down, so the white letters lie on top of it.
    Text(p, (220 - w) / 2 + 1, 5, text, Rgb(60, 50, 70, 160), 3);
    Text(p, (220 - w) / 2, 4, text, WHITE, 3);
    OuterOutline(p, OUTLINE);
    return p;
}

} // namespace

void PaintTitle(const RegisterList& add) {
    std::vector<Picture> backs;
    std::vector<Picture> charas;
    std::vector<Picture> en;
    std::vector<Picture> ja;
    std::vector<Picture> both;
    for (int v = 1; v <= 3; ++v) {
        backs.push_back(Back(v));
        charas.push_back(Chara(v));
        en.push_back(Logo(v, false));
        ja.push_back(Logo(v, true));
        // For each version the combined list holds Japanese first, then English, so the index is
        // (v - 1) * 2, plus 1 for English: version 2 in English is 3.
        both.push_back(ja.back());
        both.push_back(en.back());
    }
    // The vectors are handed over from here on and must not be read again. The combined list holds
    // its own copies, so moving the language lists does not affect it.
    add("title.back", std::move(backs));
    add("title.chara", std::move(charas));
    add("title.logo.en", std::move(en));
    add("title.logo.ja", std::move(ja));
    add("title.logo", std::move(both));
    add("title.start", {StartPrompt()});
}

} // namespace content
