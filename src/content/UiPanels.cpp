/*
 * Paints dialogs, banners, plates and buttons at a requested pixel size and keeps each result in
 * the engine's picture registry. PanelPicture clamps the size, builds a name from style and size,
 * and calls Paint only when that name isn't registered. Paint works from back to front, mostly
 * through Rounded, whose later calls overwrite the earlier ones. Stars and headlines are first
 * drawn on a picture of their own, so that the outline follows only their own shape.
 */
#include "content/UiPanels.h"

#include "content/PictureFamilies.h"
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace content {

namespace {

using namespace paint;
using namespace colours;
using engine::Picture;

constexpr Argb PANEL_BODY = Rgb(248, 232, 196);
constexpr Argb NIGHT_BODY = Rgb(30, 36, 70, 215);
constexpr Argb SHADOW = Rgb(0, 0, 0, 80);

void RoundedOpaque(Picture& p, int x, int y, int w, int h, int r, Argb c) {
    // The radius can't pass half the shorter side, or the bars would get negative sizes. The two
    // bars form a cross that misses only the four corners, and a disc fills each of those. They
    // overlap, so the colour has to be opaque.
    r = std::max(0, std::min({r, w / 2, h / 2}));
    FillRect(p, x + r, y, w - 2 * r, h, c);
    FillRect(p, x, y + r, w, h - 2 * r, c);
    if (r == 0) {
        return;
    }
    const float rf = static_cast<float>(r) + 0.3f;
    // Disc centres lie on pixel centres: for x = 0, w = 20 and r = 4 they're at 4.5 and 15.5, the
    // same distance from both sides.
    const float left = static_cast<float>(x + r) + 0.5f;
    const float right = static_cast<float>(x + w - r - 1) + 0.5f;
    const float top = static_cast<float>(y + r) + 0.5f;
    const float bottom = static_cast<float>(y + h - r - 1) + 0.5f;
    for (auto [cx, cy] :
         {std::pair{left, top}, std::pair{right, top}, std::pair{left, bottom}, std::pair{right, bottom}}) {
        FillCircle(p, cx, cy, rf, c);
    }
}

// A rounded rectangle that replaces what lies beneath it: a translucent body over a rim shows
// the backdrop through it, not the rim, and corner discs and bars never stack their alpha.
void Rounded(Picture& p, int x, int y, int w, int h, int r, Argb c) {
    if (Alpha(c) == 255) {
        RoundedOpaque(p, x, y, w, h, r, c);
        return;
    }
    // The mask has the size of p, so coordinates carry over. Overlaps in its opaque white do no
    // harm, and each marked pixel of p is set to c once.
    Picture mask = Blank("", p.width, p.height);
    RoundedOpaque(mask, x, y, w, h, r, Rgb(255, 255, 255));
    for (int yy = 0; yy < p.height; ++yy) {
        for (int xx = 0; xx < p.width; ++xx) {
            if (mask.At(xx, yy) != CLEAR) {
                p.Set(xx, yy, c);
            }
        }
    }
}

// A five-pointed star of outer radius r, point up, with a dark rim.
void Star(Picture& p, float cx, float cy, float r, Argb c) {
    constexpr float PI = 3.14159265f;
    float vx[10];
    float vy[10];
    // Ten corners, 36 degrees apart, alternate between r and 0.45 r. The first is at -90 degrees,
    // which is up because y grows downwards.
    for (int k = 0; k < 10; ++k) {
        const float a = -PI / 2 + static_cast<float>(k) * PI / 5;
        const float rr = k % 2 == 0 ? r : r * 0.45f;
        vx[k] = cx + std::cos(a) * rr;
        vy[k] = cy + std::sin(a) * rr;
    }
    Picture star = Blank("", p.width, p.height);
    for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y) {
        for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            bool inside = false;
            // Even-odd test: each edge that crosses the pixel's row to the right of its centre
            // flips inside. j trails i, starting at 9 to close the shape. The first condition
            // fails for level edges, so the division never meets a zero height.
            for (int i = 0, j = 9; i < 10; j = i++) {
                if ((vy[i] > py) != (vy[j] > py) &&
                    px < (vx[j] - vx[i]) * (py - vy[i]) / (vy[j] - vy[i]) + vx[i]) {
                    inside = !inside;
                }
            }
            if (inside) {
                star.Set(x, y, c);
            }
        }
    }
    OuterOutline(star, OUTLINE);
    Stamp(p, star, 0, 0);
}

// Pixel-font text with a dark outline and a drop shadow, centred on cx.
void Headline(Picture& p, int cx, int y, const char* text, Argb face, Argb shade, int scale) {
    const int w = TextWidth(text, scale);
    Picture ink = Blank("", w + 4, 7 * scale + 5);
    Text(ink, 2, 2, text, face, scale);
    // The lower rows of each letter a little darker, for a bevelled look.
    for (int yy = 2 + 4 * scale; yy < ink.height; ++yy) {
        for (int xx = 0; xx < ink.width; ++xx) {
            if (ink.At(xx, yy) == face) {
                ink.Set(xx, yy, shade);
            }
        }
    }
    OuterOutline(ink, OUTLINE);
    // Copied once the outline is on, so the shadow has the full outlined shape. It's stamped first
    // to lie beneath, 1 pixel right and 2 down.
    Picture shadow = ink;
    for (auto& px : shadow.pixels) {
        px = px != CLEAR ? SHADOW : CLEAR;
    }
    Stamp(p, shadow, cx - ink.width / 2 + 1, y + 2);
    Stamp(p, ink, cx - ink.width / 2, y);
}

// Outline, light rim, body; the last two rows stay free for a soft shadow.
void Dialog(Picture& p, Argb rim, Argb body) {
    const int w = p.width;
    const int h = p.height;
    // Each layer leaves 3 pixels of the outline or rim below it on all sides: the outline ends at
    // column w - 2 and row h - 3, the rim at w - 5 and h - 6, the body at w - 8 and h - 9.
    Rounded(p, 1, 2, w - 1, h - 2, 12, SHADOW);
    Rounded(p, 0, 0, w - 1, h - 2, 12, OUTLINE);
    Rounded(p, 3, 3, w - 7, h - 8, 10, rim);
    Rounded(p, 6, 6, w - 13, h - 14, 8, body);
}

void Confetti(Picture& p, int count, std::uint32_t seed) {
    const Argb colours[] = {RED, GOLD, GREEN, BLUE, Rgb(236, 120, 200), Rgb(250, 250, 250)};
    std::uint32_t s = seed;
    auto next = [&s](int n) {
        // Unsigned overflow wraps, as the generator needs. The low 8 bits are shifted out because
        // they repeat in short cycles. max keeps the modulo from zero: a panel 16 wide asks for
        // next(-4) and gets 0.
        s = s * 1664525u + 1013904223u;
        return static_cast<int>((s >> 8) % static_cast<std::uint32_t>(std::max(1, n)));
    };
    for (int i = 0; i < count; ++i) {
        const int x = 10 + next(p.width - 20);
        const int y = 10 + next(p.height - 20);
        const Argb c = colours[next(6)];
        if (next(2) == 0) {
            FillRect(p, x, y, 3, 2, c);
        } else {
            FillRect(p, x, y, 2, 3, c);
        }
    }
}

void PaintClear(Picture& p) {
    const int w = p.width;
    const int h = p.height;
    Dialog(p, GOLD, CREAM);
    Rounded(p, 5, 5, w - 11, h - 12, 9, GOLD_DARK);
    Rounded(p, 8, 8, w - 17, h - 18, 7, CREAM);
    // Rays from behind the headline, on the cream body only.
    Picture rays = Blank("", w, h);
    const float cx = static_cast<float>(w) / 2;
    const float cy = 68;
    const float reach = static_cast<float>(w);
    // Steps of 2 give eight rays, 45 degrees apart and turned by 0.2 radians.
    for (int k = 0; k < 16; k += 2) {
        const float a = static_cast<float>(k) * 3.14159265f / 8 + 0.2f;
        ThickLine(rays, cx, cy, cx + std::cos(a) * reach, cy + std::sin(a) * reach, 26,
                  Rgb(255, 222, 140, 90));
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The exact colour serves as the mask, so the gold bands and the outline stay as they
            // are. This has to come before the confetti and the ribbon, which lie on top of the
            // rays.
            if (p.At(x, y) == CREAM) {
                Blend(p, x, y, rays.At(x, y));
            }
        }
    }
    // The seed comes from the size, so a 320 x 200 panel starts from 10120 and gets the same
    // scatter each time it's painted.
    Confetti(p, 60, static_cast<std::uint32_t>(w * 31 + h));
    // The ribbon that carries the stage label.
    const int rw = std::min(w - 40, 200);
    // A panel 320 wide gets the full 200 at rx = 60. Below 240 the ribbon shrinks and rx stays at
    // 20, so the tails, which begin at rx - 12, keep 8 pixels from the edge.
    const int rx = (w - rw) / 2;
    FillRect(p, rx - 12, 16, 14, 22, RED_DARK);
    FillRect(p, rx + rw - 2, 16, 14, 22, RED_DARK);
    for (int i = 0; i < 6; ++i) { // notched tails
        ClearRect(p, rx - 12, 21 + i, 5 - i, 1);
        ClearRect(p, rx - 12, 32 - i, 5 - i, 1);
        ClearRect(p, rx + rw + 7 + i, 21 + i, 5 - i, 1);
        ClearRect(p, rx + rw + 7 + i, 32 - i, 5 - i, 1);
    }
    // Drawn after the tails, so the ribbon covers their inner 3 pixels and seems to lie in front.
    FillRect(p, rx - 1, 11, rw + 2, 26, OUTLINE);
    FillRect(p, rx, 12, rw, 24, RED);
    FillRect(p, rx, 12, rw, 3, Mix(RED, WHITE, 0.35f));
    FillRect(p, rx, 33, rw, 3, RED_DARK);
    Headline(p, w / 2, 48, "CLEAR!", GOLD, Mix(GOLD, GOLD_DARK, 0.7f), 5);
    Star(p, static_cast<float>(w) / 2 - 108, 66, 10, GOLD);
    Star(p, static_cast<float>(w) / 2 + 108, 66, 10, GOLD);
    Star(p, static_cast<float>(w) / 2 - 126, 50, 5, Rgb(255, 240, 180));
    Star(p, static_cast<float>(w) / 2 + 126, 50, 5, Rgb(255, 240, 180));
}

void PaintButton(Picture& p, Argb face) {
    const int w = p.width;
    const int h = p.height;
    // From the bottom up this leaves 2 rows of shadow, 2 of outline and 2 of the darker face,
    // which shows because the last body is 2 rows shorter; it reads as a raised edge.
    Rounded(p, 0, 1, w, h - 1, 8, SHADOW);
    Rounded(p, 0, 0, w, h - 2, 8, OUTLINE);
    Rounded(p, 2, 2, w - 4, h - 6, 6, Mix(face, OUTLINE, 0.3f));
    Rounded(p, 2, 2, w - 4, h - 8, 6, face);
    FillRect(p, 7, 3, w - 14, 2, Mix(face, WHITE, 0.45f));
}

// The hint buttons' marks sit at the left, halfway down the face; the label keeps right of them.
void FilmMark(Picture& p) {
    // The face covers rows 2 to h - 7, so its middle is (h - 4) / 2, and taking off half the
    // mark's 12 rows centres it. For h = 32 the mark fills rows 8 to 19.
    const int y = (p.height - 4) / 2 - 6;
    FillRect(p, 5, y, 12, 12, OUTLINE);
    FillRect(p, 6, y + 1, 10, 10, Rgb(70, 70, 90));
    for (int i = 0; i < 4; ++i) {
        FillRect(p, 9 + i, y + 3 + i / 2, 1, 6 - i, WHITE); // a play triangle
    }
    for (int i = 0; i < 3; ++i) { // sprocket holes
        Put(p, 7, y + 3 + 3 * i, OUTLINE);
        Put(p, 14, y + 3 + 3 * i, OUTLINE);
    }
}

void BulbMark(Picture& p) {
    const int y = (p.height - 4) / 2 - 7;
    FillCircle(p, 11, static_cast<float>(y) + 5.5f, 5.5f, OUTLINE);
    FillCircle(p, 11, static_cast<float>(y) + 5.5f, 4.5f, Rgb(255, 244, 150));
    FillRect(p, 9, y + 3, 2, 2, WHITE);
    FillRect(p, 8, y + 10, 6, 4, OUTLINE);
    FillRect(p, 9, y + 11, 4, 2, GREY);
}

void Chevrons(Picture& p) {
    const int x = p.width - 26;
    const int cy = (p.height - 4) / 2;
    // Two arrowheads 8 pixels apart. As i grows, the upper and lower arms move right and close in
    // on cy, so both point right.
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; i < 6; ++i) {
            FillRect(p, x + k * 8 + i, cy - 6 + i, 3, 1, WHITE);
            FillRect(p, x + k * 8 + i, cy + 6 - i, 3, 1, WHITE);
        }
    }
}

Picture Paint(PanelStyle style, const std::string& name, int w, int h) {
    Picture p = Blank(name, w, h);
    switch (style) {
    case PanelStyle::LIGHT:
        Dialog(p, CREAM, PANEL_BODY);
        break;
    case PanelStyle::HEADED: {
        Dialog(p, CREAM, PANEL_BODY);
        // A height of 90 gives a band of 30; from 132 up it stays at 44.
        const int band = std::min(44, h / 3);
        Rounded(p, 6, 6, w - 13, band, 8, BLUE);
        // Squares off the band's lower corners, which Rounded has just rounded; the upper ones
        // keep the curve of the body beneath.
        FillRect(p, 6, 6 + band - 8, w - 13, 8, BLUE);
        FillRect(p, 12, 8, w - 25, 3, Mix(BLUE, WHITE, 0.35f));
        FillRect(p, 6, 6 + band, w - 13, 2, BLUE_DARK);
        break;
    }
    case PanelStyle::DARK:
        Dialog(p, Rgb(52, 58, 96), Rgb(36, 40, 72));
        break;
    case PanelStyle::PLATE:
        // A faint light rim keeps the plate apart from a night sky of much the same blue.
        Rounded(p, 0, 0, w, h, 4, Rgb(200, 210, 250, 70));
        Rounded(p, 1, 1, w - 2, h - 2, 3, Rgb(18, 22, 40, 160));
        break;
    case PanelStyle::BANNER:
        Rounded(p, 0, 1, w, h - 1, 9, SHADOW);
        Rounded(p, 0, 0, w, h - 1, 9, WithAlpha(OUTLINE, 230));
        Rounded(p, 2, 2, w - 4, h - 5, 7, GOLD_DARK);
        Rounded(p, 3, 3, w - 6, h - 7, 6, NIGHT_BODY);
        break;
    case PanelStyle::BANNER_STARS: {
        Rounded(p, 0, 1, w, h - 1, 9, SHADOW);
        Rounded(p, 0, 0, w, h - 1, 9, WithAlpha(OUTLINE, 230));
        Rounded(p, 2, 2, w - 4, h - 5, 7, GOLD_DARK);
        Rounded(p, 3, 3, w - 6, h - 7, 6, NIGHT_BODY);
        const float mid = static_cast<float>(h) / 2;
        for (float side : {28.0f, static_cast<float>(w) - 28}) {
            Star(p, side, mid - 2, 16, GOLD);
            Star(p, side + (side < mid ? 22.0f : -22.0f), mid - 22, 6, Rgb(255, 240, 180));
            Star(p, side + (side < mid ? 18.0f : -18.0f), mid + 20, 5, Rgb(255, 240, 180));
        }
        break;
    }
    case PanelStyle::CLEAR:
        PaintClear(p);
        break;
    case PanelStyle::BUTTON:
        PaintButton(p, CREAM);
        break;
    case PanelStyle::BUTTON_GOLD:
        PaintButton(p, Rgb(250, 206, 96));
        FilmMark(p);
        break;
    case PanelStyle::BUTTON_HINT:
        PaintButton(p, Rgb(250, 226, 140));
        BulbMark(p);
        break;
    case PanelStyle::BUTTON_GREEN:
        PaintButton(p, Rgb(76, 184, 100));
        Chevrons(p);
        break;
    case PanelStyle::BUTTON_GREY:
        PaintButton(p, Rgb(196, 196, 206));
        break;
    }
    return p;
}

// These names are part of the registry key, so two styles must not share one, or the second would
// get the first one's picture.
const char* StyleName(PanelStyle style) {
    switch (style) {
    case PanelStyle::LIGHT:
        return "light";
    case PanelStyle::HEADED:
        return "headed";
    case PanelStyle::DARK:
        return "dark";
    case PanelStyle::PLATE:
        return "plate";
    case PanelStyle::BANNER:
        return "banner";
    case PanelStyle::BANNER_STARS:
        return "bannerStars";
    case PanelStyle::CLEAR:
        return "clear";
    case PanelStyle::BUTTON:
        return "button";
    case PanelStyle::BUTTON_GOLD:
        return "buttonGold";
    case PanelStyle::BUTTON_HINT:
        return "buttonHint";
    case PanelStyle::BUTTON_GREEN:
        return "buttonGreen";
    case PanelStyle::BUTTON_GREY:
        return "buttonGrey";
    }
    return "light";
}

} // namespace

engine::PictureId PanelPicture(PanelStyle style, int width, int height) {
    // Clamped before the name is built, so widths of 2000 and 1280 at one height lead to the same
    // picture.
    width = std::clamp(width, 16, 1280);
    height = std::clamp(height, 12, 720);
    char name[64];
    std::snprintf(name, sizeof name, "ui.sized.%s.%dx%d", StyleName(style), width, height);
    auto& pictures = engine::Engine::Get().pictures;
    const engine::PictureId found = pictures.Find(name);
    if (found != engine::NO_PICTURE) {
        return found;
    }
    return pictures.Add(Paint(style, name, width, height));
}

} // namespace content
