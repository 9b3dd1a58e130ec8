// Short-lived effects: landing dust, break flash, punch smoke, blast and hit, and the made box's
// appearance and ripple.

#include "content/PictureFamilies.h"

#include <cmath>
#include <string>
#include <tuple>

namespace content {

namespace {

using namespace paint;
using namespace colours;
using engine::Picture;

constexpr Argb DUST = Rgb(236, 226, 204);
constexpr Argb DUST_SHADE = Rgb(196, 180, 160);

// The list part must match the key used in PaintEffects, so that effect.break.2 is picture 2 of
// effect.break.
std::string Name(const std::string& list, int k) {
    return list + "." + std::to_string(k);
}

// Turns picture k of n into progress from 0 for the first to exactly 1 for the last. It needs n of
// at least 2, since it divides by n - 1.
float Frac(int k, int n) {
    return static_cast<float>(k) / static_cast<float>(n - 1);
}

// Dust rolling outward (to the right; the left-hand one is mirrored) along the ground line.
std::vector<Picture> Landing() {
    std::vector<Picture> out;
    for (int k = 0; k < 8; ++k) {
        Picture p = Blank(Name("effect.landing", k), 32, 32);
        const float t = Frac(k, 8);
        // Squaring t holds the dust nearly solid at first and fades it faster later, from 255 down
        // to 38.
        const int a = static_cast<int>(255 * (1 - 0.85f * t * t));
        for (int i = 0; i < 3; ++i) {
            const float x = 6 + t * 12 + static_cast<float>(i) * 7;
            const float r = (2.5f + t * 4.0f) * (1.0f - 0.18f * static_cast<float>(i));
            // Subtracting the radius rests the first puff on row 30 however large it grows. The
            // outer puffs also lift as they move, the third by 6 rows at the end.
            const float y = 30 - r - t * 3 * static_cast<float>(i);
            FillCircle(p, x, y + 1, r, WithAlpha(DUST_SHADE, a));
            FillCircle(p, x - 0.5f, y, r * 0.85f, WithAlpha(DUST, a));
        }
        out.push_back(p);
    }
    return out;
}

// Paints rays from the centre, evenly spaced and rotated by turn in radians. The parameter inner
// is not a radius: it is handed to ThickLine as the thickness of the rays.
void Star(Picture& p, float cx, float cy, float outer, float inner, int points, float turn, Argb c) {
    for (int i = 0; i < points; ++i) {
        const float a = turn + static_cast<float>(i) * 6.2831853f / static_cast<float>(points);
        ThickLine(p, cx, cy, cx + std::cos(a) * outer, cy + std::sin(a) * outer, inner, c);
    }
}

std::vector<Picture> Break() {
    std::vector<Picture> out;
    for (int k = 0; k < 3; ++k) {
        Picture p = Blank(Name("effect.break", k), 48, 48);
        // The rays reach 10, 17 and then 24 pixels, the last touching the picture's edge, while
        // they thin from 4 to 2 and the alpha falls through 255, 185 and 115.
        const float r = 10 + 7 * static_cast<float>(k);
        const int a = 255 - 70 * k;
        SoftCircle(p, 24, 24, r + 4, Rgb(255, 240, 160, a / 2));
        Star(p, 24, 24, r, 4.0f - static_cast<float>(k), 8, 0.2f * static_cast<float>(k),
             Rgb(255, 220, 90, a));
        // In the first picture 0.39 radians is half the gap between eight rays, which puts the
        // small star's rays between the large ones. The large star turns on by 0.2 per picture and
        // this one stays put.
        Star(p, 24, 24, r * 0.6f, 2.0f, 8, 0.39f, Rgb(255, 255, 230, a));
        FillCircle(p, 24, 24, 5.0f - static_cast<float>(k), Rgb(255, 255, 255, a));
        out.push_back(p);
    }
    return out;
}

std::vector<Picture> PunchSmoke() {
    std::vector<Picture> out;
    for (int k = 0; k < 5; ++k) {
        Picture p = Blank(Name("effect.punchSmoke", k), 16, 16);
        // As t grows the three puffs swell, drift left and fade from 230 to about a fifth of that.
        const float t = Frac(k, 5);
        const int a = static_cast<int>(230 * (1 - t * 0.8f));
        FillCircle(p, 8 - t * 2, 9, 2.5f + t * 3, WithAlpha(DUST_SHADE, a));
        FillCircle(p, 9 - t * 3, 7, 2 + t * 2.5f, WithAlpha(DUST, a));
        FillCircle(p, 5 - t * 2, 11, 1.5f + t * 2, WithAlpha(DUST, a));
        out.push_back(p);
    }
    return out;
}

std::vector<Picture> PunchBlast() {
    std::vector<Picture> out;
    // One radius per picture, so the table and the loop count must agree. The blast grows quickly
    // for three pictures and then barely moves while it fades.
    const float sizes[] = {4, 7, 10, 11, 11.5f, 12};
    for (int k = 0; k < 6; ++k) {
        Picture p = Blank(Name("effect.punchBlast", k), 24, 24);
        // Pictures 0 to 2 are solid; the ring that follows has alpha 195, 135 and 75.
        const int a = k < 3 ? 255 : 255 - 60 * (k - 2);
        if (k < 3) {
            Star(p, 12, 12, sizes[k], 2.5f, 6, 0.26f, Rgb(255, 200, 70, a));
            // The turns 0.26 and 0.78 differ by half the gap between six rays, so the pale star
            // fills the spaces of the orange one.
            Star(p, 12, 12, sizes[k] * 0.6f, 1.5f, 6, 0.78f, Rgb(255, 255, 220, a));
            FillCircle(p, 12, 12, sizes[k] * 0.35f, WHITE);
        } else {
            StrokeCircle(p, 12, 12, sizes[k], 1.5f, Rgb(255, 230, 150, a));
            for (int i = 0; i < 6; ++i) {
                const float ang = static_cast<float>(i) * 1.047f;
                Put(p, static_cast<int>(12 + std::cos(ang) * (sizes[k] - 3)),
                    static_cast<int>(12 + std::sin(ang) * (sizes[k] - 3)), Rgb(255, 255, 255, a));
            }
        }
        out.push_back(p);
    }
    return out;
}

std::vector<Picture> PunchHit() {
    std::vector<Picture> out;
    for (int k = 0; k < 3; ++k) {
        Picture p = Blank(Name("effect.punchHit", k), 32, 32);
        const float r = 7 + 4 * static_cast<float>(k);
        const int a = 255 - 70 * k;
        // A turn of 0.785, an eighth of a circle, makes this cross diagonal, and the shorter one
        // after it stands upright between its arms.
        Star(p, 16, 16, r, 3.0f, 4, 0.785f, Rgb(255, 120, 80, a));
        Star(p, 16, 16, r * 0.8f, 2.0f, 4, 0, Rgb(255, 230, 120, a));
        FillCircle(p, 16, 16, 3 - static_cast<float>(k), Rgb(255, 255, 255, a));
        out.push_back(p);
    }
    return out;
}

// Sparkles gather into the outline of a box.
std::vector<Picture> MakeBoxShow() {
    std::vector<Picture> out;
    for (int k = 0; k < 6; ++k) {
        Picture p = Blank(Name("effect.makeBoxShow", k), 40, 40);
        const float t = Frac(k, 6);
        const float half = 20 - t * 4; // from 20 down to the box's 16
        const int a = static_cast<int>(120 + 135 * t);
        const Argb line = Rgb(255, 255, 255, a);
        // The frame shrinks from the full 40 pixels at x0 = 0 to 32 pixels at x0 = 4, the size of
        // the box.
        const int x0 = static_cast<int>(std::lround(20 - half));
        const int size = static_cast<int>(std::lround(2 * half));
        // Brackets grow from 4 pixels to half a side. In the last picture each is 16 long on a
        // side of 32, so neighbours meet and the frame closes.
        const int len = static_cast<int>(std::lround(4 + t * (half - 4)));
        // Corner brackets that grow into a frame.
        for (auto [cx, cy, sx, sy] :
             {std::tuple{x0, x0, 1, 1}, std::tuple{x0 + size - 1, x0, -1, 1},
              std::tuple{x0, x0 + size - 1, 1, -1}, std::tuple{x0 + size - 1, x0 + size - 1, -1, -1}}) {
            // sx and sy point from each corner into the frame, so one loop serves all four
            // brackets.
            for (int i = 0; i < len; ++i) {
                Put(p, cx + sx * i, cy, line);
                Put(p, cx, cy + sy * i, line);
            }
        }
        FillRect(p, x0 + 1, x0 + 1, size - 2, size - 2, Rgb(255, 255, 230, static_cast<int>(60 * t)));
        for (int i = 0; i < 4; ++i) {
            // The four sparkles start a quarter turn apart and spiral inwards, turning by 2
            // radians while their distance from the centre falls from 18 to 4.
            const float ang = static_cast<float>(i) * 1.5708f + t * 2.0f;
            const float d = 18 - t * 14;
            const float sx = 20 + std::cos(ang) * d;
            const float sy = 20 + std::sin(ang) * d;
            Star(p, sx, sy, 2.5f, 1.0f, 4, 0, GOLD);
            Put(p, static_cast<int>(sx), static_cast<int>(sy), WHITE);
        }
        out.push_back(p);
    }
    return out;
}

std::vector<Picture> MakeBoxRipple() {
    std::vector<Picture> out;
    for (int k = 0; k < 6; ++k) {
        Picture p = Blank(Name("effect.makeBoxRipple", k), 64, 64);
        const float t = Frac(k, 6);
        // Half the side grows from 17, one pixel outside the box's 16, to 30, which still fits the
        // 64 pixel picture around its centre at 32.
        const int half = static_cast<int>(std::lround(17 + t * 13));
        const int a = static_cast<int>(230 * (1 - 0.8f * t));
        StrokeRect(p, 32 - half, 32 - half, 2 * half, 2 * half, Rgb(255, 255, 255, a));
        // A second frame one pixel further in, at half the alpha, softens the inner edge of the
        // ripple.
        StrokeRect(p, 33 - half, 33 - half, 2 * half - 2, 2 * half - 2, Rgb(200, 255, 220, a / 2));
        out.push_back(p);
    }
    return out;
}

} // namespace

// Registers each effect under the name its pictures carry, in playing order from k = 0, since
// progress in every function is worked out from k.
void PaintEffects(const RegisterList& add) {
    add("effect.landing", Landing());
    add("effect.break", Break());
    add("effect.punchSmoke", PunchSmoke());
    add("effect.punchBlast", PunchBlast());
    add("effect.punchHit", PunchHit());
    add("effect.makeBoxShow", MakeBoxShow());
    add("effect.makeBoxRipple", MakeBoxRipple());
}

} // namespace content
