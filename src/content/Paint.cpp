/*
 * Paints shapes, text-grid sprites and pixel-font text into ARGB pictures held in memory. The
 * shape painters end in Blend, which drops texels outside the picture and composites the colour
 * over what is there; Put, ClearRect, the outlines and Recolour replace texels outright. Round
 * shapes and thick lines test the centre of each texel, at +0.5, so their coordinates refer to
 * texel edges. Text runs from Shape, which picks the glyphs, through Grid and FillRect to Blend.
 */
#include "content/Paint.h"

#include <algorithm>
#include <cmath>

namespace content::paint {

namespace {

// The shift picks the byte: 24 alpha, 16 red, 8 green, 0 blue.
int Channel(Argb c, int shift) {
    return static_cast<int>((c >> shift) & 0xFF);
}

// One character of the pixel font. Width is what TextWidth and Text advance by, while Grid draws
// each row at its own length, so each row string must be exactly width characters long.
struct Glyph {
    std::string_view utf8;
    int width;
    std::vector<std::string_view> rows;
};

// Hand-drawn glyphs; every glyph is 7 rows tall.
const std::vector<Glyph>& Font() {
    static const std::vector<Glyph> glyphs = {
        {"A", 5, {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {"B", 5, {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
        {"C", 5, {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
        {"D", 5, {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
        {"E", 5, {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
        {"N", 5, {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
        {"O", 5, {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {"P", 5, {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
        {"S", 5, {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
        {"R", 5, {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
        {"T", 5, {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
        {"U", 5, {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {"G", 5, {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."}},
        {"I", 3, {"###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}},
        {"L", 5, {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
        {"!", 2, {"##", "##", "##", "##", "##", "..", "##"}},
        {" ", 3, {"...", "...", "...", "...", "...", "...", "..."}},
        {"ク", 7, {"..#....", "..#####", ".#....#", "#....#.", "....#..", "...#...", ".##...."}},
        {"レ", 7, {".#.....", ".#.....", ".#.....", ".#....#", ".#...#.", ".#..#..", ".###..."}},
        {"ー", 7, {".......", ".......", ".......", "#######", ".......", ".......", "......."}},
        {"ト", 7, {"..#....", "..#....", "..##...", "..#.#..", "..#..#.", "..#....", "..#...."}},
        {"バ",
         9,
         {"......#.#", "......#.#", "..#..#...", "..#...#..", ".#....#..", ".#.....#.", "#......#."}},
        {"ウ", 7, {"...#...", "#######", "#.....#", "#.....#", ".....#.", "....#..", "..##..."}},
        {"ン", 7, {"#......", ".#....#", "......#", ".....#.", "....#..", "...#...", "###...."}},
        {"ド",
         9,
         {"..#...#.#", "..#...#.#", "..##.....", "..#.#....", "..#..#...", "..#......", "..#......"}},
    };
    return glyphs;
}

// Turns UTF-8 text into glyphs by comparing whole byte sequences at the current position. A
// character without a glyph, such as a lowercase letter, adds neither ink nor width. The pointers
// stay valid because Font's table is static and const.
std::vector<const Glyph*> Shape(std::string_view text) {
    std::vector<const Glyph*> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const Glyph* found = nullptr;
        for (const auto& g : Font()) {
            if (text.substr(i, g.utf8.size()) == g.utf8) {
                found = &g;
                break;
            }
        }
        if (found == nullptr) {
            ++i; // unknown byte: skip it
            continue;
        }
        out.push_back(found);
        // Advance by bytes, not characters: a katakana glyph takes three bytes in UTF-8, a latin
        // one takes one.
        i += found->utf8.size();
    }
    return out;
}

} // namespace

// Each channel is mixed on its own and rounded to nearest, so 0 and 255 at t = 0.5 give 127.5,
// stored as 128. A t outside 0 to 1 is clamped and gives one of the end colours.
Argb Mix(Argb a, Argb b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto lerp = [&](int shift) {
        const float v =
            static_cast<float>(Channel(a, shift)) * (1 - t) + static_cast<float>(Channel(b, shift)) * t;
        return static_cast<Argb>(std::lround(v)) << shift;
    };
    return lerp(24) | lerp(16) | lerp(8) | lerp(0);
}

Argb WithAlpha(Argb c, int alpha) {
    // Clamp before shifting: an alpha of 300 would otherwise lose its high bit and come out as 44.
    return (c & 0x00FFFFFFu) | (static_cast<Argb>(std::clamp(alpha, 0, 255)) << 24);
}

// Width and height must be positive, since the pivot is divided by them.
engine::Picture Blank(const std::string& name, int width, int height, float anchorX, float anchorY) {
    engine::Picture p;
    p.name = name;
    p.width = width;
    p.height = height;
    p.pixels.assign(static_cast<std::size_t>(width * height), CLEAR);
    p.pivotX = anchorX / static_cast<float>(width);
    // The pivot is a fraction counted from the bottom, while anchorY counts from the top, hence
    // the flip: an anchor 24 texels down a 32-texel picture gives 8 / 32 = 0.25.
    p.pivotY = (static_cast<float>(height) - anchorY) / static_cast<float>(height);
    return p;
}

engine::Picture Blank(const std::string& name, int width, int height) {
    return Blank(name, width, height, static_cast<float>(width) / 2, static_cast<float>(height) / 2);
}

// Overwrites the texel, alpha included, so a translucent c replaces the old colour instead of
// tinting it.
void Put(engine::Picture& p, int x, int y, Argb c) {
    p.Set(x, y, c);
}

// Composites with colours that are not premultiplied by alpha. The bounds test comes first because
// the texel is read below, and it is what lets callers draw partly outside the picture.
void Blend(engine::Picture& p, int x, int y, Argb c) {
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) {
        return;
    }
    const int sa = Alpha(c);
    if (sa == 255) {
        p.Set(x, y, c);
        return;
    }
    if (sa == 0) {
        return;
    }
    const Argb d = p.At(x, y);
    const float a = sa / 255.0f;
    const float da = Alpha(d) / 255.0f;
    // Coverage of both layers together. It cannot be zero here because a source alpha of 0 has
    // already returned, so the division below is defined.
    const float outA = a + da * (1 - a);
    auto ch = [&](int shift) {
        // Each colour is weighted by its share of the coverage. For example, 200 at alpha 128 over
        // an opaque 100 gives about 100.4 + 49.8, stored as 150.
        const float v = (Channel(c, shift) * a + Channel(d, shift) * da * (1 - a)) / outA;
        return static_cast<Argb>(std::clamp(static_cast<int>(std::lround(v)), 0, 255)) << shift;
    };
    p.Set(x, y, (static_cast<Argb>(std::lround(outA * 255)) << 24) | ch(16) | ch(8) | ch(0));
}

// Goes through Blend, so a translucent colour tints and parts outside the picture are dropped. A
// width or height of zero or less draws nothing.
void FillRect(engine::Picture& p, int x, int y, int w, int h, Argb c) {
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            Blend(p, i, j, c);
        }
    }
}

void ClearRect(engine::Picture& p, int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            // Set is needed here, because blending CLEAR would leave the texel unchanged.
            p.Set(i, j, CLEAR);
        }
    }
}

void StrokeRect(engine::Picture& p, int x, int y, int w, int h, Argb c) {
    FillRect(p, x, y, w, 1, c);
    FillRect(p, x, y + h - 1, w, 1, c);
    // The side columns leave out the corner rows already drawn above, so that a translucent colour
    // is not blended twice at the corners.
    FillRect(p, x, y + 1, 1, h - 2, c);
    FillRect(p, x + w - 1, y + 1, 1, h - 2, c);
}

// Bresenham's line with integers only, both ends included. dy is kept negative so that one error
// term serves both axes. From (0, 0) to (3, 1) err starts at 2 and the texels are (0, 0), (1, 0),
// (2, 1) and (3, 1).
void Line(engine::Picture& p, int x0, int y0, int x1, int y1, Argb c) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (true) {
        Blend(p, x0, y0, c);
        if (x0 == x1 && y0 == y1) {
            break;
        }
        // Both tests must use the error from before this step, so it is saved before err changes.
        // When both pass, the step is diagonal.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// Paints each texel whose centre lies within half the width of the segment, which gives round
// ends. The scan box is not cut to the picture; Blend drops what falls outside.
void ThickLine(engine::Picture& p, float x0, float y0, float x1, float y1, float width, Argb c) {
    const float half = width / 2;
    const int minX = static_cast<int>(std::floor(std::min(x0, x1) - half));
    const int maxX = static_cast<int>(std::ceil(std::max(x0, x1) + half));
    const int minY = static_cast<int>(std::floor(std::min(y0, y1) - half));
    const int maxY = static_cast<int>(std::ceil(std::max(y0, y1) + half));
    const float vx = x1 - x0;
    const float vy = y1 - y0;
    const float len2 = vx * vx + vy * vy;
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            // t is the position along the segment of the point nearest to the texel. A segment of
            // zero length uses t = 0, which avoids dividing by zero and draws a disc.
            float t = len2 > 0 ? ((px - x0) * vx + (py - y0) * vy) / len2 : 0;
            t = std::clamp(t, 0.0f, 1.0f);
            const float ex = x0 + vx * t - px;
            const float ey = y0 + vy * t - py;
            if (ex * ex + ey * ey <= half * half) {
                Blend(p, x, y, c);
            }
        }
    }
}

// Offsets are divided by the radii, which turns the ellipse into a unit circle for the test. With
// a centre of 16 and radii of 16, the outermost centres lie 15.5 away, so columns 0 to 31 are
// reached.
void FillEllipse(engine::Picture& p, float cx, float cy, float rx, float ry, Argb c) {
    if (rx <= 0 || ry <= 0) {
        return;
    }
    const int minX = static_cast<int>(std::floor(cx - rx));
    const int maxX = static_cast<int>(std::ceil(cx + rx));
    const int minY = static_cast<int>(std::floor(cy - ry));
    const int maxY = static_cast<int>(std::ceil(cy + ry));
    for (int y = std::max(minY, 0); y <= std::min(maxY, p.height - 1); ++y) {
        for (int x = std::max(minX, 0); x <= std::min(maxX, p.width - 1); ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - cx) / rx;
            const float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) {
                Blend(p, x, y, c);
            }
        }
    }
}

void FillCircle(engine::Picture& p, float cx, float cy, float r, Argb c) {
    FillEllipse(p, cx, cy, r, r, c);
}

void SoftCircle(engine::Picture& p, float cx, float cy, float r, Argb c) {
    if (r <= 0) {
        return;
    }
    // The extra texel on each side makes up for the cast cutting off fractions; max and min keep
    // the loop inside the picture.
    for (int y = std::max(static_cast<int>(cy - r) - 1, 0);
         y <= std::min(static_cast<int>(cy + r) + 1, p.height - 1); ++y) {
        for (int x = std::max(static_cast<int>(cx - r) - 1, 0);
             x <= std::min(static_cast<int>(cx + r) + 1, p.width - 1); ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx;
            const float dy = static_cast<float>(y) + 0.5f - cy;
            const float d = std::sqrt(dx * dx + dy * dy) / r;
            if (d < 1) {
                // Squared falloff: full alpha at the centre, three quarters at half the radius
                // (alpha 200 becomes 150), and nothing at the rim.
                const float k = 1 - d * d;
                Blend(p, x, y, WithAlpha(c, static_cast<int>(static_cast<float>(Alpha(c)) * k)));
            }
        }
    }
}

// The width grows inward from r, so r = 10 and width = 2 paint distances 8 to 10. A width of r or
// more fills the whole disc. Squared distances are compared to spare the square root.
void StrokeCircle(engine::Picture& p, float cx, float cy, float r, float width, Argb c) {
    const float inner = std::max(r - width, 0.0f);
    for (int y = std::max(static_cast<int>(cy - r) - 1, 0);
         y <= std::min(static_cast<int>(cy + r) + 1, p.height - 1); ++y) {
        for (int x = std::max(static_cast<int>(cx - r) - 1, 0);
             x <= std::min(static_cast<int>(cx + r) + 1, p.width - 1); ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx;
            const float dy = static_cast<float>(y) + 0.5f - cy;
            const float d2 = dx * dx + dy * dy;
            if (d2 <= r * r && d2 >= inner * inner) {
                Blend(p, x, y, c);
            }
        }
    }
}

void GradientRect(engine::Picture& p, int x, int y, int w, int h, Argb top, Argb bottom) {
    for (int j = 0; j < h; ++j) {
        // Dividing by h - 1 makes the last row exactly the bottom colour; with five rows, row 1
        // sits at t = 0.25. A single row has nothing to divide by and takes the top colour.
        const Argb c = Mix(top, bottom, h > 1 ? static_cast<float>(j) / static_cast<float>(h - 1) : 0);
        FillRect(p, x, y + j, w, 1, c);
    }
}

void InnerOutline(engine::Picture& p, Argb c) {
    // Neighbours are tested on a copy, so the result does not depend on texels repainted earlier
    // in the scan, even if c is transparent. Any alpha above 0 counts as opaque here.
    const engine::Picture src = p;
    auto opaque = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < src.width && y < src.height && Alpha(src.At(x, y)) != 0;
    };
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            if (opaque(x, y) &&
                (!opaque(x - 1, y) || !opaque(x + 1, y) || !opaque(x, y - 1) || !opaque(x, y + 1))) {
                p.Set(x, y, c);
            }
        }
    }
}

// Only fully transparent texels are painted, and only beside one with alpha above 96, so faint
// soft edges get no outline. The picture does not grow: a shape touching the border has no outline
// there.
void OuterOutline(engine::Picture& p, Argb c) {
    // Without this copy, freshly painted outline texels would count as opaque and the outline
    // would spread across the picture.
    const engine::Picture src = p;
    auto opaque = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < src.width && y < src.height && Alpha(src.At(x, y)) > 96;
    };
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            if (Alpha(src.At(x, y)) == 0 &&
                (opaque(x - 1, y) || opaque(x + 1, y) || opaque(x, y - 1) || opaque(x, y + 1))) {
                p.Set(x, y, c);
            }
        }
    }
}

void Recolour(engine::Picture& p, Argb from, Argb to) {
    for (auto& px : p.pixels) {
        // The whole value must match, alpha included, so texels whose colour was changed by
        // blending are left alone.
        if (px == from) {
            px = to;
        }
    }
}

void Grid(engine::Picture& p, int x, int y, const std::vector<std::string_view>& rows, const Palette& palette,
          int scale, bool mirror) {
    for (std::size_t j = 0; j < rows.size(); ++j) {
        const auto row = rows[j];
        for (std::size_t i = 0; i < row.size(); ++i) {
            const auto it = palette.find(row[i]);
            if (it == palette.end()) {
                continue;
            }
            // Mirroring uses the length of this row, so the rows must be equally long to stay
            // aligned. In a row of five, character 0 lands in column 4.
            const int col = mirror ? static_cast<int>(row.size() - 1 - i) : static_cast<int>(i);
            FillRect(p, x + col * scale, y + static_cast<int>(j) * scale, scale, scale, it->second);
        }
    }
}

void Grid(engine::Picture& p, int x, int y, std::initializer_list<std::string_view> rows,
          const Palette& palette, int scale, bool mirror) {
    // The explicit vector selects the other overload; without it this would call itself.
    Grid(p, x, y, std::vector<std::string_view>(rows), palette, scale, mirror);
}

void Stamp(engine::Picture& dst, const engine::Picture& src, int x, int y, bool mirror) {
    for (int j = 0; j < src.height; ++j) {
        for (int i = 0; i < src.width; ++i) {
            // Only the source column is flipped, so the mirrored picture covers the same area of
            // dst.
            const int sx = mirror ? src.width - 1 - i : i;
            Blend(dst, x + i, y + j, src.At(sx, j));
        }
    }
}

engine::Picture Rotated(const engine::Picture& src, float degrees) {
    // The copy brings along the name and pivot as well as the size, so a caller that needs a
    // different name must set it.
    engine::Picture out = src;
    std::fill(out.pixels.begin(), out.pixels.end(), CLEAR);
    const float rad = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(rad);
    const float s = std::sin(rad);
    const float cx = static_cast<float>(src.width) / 2;
    const float cy = static_cast<float>(src.height) / 2;
    // Walks the target and looks up where each texel came from, so the turned picture has no
    // holes. At 90 degrees in a 32x32 picture, target (0, 16) reads source (15, 0): the top moves
    // to the left. Texels that map outside the source stay clear.
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            // Screen rows grow downward, so a counter-clockwise turn maps back with +s on x.
            const float dx = static_cast<float>(x) + 0.5f - cx;
            const float dy = static_cast<float>(y) + 0.5f - cy;
            const float sx = c * dx - s * dy + cx;
            const float sy = s * dx + c * dy + cy;
            const int ix = static_cast<int>(std::floor(sx));
            const int iy = static_cast<int>(std::floor(sy));
            if (ix >= 0 && iy >= 0 && ix < src.width && iy < src.height) {
                out.Set(x, y, src.At(ix, iy));
            }
        }
    }
    return out;
}

int TextWidth(std::string_view utf8, int scale) {
    int w = 0;
    for (const Glyph* g : Shape(utf8)) {
        w += (g->width + 1) * scale;
    }
    // Each glyph adds one blank column, and the gap after the last is taken off again: "GO" at
    // scale 2 is 12 + 12 - 2 = 22. Text with no known glyph has width 0.
    return w > 0 ? w - scale : 0;
}

void Text(engine::Picture& p, int x, int y, std::string_view utf8, Argb c, int scale) {
    // Only '#' is in the palette, so the blank cells of a glyph leave the background showing.
    const Palette ink{{'#', c}};
    for (const Glyph* g : Shape(utf8)) {
        Grid(p, x, y, g->rows, ink, scale);
        // Must match the advance in TextWidth, or text placed by its measured width would be off.
        x += (g->width + 1) * scale;
    }
}

} // namespace content::paint
