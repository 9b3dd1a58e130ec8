// Terrain: brick blocks, boxes, needle traps, floating floors and splinters.

#include "content/PictureFamilies.h"

#include <string>

namespace content {

namespace {

using namespace paint;
using namespace colours;
using engine::Picture;

// Bricks 16x8 in staggered rows, aligned to the cell so that neighbouring blocks tile.
void Bricks(Picture& p, const CellRect& r) {
    // Coordinates count from the cell, not from r, so a partial block shows the same bricks a full
    // one would have there. 32 is a multiple of the brick width and of two brick rows, so the
    // pattern carries on into the next cell.
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            const int row = y / 8;
            // Odd rows shift by half a brick: x = 4, y = 10 is in row 1, which gives bx = 12.
            const int bx = (x + (row % 2) * 8) % 16;
            const int by = y % 8;
            Argb c = BRICK;
            // The order of the tests settles the corners: mortar wins over the light top and left
            // edges, and those win over the dark bottom and right edges.
            if (by == 7 || bx == 15) {
                c = MORTAR;
            } else if (by == 0 || bx == 0) {
                c = BRICK_LIGHT;
            } else if (by == 6 || bx == 14) {
                c = BRICK_DARK;
            } else if (((x * 7 + y * 13) % 23) == 0) {
                // The test depends only on the position, so the pits are the same on every run; x
                // = 1, y = 3 is one, since 7 + 39 = 46 = 2 * 23.
                c = BRICK_DARK; // a few pits so the wall does not look flat
            }
            Put(p, x, y, c);
        }
    }
}

// Only the part inside r is painted, so the drawn shape matches the block's hit box.
Picture BrickBlock(int index, const CellRect& r) {
    Picture p = Blank("block." + std::to_string(index), 32, 32);
    Bricks(p, r);
    InnerOutline(p, OUTLINE);
    // A light lip along the top edge reads as a walkable surface.
    for (int x = r.x + 1; x < r.x + r.w - 1; ++x) {
        // The lip goes just below the outlined top row and leaves out both end columns to spare
        // the side outline. In a block two rows high it would overwrite the bottom outline, so it
        // is skipped there.
        if (r.h > 2) {
            Put(p, x, r.y + 1, Mix(BRICK_LIGHT, WHITE, 0.35f));
        }
    }
    return p;
}

// Both variants share the plate and the rivets; socket chooses between the switch slot at the top
// and the striped door housing at the bottom.
Picture SteelBlock(const std::string& name, bool socket) {
    Picture p = Blank(name, 32, 32);
    FillRect(p, 0, 0, 32, 32, STEEL);
    FillRect(p, 2, 2, 28, 28, IRON);
    FillRect(p, 2, 2, 28, 2, IRON_LIGHT);
    FillRect(p, 2, 28, 28, 2, IRON_DARK);
    for (int cx : {5, 26}) {
        for (int cy : {6, 26}) {
            Put(p, cx, cy, IRON_LIGHT);
            // A dark texel down and to the right of the light one makes the rivet look raised.
            Put(p, cx + 1, cy + 1, IRON_DARK);
        }
    }
    if (socket) {
        // The slot the sunk switch sits in, with a lamp strip.
        FillRect(p, 8, 0, 16, 4, DARK);
        FillRect(p, 10, 10, 12, 4, GOLD);
        FillRect(p, 10, 13, 12, 1, GOLD_DARK);
    } else {
        // Door housing: hazard stripes along the bottom edge.
        for (int x = 2; x < 30; ++x) {
            for (int y = 22; y < 28; ++y) {
                // Each stripe is three diagonals wide: sums of 24 to 26 divide to 8 and give gold,
                // 27 to 29 divide to 9 and give dark.
                Put(p, x, y, ((x + y) / 3) % 2 == 0 ? GOLD : DARK);
            }
        }
    }
    InnerOutline(p, OUTLINE);
    return p;
}

// The position in the returned list is the picture index, so the order of the table must not
// change. Entries 13 and 14 only hold their places, because those two indices are painted as steel
// blocks and do not use a rectangle.
std::vector<Picture> Blocks() {
    // Hit boxes (up, down, left, right) of the block codes, by picture index.
    const CellRect rects[] = {
        HitRect(16, 16, 16, 16), HitRect(6, 16, 16, 16),  HitRect(-5, 16, 16, 16), HitRect(16, -5, 16, 16),
        HitRect(16, 4, 16, 16),  HitRect(16, 0, 16, 0),   HitRect(16, 0, 0, 16),   HitRect(0, 16, 16, 0),
        HitRect(0, 16, 0, 16),   HitRect(6, 5, 16, 16),   HitRect(16, 16, 16, 0),  HitRect(16, 16, 0, 16),
        HitRect(6, 6, 7, 7),     HitRect(16, 16, 16, 16), HitRect(16, 16, 16, 16), HitRect(16, -5, 16, 11),
        HitRect(16, -5, 16, 0),  HitRect(-10, 16, 16, 0), HitRect(11, 16, 16, 16),
    };
    std::vector<Picture> out;
    // The bound has to match the number of table rows; a new block needs both changed.
    for (int i = 0; i < 19; ++i) {
        if (i == 13) {
            out.push_back(SteelBlock("block.13", true));
        } else if (i == 14) {
            out.push_back(SteelBlock("block.14", false));
        } else {
            out.push_back(BrickBlock(i, rects[i]));
        }
    }
    return out;
}

// Works for the 32 and 16 texel sizes by switching border, plank spacing and brace width at 32.
// Layers go from the back to the front, and the caller adds the outline.
void Crate(Picture& p, int x, int y, int size, Argb body, Argb light, Argb dark) {
    const int b = size >= 32 ? 4 : 3;
    FillRect(p, x, y, size, size, body);
    // Planks.
    for (int j = y + b; j < y + size - b; j += size >= 32 ? 6 : 4) {
        // Seams fall at offsets 4, 10, 16 and 22 in a large crate and at 3, 7 and 11 in a small
        // one.
        FillRect(p, x + b, j, size - 2 * b, 1, dark);
    }
    // Diagonal brace.
    ThickLine(p, static_cast<float>(x + b), static_cast<float>(y + size - b),
              static_cast<float>(x + size - b), static_cast<float>(y + b), size >= 32 ? 4.0f : 2.5f, light);
    // A thin dark line along the middle of the light brace, between the same end points.
    ThickLine(p, static_cast<float>(x + b), static_cast<float>(y + size - b),
              static_cast<float>(x + size - b), static_cast<float>(y + b), size >= 32 ? 1.2f : 0.8f, dark);
    // Frame.
    FillRect(p, x, y, size, b, light);
    // The frame comes after the brace so that it covers the brace's rough ends. Among the four
    // sides the later one owns a shared corner: the left side takes the bottom left, the right
    // side both corners on the right.
    FillRect(p, x, y + size - b, size, b, dark);
    FillRect(p, x, y, b, size, light);
    FillRect(p, x + size - b, y, b, size, dark);
    FillRect(p, x + 1, y + 1, size - 2, 1, Mix(light, WHITE, 0.4f));
    // Nails in the corners.
    const int n = b / 2;
    // The nails sit in the middle of the frame: at 2 and 29 in a large crate, at 1 and 14 in a
    // small one.
    for (int cx : {x + n, x + size - 1 - n}) {
        for (int cy : {y + n, y + size - 1 - n}) {
            Put(p, cx, cy, OUTLINE);
        }
    }
}

// The list order is wood, iron, half, made. The half box is a 16 by 16 picture, the others are 32
// by 32.
std::vector<Picture> Boxes() {
    std::vector<Picture> out;
    Picture wood = Blank("box.wood", 32, 32);
    Crate(wood, 0, 0, 32, WOOD, WOOD_LIGHT, WOOD_DARK);
    InnerOutline(wood, OUTLINE);
    out.push_back(wood);

    Picture iron = Blank("box.iron", 32, 32);
    FillRect(iron, 0, 0, 32, 32, IRON);
    FillRect(iron, 0, 0, 32, 4, IRON_LIGHT);
    FillRect(iron, 0, 0, 4, 32, IRON_LIGHT);
    FillRect(iron, 0, 28, 32, 4, IRON_DARK);
    FillRect(iron, 28, 0, 4, 32, IRON_DARK);
    FillRect(iron, 8, 8, 16, 16, STEEL);
    FillRect(iron, 9, 9, 14, 14, IRON);
    FillRect(iron, 9, 9, 14, 1, IRON_LIGHT);
    // The two straps are laid over the inner panel and cross at its centre.
    FillRect(iron, 14, 4, 4, 24, STEEL);
    FillRect(iron, 4, 14, 24, 4, STEEL);
    for (int cx : {2, 29}) {
        for (int cy : {2, 29}) {
            FillRect(iron, cx - 1, cy - 1, 2, 2, WHITE);
            Put(iron, cx, cy, IRON_DARK);
        }
    }
    InnerOutline(iron, OUTLINE);
    out.push_back(iron);

    Picture half = Blank("box.half", 16, 16);
    Crate(half, 0, 0, 16, WOOD, WOOD_LIGHT, WOOD_DARK);
    InnerOutline(half, OUTLINE);
    out.push_back(half);

    // The made box is drawn light so that the game's tint decides its colour.
    Picture made = Blank("box.make", 32, 32);
    Crate(made, 0, 0, 32, Rgb(228, 228, 228), WHITE, Rgb(170, 170, 170));
    FillRect(made, 11, 11, 10, 10, WHITE);
    for (int i = 0; i < 5; ++i) {
        // Two triangles that meet in the middle form a diamond: the upper widens from row 11 to
        // 15, the lower from row 20 up to 16. At i = 0 the width is 0, and at i = 4 it spans
        // columns 12 to 19.
        FillRect(made, 16 - i, 11 + i, 2 * i, 1, Rgb(150, 150, 150));
        FillRect(made, 16 - i, 20 - i, 2 * i, 1, Rgb(150, 150, 150));
    }
    InnerOutline(made, Rgb(70, 70, 70));
    // Strictly grey, so the tint alone gives the colour.
    for (auto& px : made.pixels) {
        // The mean of red, green and blue replaces all three and alpha is kept. Texels that are
        // already grey stay as they are: 170 three times is 510, and a third of that is 170. It
        // runs last so that the nails and the outline are included.
        const int grey = (((px >> 16) & 0xFF) + ((px >> 8) & 0xFF) + (px & 0xFF)) / 3;
        px = Rgb(grey, grey, grey, Alpha(px));
    }
    out.push_back(made);
    return out;
}

void Needles(Picture& p, int baseTop, int spikeHeight) {
    // Base plate over the hit strip (columns 2..29), spikes above it.
    FillRect(p, 2, baseTop, 28, 4, STEEL);
    FillRect(p, 2, baseTop, 28, 1, IRON_LIGHT);
    // Four spikes of seven columns start at 2, 9, 16 and 23, and the last ends at column 29
    // together with the plate.
    for (int k = 0; k < 4; ++k) {
        const int cx = 2 + k * 7;
        for (int j = 0; j < spikeHeight; ++j) {
            // Half the width at row j, counted from the tip. As j stays below spikeHeight the
            // result is at most 3, so a spike never leaves its seven columns. With height 11 it
            // grows from 0 to 3, with height 5 from 0 to 2.
            const int half = (j * 7) / (2 * spikeHeight);
            const int y = baseTop - spikeHeight + j;
            FillRect(p, cx + 3 - half, y, 2 * half + 1, 1, IRON_LIGHT);
            Put(p, cx + 3 + half, y, IRON_DARK);
        }
        // At the tip the dark edge falls on the single centre texel, so the white has to be set
        // after the loop.
        Put(p, cx + 3, baseTop - spikeHeight, WHITE);
    }
    OuterOutline(p, OUTLINE);
}

std::vector<Picture> Traps() {
    std::vector<Picture> out;
    Picture floor = Blank("trap.floor", 32, 32);
    Needles(floor, 28, 11);
    out.push_back(floor);
    Picture brick = Blank("trap.onBrick", 32, 32);
    // The spikes start at 6 - 5 = row 1, which leaves row 0 for the outline. A taller spike or a
    // higher base would lose it.
    Needles(brick, 6, 5);
    out.push_back(brick);
    return out;
}

// Pictures are ordered by height first and by part second, so the index is band * 4 + kind: the
// centre piece of the middle height is 4 + 2 = 6.
std::vector<Picture> FloatFloors() {
    std::vector<Picture> out;
    const char* parts[] = {"single", "left", "center", "right"};
    const char* rows[] = {"top", "middle", "bottom"};
    const int hitRows[] = {0, 10, 21};
    for (int band = 0; band < 3; ++band) {
        for (int kind = 0; kind < 4; ++kind) {
            Picture p = Blank(std::string("floatFloor.") + parts[kind] + "." + rows[band], 32, 32);
            const int y = hitRows[band];
            const bool leftCap = kind == 0 || kind == 1;
            const bool rightCap = kind == 0 || kind == 3;
            // A capped side gives its outer column to the outline, while an open side runs to the
            // edge of the cell so that neighbouring pieces join without a gap.
            const int x0 = leftCap ? 1 : 0;
            const int x1 = rightCap ? 31 : 32;
            FillRect(p, x0, y, x1 - x0, 6, WOOD);
            FillRect(p, x0, y, x1 - x0, 2, WOOD_LIGHT);
            FillRect(p, x0, y + 5, x1 - x0, 1, WOOD_DARK);
            FillRect(p, x0, y + 6, x1 - x0, 1, OUTLINE);
            FillRect(p, x0, y, x1 - x0, 1, Mix(WOOD_LIGHT, WHITE, 0.3f));
            // Seams at 8 and 24 are 16 apart, and so is the first seam of the next cell, so the
            // spacing stays even along a row of pieces.
            for (int seam = 8; seam < 32; seam += 16) {
                FillRect(p, seam, y + 2, 1, 3, WOOD_DARK);
            }
            if (leftCap) {
                FillRect(p, 0, y, 1, 7, OUTLINE);
                FillRect(p, 3, y + 7, 3, 3, WOOD_DARK); // bracket
                // The lowest band starts at row 21, so this line lands on row 31, the last one; a
                // deeper bracket would not fit.
                FillRect(p, 2, y + 10, 5, 1, OUTLINE);
            }
            if (rightCap) {
                FillRect(p, 31, y, 1, 7, OUTLINE);
                // Mirrors the left bracket: columns 3 to 5 become 26 to 28, and the line below
                // spans 25 to 29.
                FillRect(p, 26, y + 7, 3, 3, WOOD_DARK);
                FillRect(p, 25, y + 10, 5, 1, OUTLINE);
            }
            out.push_back(p);
        }
    }
    return out;
}

std::vector<Picture> Debris() {
    std::vector<Picture> out;
    const std::vector<std::vector<std::string_view>> shapes = {
        {"..oo....", ".owwo...", ".owllo..", "..owllo.", "...owwo.", "....oo.."},
        {".oo.", "owlo", "owwo", "owdo", ".oo."},
        {"oooooo..", "owwllwo.", ".oddwwwo", "..oooooo"},
        {"..o..", ".owo.", "owlwo", ".odo.", "..o.."},
        {"ooo...", "owwo..", ".owwo.", "..owdo", "...ooo"},
    };
    const Palette pal{{'o', OUTLINE}, {'w', WOOD}, {'l', WOOD_LIGHT}, {'d', WOOD_DARK}};
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        Picture p = Blank("debris." + std::to_string(i), 10, 10);
        const int h = static_cast<int>(shapes[i].size());
        // The width comes from the first row alone, so each shape needs at least one row and rows
        // of equal length, at most 10 by 10. An 8 by 6 shape is centred at 1, 2.
        const int w = static_cast<int>(shapes[i][0].size());
        Grid(p, (10 - w) / 2, (10 - h) / 2, shapes[i], pal);
        out.push_back(p);
    }
    return out;
}

} // namespace

// Each list is looked up by position, so a new picture belongs at the end of its list.
void PaintTerrain(const RegisterList& add) {
    add("block", Blocks());
    add("box", Boxes());
    add("trap", Traps());
    add("floatFloor", FloatFloors());
    add("debris", Debris());
}

} // namespace content
