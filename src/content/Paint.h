#pragma once
// A small painting toolkit for the pictures: colours, rectangles, lines, circles, outlines and
// text-grid sprites with a palette. Coordinates are texels, row 0 at the top.

#include "engine/Picture.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace content::paint {

using Argb = std::uint32_t;
constexpr Argb CLEAR = 0;

constexpr Argb Rgb(int r, int g, int b, int a = 255) {
    return (static_cast<Argb>(a) << 24) | (static_cast<Argb>(r) << 16) | (static_cast<Argb>(g) << 8) |
           static_cast<Argb>(b);
}
constexpr int Alpha(Argb c) {
    return static_cast<int>(c >> 24);
}
// Linear mix of two colours, t = 0 gives a, 1 gives b (alpha mixed too).
Argb Mix(Argb a, Argb b, float t);
// Same colour at another alpha.
Argb WithAlpha(Argb c, int alpha);

// A transparent picture; the pivot is given in texels from the left and from the top, the way
// the object's anchor sits inside the drawing.
engine::Picture Blank(const std::string& name, int width, int height, float anchorX, float anchorY);
// A transparent picture with its anchor at the centre.
engine::Picture Blank(const std::string& name, int width, int height);

void Put(engine::Picture& p, int x, int y, Argb c);
// Alpha-blends c over the texel.
void Blend(engine::Picture& p, int x, int y, Argb c);
void FillRect(engine::Picture& p, int x, int y, int w, int h, Argb c);
// Makes the texels transparent.
void ClearRect(engine::Picture& p, int x, int y, int w, int h);
void StrokeRect(engine::Picture& p, int x, int y, int w, int h, Argb c);
void Line(engine::Picture& p, int x0, int y0, int x1, int y1, Argb c);
void ThickLine(engine::Picture& p, float x0, float y0, float x1, float y1, float width, Argb c);
void FillCircle(engine::Picture& p, float cx, float cy, float r, Argb c);
void FillEllipse(engine::Picture& p, float cx, float cy, float rx, float ry, Argb c);
// Soft disc: alpha falls off towards the rim; blended over what is there.
void SoftCircle(engine::Picture& p, float cx, float cy, float r, Argb c);
void StrokeCircle(engine::Picture& p, float cx, float cy, float r, float width, Argb c);
// Vertical gradient over a rectangle.
void GradientRect(engine::Picture& p, int x, int y, int w, int h, Argb top, Argb bottom);

// Repaints the opaque texels that touch a transparent one (or the picture's edge) with c: an
// outline that stays inside the shape.
void InnerOutline(engine::Picture& p, Argb c);
// Paints c on the transparent texels next to an opaque one: an outline around the shape.
void OuterOutline(engine::Picture& p, Argb c);
// Replaces every texel of colour `from` with `to`.
void Recolour(engine::Picture& p, Argb from, Argb to);

// Text-grid sprite: each character of a row is looked up in the palette; characters that are
// not in it (and '.') are transparent.
using Palette = std::map<char, Argb>;
void Grid(engine::Picture& p, int x, int y, std::initializer_list<std::string_view> rows,
          const Palette& palette, int scale = 1, bool mirror = false);
void Grid(engine::Picture& p, int x, int y, const std::vector<std::string_view>& rows, const Palette& palette,
          int scale = 1, bool mirror = false);

// Copies src onto dst with its top-left at (x, y), blending; optionally mirrored left to right.
void Stamp(engine::Picture& dst, const engine::Picture& src, int x, int y, bool mirror = false);

// The picture turned about its centre by degrees (counter-clockwise on screen), same size,
// nearest texel.
engine::Picture Rotated(const engine::Picture& src, float degrees);

// Pixel font: glyphs of 5x7 (latin) and 7x7 (katakana) drawn at a scale. Text is UTF-8.
int TextWidth(std::string_view utf8, int scale);
void Text(engine::Picture& p, int x, int y, std::string_view utf8, Argb c, int scale);

} // namespace content::paint
