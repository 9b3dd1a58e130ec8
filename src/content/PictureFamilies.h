/*
 * Declares the painters with the callback they deliver through, plus the geometry and colours they
 * can share. A painter needs only the callback and never touches the engine's registry itself.
 * Lists are passed by value, so a painter can move its finished pictures in.
 */
#pragma once
// The painters of each picture family and the shared palette. Each painter hands its lists to
// the registrar; Pictures.cpp puts them in the engine's registry.

#include "content/Paint.h"
#include "engine/Picture.h"

#include <functional>
#include <string>
#include <vector>

namespace content {

using RegisterList = std::function<void(const std::string& list, std::vector<engine::Picture> pictures)>;

// A painter should call add before it returns, since the lambda LoadPictures passes in captures
// its surroundings by reference.
void PaintTerrain(const RegisterList& add);
void PaintDevices(const RegisterList& add);
void PaintPlayer(const RegisterList& add);
void PaintEffects(const RegisterList& add);
void PaintBackdrop(const RegisterList& add);
void PaintTitle(const RegisterList& add);
void PaintUi(const RegisterList& add);

// The rectangle of a hit box inside a 32x32 cell picture whose anchor is its centre.
struct CellRect {
    int x, y, w, h;
};
// The arguments are distances from the anchor at (16, 16). A box 6 up, 5 down and 16 to each side
// becomes x 0, y 10, 32 wide and 11 high. A negative distance moves that edge past the anchor;
// distances above 16 leave the cell.
constexpr CellRect HitRect(int up, int down, int left, int right) {
    return CellRect{16 - left, 16 - up, left + right, up + down};
}

namespace colours {
using paint::Rgb;
// These are all opaque, as Rgb defaults to alpha 255, so painting with one covers what is below;
// use WithAlpha for a tint. Recolour matches exact values, so two colours that must be swapped
// separately need different values.
constexpr paint::Argb OUTLINE = Rgb(38, 26, 40);
constexpr paint::Argb BRICK = Rgb(178, 82, 56);
constexpr paint::Argb BRICK_LIGHT = Rgb(214, 120, 78);
constexpr paint::Argb BRICK_DARK = Rgb(126, 52, 44);
constexpr paint::Argb MORTAR = Rgb(96, 44, 42);
constexpr paint::Argb WOOD = Rgb(200, 132, 64);
constexpr paint::Argb WOOD_LIGHT = Rgb(234, 172, 92);
constexpr paint::Argb WOOD_DARK = Rgb(140, 82, 40);
constexpr paint::Argb IRON = Rgb(124, 138, 158);
constexpr paint::Argb IRON_LIGHT = Rgb(182, 196, 212);
constexpr paint::Argb IRON_DARK = Rgb(76, 86, 106);
constexpr paint::Argb STEEL = Rgb(92, 100, 118);
constexpr paint::Argb GOLD = Rgb(240, 196, 64);
constexpr paint::Argb GOLD_DARK = Rgb(186, 132, 34);
constexpr paint::Argb RED = Rgb(222, 64, 60);
constexpr paint::Argb RED_DARK = Rgb(150, 36, 44);
constexpr paint::Argb GREEN = Rgb(88, 196, 92);
constexpr paint::Argb GREEN_DARK = Rgb(46, 128, 70);
constexpr paint::Argb BLUE = Rgb(70, 140, 220);
constexpr paint::Argb BLUE_DARK = Rgb(40, 84, 160);
constexpr paint::Argb WHITE = Rgb(248, 248, 244);
constexpr paint::Argb CREAM = Rgb(252, 240, 210);
constexpr paint::Argb SKIN = Rgb(252, 204, 160);
constexpr paint::Argb SKIN_DARK = Rgb(222, 156, 118);
constexpr paint::Argb SHIRT = Rgb(236, 88, 64);
constexpr paint::Argb SHIRT_DARK = Rgb(180, 52, 48);
constexpr paint::Argb PANTS = Rgb(56, 86, 168);
constexpr paint::Argb PANTS_DARK = Rgb(38, 58, 120);
constexpr paint::Argb HAIR = Rgb(92, 56, 38);
constexpr paint::Argb DARK = Rgb(58, 52, 70);
constexpr paint::Argb GREY = Rgb(160, 160, 170);
} // namespace colours

} // namespace content
