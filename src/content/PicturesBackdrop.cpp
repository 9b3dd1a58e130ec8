// The skies behind the stage: day and night backgrounds, sea strips, cloud bands, stars,
// shooting stars and the nudging attention arrows.

#include "content/PictureFamilies.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace content {

namespace {

using namespace paint;
using namespace colours;
using engine::Picture;

// Day palette (stages 1 to 13) and night palette (14 to 21).
constexpr Argb DAY_TOP = Rgb(92, 170, 236);
constexpr Argb DAY_HORIZON = Rgb(206, 236, 250);
constexpr Argb DAY_SEA = Rgb(56, 142, 204);
constexpr Argb DAY_SEA_DEEP = Rgb(36, 104, 170);
constexpr Argb DAY_CLOUD = Rgb(255, 255, 255);
constexpr Argb DAY_CLOUD_SHADE = Rgb(214, 230, 246);
constexpr Argb NIGHT_TOP = Rgb(14, 18, 52);
constexpr Argb NIGHT_HORIZON = Rgb(62, 52, 112);
constexpr Argb NIGHT_SEA = Rgb(26, 34, 84);
constexpr Argb NIGHT_SEA_DEEP = Rgb(14, 18, 50);
constexpr Argb NIGHT_CLOUD = Rgb(88, 92, 150);
constexpr Argb NIGHT_CLOUD_SHADE = Rgb(58, 60, 112);
constexpr Argb STAR = Rgb(255, 246, 200);

// A small deterministic sequence so every run paints the same sky.
class Dice {
public:
    // The seed fixes the whole sequence. Sky uses one constant seed and CloudBand derives one from
    // its index, so changing one picture's draws leaves the others as they were.
    explicit Dice(std::uint32_t seed) : state(seed) {}
    // The unsigned state wraps at 32 bits, which serves as the modulus of the sequence. The low 8
    // bits are dropped because they vary least well in such a generator. The remaining 24 bits fit
    // a float exactly, so the result runs from 0 up to but never reaching 1.
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
    // Takes one step of the sequence per call, so adding, removing or reordering a call changes
    // every later draw from the same Dice.
    float Range(float a, float b) { return a + (b - a) * Next(); }

private:
    std::uint32_t state;
};

// Paints back to front on a 640 by 360 picture: gradient, then moon and stars or sun, then the
// hills, which cover anything that lies behind them.
Picture Sky(const std::string& name, Argb top, Argb horizon, bool night) {
    Picture p = Blank(name, 640, 360);
    GradientRect(p, 0, 0, 640, 300, top, horizon);
    // The flat band continues the colour in which the gradient ends, so there is no seam at row
    // 300. Sea paints over the same rows, 300 to 359, in its own picture of equal size.
    FillRect(p, 0, 300, 640, 60, horizon);
    if (night) {
        // Moon with a soft halo, and a dusting of fixed faint stars.
        SoftCircle(p, 500, 70, 46, Rgb(200, 200, 255, 70));
        FillCircle(p, 500, 70, 20, Rgb(250, 246, 220));
        FillCircle(p, 492, 64, 5, Rgb(226, 222, 196));
        FillCircle(p, 507, 78, 3.5f, Rgb(226, 222, 196));
        // Each star takes three draws in the order x, y, alpha. The lowest can fall on row 259,
        // just below the highest possible far crest at 258, and the hills painted later hide it
        // there.
        Dice dice(77);
        for (int i = 0; i < 120; ++i) {
            const int x = static_cast<int>(dice.Range(0, 640));
            const int y = static_cast<int>(dice.Range(0, 260));
            Blend(p, x, y, Rgb(255, 255, 255, static_cast<int>(dice.Range(40, 150))));
        }
    } else {
        SoftCircle(p, 90, 60, 60, Rgb(255, 250, 210, 110));
        FillCircle(p, 90, 60, 22, Rgb(255, 246, 196));
        FillCircle(p, 90, 60, 18, Rgb(255, 252, 228));
    }
    // Far hills on the horizon.
    const Argb hill = night ? Rgb(40, 40, 86) : Rgb(132, 196, 160);
    const Argb hillFar = night ? Rgb(50, 48, 98) : Rgb(166, 214, 196);
    for (int x = 0; x < 640; ++x) {
        // Each column is filled from a wavy crest down to row 300. Two sines of different lengths
        // are added so the outline does not repeat evenly. At x = 0 the far crest is 282 - 8 *
        // sin(1), cut to 275, giving 25 rows, and the near one is 296 - 12 * sin(2), cut to 285,
        // giving 15. The near hills go second so that they overlap the far ones.
        const float fx = static_cast<float>(x);
        const int far = static_cast<int>(282 - 16 * std::sin(fx * 0.013f) - 8 * std::sin(fx * 0.031f + 1));
        const int near = static_cast<int>(296 - 12 * std::sin(fx * 0.021f + 2) - 5 * std::sin(fx * 0.05f));
        FillRect(p, x, far, 1, 300 - far, hillFar);
        FillRect(p, x, near, 1, 300 - near, hill);
    }
    return p;
}

// Paints only rows 300 to 359 but keeps the full size of Sky, so the two line up when drawn at the
// same position.
Picture Sea(const std::string& name, Argb sea, Argb deep, bool night) {
    Picture p = Blank(name, 640, 360);
    GradientRect(p, 0, 300, 640, 60, sea, deep);
    for (int row = 0; row < 6; ++row) {
        const int y = 304 + row * 9;
        // The start column shifts by 23 per row, modulo the spacing of 40, giving 0, 23, 6, 29, 12
        // and 35, so the glints never stand in columns. They also lengthen from 10 to 15 pixels
        // towards the bottom.
        for (int x = (row * 23) % 40; x < 640; x += 40) {
            FillRect(p, x, y, 10 + row, 1, Mix(sea, WHITE, night ? 0.18f : 0.45f));
        }
    }
    if (night) {
        // The moon's reflection widens and fades downwards, with alpha from 140 to 50. Moving the
        // start left by 2 while adding 4 to the width keeps every strip centred on column 500, the
        // moon's column in Sky, so the two must be moved together.
        for (int j = 0; j < 7; ++j) {
            FillRect(p, 490 - j * 2, 303 + j * 8, 20 + j * 4, 2, Rgb(250, 246, 210, 140 - j * 15));
        }
    }
    return p;
}

// Paints the cloud in two passes of overlapping discs. The shade pass goes first, slightly larger
// and 4 rows lower, so that it stays visible as an underside once the body covers it. Each disc's
// centre sits 0.6 of its radius above baseY, which keeps the bottom flatter than the top.
void Cloud(Picture& p, Dice& dice, float cx, float baseY, float size, Argb body, Argb shade, int alpha) {
    // The sizes CloudBand passes, 15 to 57.5, give 6 to 9 puffs. The fixed 5 also keeps the
    // division by puffs - 1 away from zero.
    const int puffs = 5 + static_cast<int>(size / 12);
    for (int i = 0; i < puffs; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(puffs - 1);
        const float x = cx - size + 2 * size * t;
        // The half sine makes the middle puffs biggest: for size 46 the radius is about 16 at the
        // ends and 32 in the middle, before the random factor.
        const float r = size * (0.35f + 0.35f * std::sin(t * 3.14159f)) * dice.Range(0.8f, 1.15f);
        FillCircle(p, x, baseY - r * 0.6f + 3, r, WithAlpha(shade, alpha));
    }
    for (int i = 0; i < puffs; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(puffs - 1);
        const float x = cx - size + 2 * size * t;
        const float r = size * (0.3f + 0.33f * std::sin(t * 3.14159f)) * dice.Range(0.85f, 1.1f);
        FillCircle(p, x - 1, baseY - r * 0.6f - 1, r, WithAlpha(body, alpha));
    }
}

// A band of clouds 960 wide; the band's height inside the 360 rows says its layer.
Picture CloudBand(int index) {
    Picture p = Blank("cloud." + std::to_string(index), 960, 360);
    // A seed of its own gives each band different clouds, and the same ones on each run.
    Dice dice(1000u + static_cast<std::uint32_t>(index) * 7919u);
    // Bands come in pairs: 0 and 1 front, 2 and 3 middle, 4 and 5 back. Bands 6 and 7 are the
    // night ones and borrow the middle layer's count, size and height.
    const bool night = index >= 6;
    const int layer = night ? 1 : index / 2; // 0 front, 1 middle, 2 back
    const float baseY[] = {312, 200, 112};
    const float sizes[] = {46, 32, 20};
    const int alphas[] = {250, 225, 180};
    const int count = layer == 0 ? 4 : (layer == 1 ? 5 : 7);
    for (int i = 0; i < count; ++i) {
        // Every cloud gets an equal slot and strays at most 30 columns from its centre. Four front
        // clouds centre on 120, 360, 600 and 840. Even the widest one, reaching about 1.4 * 57.5
        // columns to the left of 90, stays inside the band, so no cloud is cut at the sides.
        const float cx =
            (static_cast<float>(i) + 0.5f) * 960.0f / static_cast<float>(count) + dice.Range(-30, 30);
        const float y = baseY[layer] + dice.Range(-25, 25);
        const float size = sizes[layer] * dice.Range(0.75f, 1.25f);
        // Night bands sit 40 rows higher than the middle day layer and use a fixed alpha of 200
        // instead of the table.
        if (night) {
            Cloud(p, dice, cx, y - 40, size, NIGHT_CLOUD, NIGHT_CLOUD_SHADE, 200);
        } else {
            // The back layer is tinted a quarter of the way towards the sky colour, which makes it
            // look farther off.
            Cloud(p, dice, cx, y, size, layer == 2 ? Mix(DAY_CLOUD, DAY_TOP, 0.25f) : DAY_CLOUD,
                  DAY_CLOUD_SHADE, alphas[layer]);
        }
    }
    return p;
}

// Three growing sizes around the centre pixel (4, 4): a dot, a plus with arms of one pixel, and a
// plus with long fading arms and a white core.
std::vector<Picture> Stars() {
    std::vector<Picture> out;
    for (int k = 0; k < 3; ++k) {
        Picture p = Blank("star." + std::to_string(k), 9, 9);
        FillRect(p, 4, 4, 1, 1, STAR);
        if (k >= 1) {
            FillRect(p, 3, 4, 3, 1, STAR);
            FillRect(p, 4, 3, 1, 3, STAR);
        }
        if (k == 2) {
            FillRect(p, 1, 4, 7, 1, WithAlpha(STAR, 170));
            FillRect(p, 4, 1, 1, 7, WithAlpha(STAR, 170));
            FillRect(p, 0, 4, 9, 1, WithAlpha(STAR, 70));
            FillRect(p, 4, 0, 1, 9, WithAlpha(STAR, 70));
            Put(p, 4, 4, WHITE);
        }
        out.push_back(p);
    }
    return out;
}

// A streak flying down and to the left over 8 pictures: the head runs ahead, the tail follows
// and fades.
std::vector<Picture> ShootingStars() {
    std::vector<Picture> out;
    for (int k = 0; k < 8; ++k) {
        Picture p = Blank("shootingStar." + std::to_string(k), 96, 48);
        const float t = static_cast<float>(k) / 7.0f;
        // The head goes from (90, 4) to (10, 44), two columns left for each row down. The tail
        // below uses the same two to one slope, so it lies along the path; change both together.
        const float hx = 90 - t * 80;
        const float hy = 4 + t * 40;
        // The tail is 10 at both ends of the flight and about 35 in the middle. In the first
        // picture it runs to x = 110 and y = -6, so Blend is handed points outside the picture.
        const float tail = 10 + 26 * std::sin(t * 3.14159f);
        // Full strength up to picture 5, then 165 and 75.
        const int fade = k < 6 ? 255 : 255 - (k - 5) * 90;
        for (int i = 0; i < 24; ++i) {
            const float s = static_cast<float>(i) / 23.0f;
            const float x = hx + s * tail * 2;
            const float y = hy - s * tail;
            Blend(p, static_cast<int>(x), static_cast<int>(y),
                  Rgb(255, 250, 210, static_cast<int>((1 - s) * fade)));
        }
        // The last picture leaves out the bright head, so only the fading tail remains.
        if (k < 7) {
            FillRect(p, static_cast<int>(hx) - 1, static_cast<int>(hy), 3, 1, WithAlpha(WHITE, fade));
            FillRect(p, static_cast<int>(hx), static_cast<int>(hy) - 1, 1, 3, WithAlpha(WHITE, fade));
        }
        out.push_back(p);
    }
    return out;
}

// The shape is stored once, pointing right, and the downward arrow is that drawing turned by a
// quarter, so an edit to the grid changes both.
Picture Arrow(const std::string& name, bool down) {
    Picture p = Blank(name, 24, 24);
    const Palette pal{{'o', OUTLINE}, {'y', GOLD}, {'l', Mix(GOLD, WHITE, 0.5f)}};
    const std::vector<std::string_view> right = {
        ".......oo.......", ".......oyo......", ".......olyo.....", "ooooooooyyyo....",
        "olllllllyyyyo...", "oyyyyyyyyyyyyo..", "oyyyyyyyyyyyyo..", "ooooooooyyyo....",
        ".......oyyo.....", ".......oyo......", ".......oo.......",
    };
    if (!down) {
        Grid(p, 4, 6, right, pal);
        return p;
    }
    Picture r = Blank("", 24, 24);
    Grid(r, 4, 6, right, pal);
    Picture turned = Rotated(r, -90);
    // The scratch picture was not given the caller's name, so the turned one has to receive it
    // here.
    turned.name = name;
    return turned;
}

} // namespace

// Hands each finished list to add under its key. A key with a single picture repeats that
// picture's own name, so the two strings must be changed together.
void PaintBackdrop(const RegisterList& add) {
    add("backdrop.daySky", {Sky("backdrop.daySky", DAY_TOP, DAY_HORIZON, false)});
    add("backdrop.daySea", {Sea("backdrop.daySea", DAY_SEA, DAY_SEA_DEEP, false)});
    add("backdrop.nightSky", {Sky("backdrop.nightSky", NIGHT_TOP, NIGHT_HORIZON, true)});
    add("backdrop.nightSea", {Sea("backdrop.nightSea", NIGHT_SEA, NIGHT_SEA_DEEP, true)});
    std::vector<Picture> clouds;
    // The position in the list has to equal the band index, since CloudBand derives layer and
    // palette from it. Eight bands cover the six day ones and the two night ones.
    for (int i = 0; i < 8; ++i) {
        clouds.push_back(CloudBand(i));
    }
    add("cloud", std::move(clouds));
    add("star", Stars());
    add("shootingStar", ShootingStars());
    add("attention.right", {Arrow("attention.right", false)});
    add("attention.down", {Arrow("attention.down", true)});
}

} // namespace content
