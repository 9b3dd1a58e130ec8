/*
 * Checks the painted pictures texel by texel against the sizes and hit geometry they have to
 * match. The fixture loads the pictures before each test; a test then names a list and an index,
 * gets the picture from the engine's registry and looks at its opaque texels, either one by one or
 * as a bounding box. The registry belongs to the engine singleton, so the tests rely on loading
 * being repeatable. Rows count from the top, so row 31 is the floor of a 32-texel cell.
 */
#include "content/Pictures.h"
#include "content/PictureFamilies.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Resolves in two steps: the list gives a picture id, and the registry gives the picture for it.
// The reference comes from the registry, so take it again after an Engine::Reset.
const engine::Picture& Pic(const std::string& list, std::size_t i) {
    return *engine::Engine::Get().pictures.Get(content::PictureList(list).at(i));
}

// Alpha sits in the top byte, and any non-zero alpha counts, so a nearly transparent edge texel
// already widens the bounds.
bool Opaque(const engine::Picture& p, int x, int y) {
    return (p.At(x, y) >> 24) != 0;
}

struct Bounds {
    // The start values are inverted: the first opaque texel beats 1048576 in both minima and -1 in
    // both maxima, so it needs no special case. A picture with no opaque texel keeps left greater
    // than right and count 0.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1; // inclusive
    int count = 0;
};

Bounds OpaqueBounds(const engine::Picture& p) {
    Bounds b;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            if (Opaque(p, x, y)) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
                ++b.count;
            }
        }
    }
    return b;
}

class Pictures : public ::testing::Test {
protected:
    void SetUp() override { content::LoadPictures(); }
};

TEST_F(Pictures, EveryListHasItsFullLengthOfPaintedPicturesOfItsSize) {
    struct Case {
        const char* list;
        std::size_t length;
        // Zero leaves that dimension unchecked here, because the list mixes sizes: lift pictures
        // are 32, 64 and 96 wide, and box picture 2 is 16 by 16.
        int width, height;
    };
    const Case cases[] = {
        {"block", 19, 32, 32},
        {"box", 4, 0, 0},
        {"trap", 2, 32, 32},
        {"cannon", 3, 32, 32},
        {"cannon.broken", 3, 32, 32},
        {"bullet", 4, 16, 16},
        {"floatFloor", 12, 32, 32},
        {"lift", 3, 0, 11},
        {"conveyor", 6, 32, 32},
        {"jumpRamp", 14, 32, 32},
        {"lever", 5, 32, 32},
        {"leverFloor", 2, 32, 32},
        {"switchOnGround", 7, 32, 32},
        {"switchUpperParts", 5, 32, 32},
        {"deviceDoor", 32, 32, 32},
        {"goalDoor", 2, 32, 32},
        {"debris", 5, 10, 10},
        {"effect.landing", 8, 32, 32},
        {"effect.break", 3, 48, 48},
        {"effect.punchSmoke", 5, 16, 16},
        {"effect.punchBlast", 6, 24, 24},
        {"effect.punchHit", 3, 32, 32},
        {"effect.makeBoxShow", 6, 40, 40},
        {"effect.makeBoxRipple", 6, 64, 64},
        {"player.stand", 1, 32, 32},
        {"player.walk", 6, 32, 32},
        {"player.jump", 1, 32, 32},
        {"player.fall", 1, 32, 32},
        {"player.pushTop", 6, 32, 32},
        {"player.pushMiddle", 6, 32, 32},
        {"player.pushBottom", 6, 32, 32},
        {"player.punch", 3, 32, 32},
        {"player.makeBox", 4, 32, 32},
        {"player.miss", 1, 32, 32},
        {"player.clear", 11, 32, 32},
        {"cloud", 8, 960, 360},
        {"star", 3, 9, 9},
        {"shootingStar", 8, 96, 48},
        {"backdrop.daySky", 1, 640, 360},
        {"backdrop.daySea", 1, 640, 360},
        {"backdrop.nightSky", 1, 640, 360},
        {"backdrop.nightSea", 1, 640, 360},
        {"title.back", 3, 880, 360},
        {"title.chara", 3, 160, 160},
        {"title.logo.en", 3, 400, 96},
        {"title.logo.ja", 3, 400, 96},
        {"title.logo", 6, 400, 96},
        {"ui.button.left", 1, 56, 56},
        {"ui.button.right", 1, 56, 56},
        {"ui.button.jump", 1, 56, 56},
        {"ui.button.punch", 1, 56, 56},
        {"ui.button.makeBox", 1, 56, 56},
        {"ui.button.makeBoxDisabled", 1, 56, 56},
        {"ui.button.pause", 1, 40, 40},
        {"ui.button.close", 1, 40, 40},
        {"ui.button.retry", 1, 40, 40},
        {"ui.button.menu", 1, 40, 40},
        {"ui.button.next", 1, 40, 40},
        {"ui.button.hint", 1, 40, 40},
        {"ui.button.musicOn", 1, 40, 40},
        {"ui.button.musicOff", 1, 40, 40},
        {"ui.button.soundOn", 1, 40, 40},
        {"ui.button.soundOff", 1, 40, 40},
        {"ui.button.plain", 1, 96, 32},
        {"ui.button.stage", 1, 40, 40},
        {"ui.volume.on", 1, 10, 20},
        {"ui.volume.off", 1, 10, 20},
        {"ui.panel", 1, 96, 96},
        {"ui.panel.dark", 1, 96, 96},
        {"ui.shade", 1, 8, 8},
        {"attention.right", 1, 24, 24},
        {"ui.setting", 1, 40, 40},
        {"ui.minus", 1, 40, 40},
        {"ui.plus", 1, 40, 40},
        {"title.start", 1, 220, 28},
        {"attention.down", 1, 24, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        const auto& ids = content::PictureList(c.list);
        ASSERT_EQ(ids.size(), c.length);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const engine::Picture& p = Pic(c.list, i);
            EXPECT_GT(OpaqueBounds(p).count, 0) << "picture " << i << " is empty";
            if (c.width > 0) {
                EXPECT_EQ(p.width, c.width) << "picture " << i;
            }
            if (c.height > 0) {
                EXPECT_EQ(p.height, c.height) << "picture " << i;
            }
        }
    }
}

TEST_F(Pictures, LoadingAgainAddsNothingButAnEmptiedRegistryIsRepainted) {
    const std::size_t before = engine::Engine::Get().pictures.Count();
    content::LoadPictures();
    EXPECT_EQ(engine::Engine::Get().pictures.Count(), before);

    engine::Engine::Reset(false);
    EXPECT_EQ(engine::Engine::Get().pictures.Count(), 0u);
    // A loader that only remembered having run once would do nothing here and leave the count at
    // 0; it has to notice that the registry is empty.
    content::LoadPictures();
    EXPECT_EQ(engine::Engine::Get().pictures.Count(), before);
    // The count alone would not show that the lists hold ids valid in the new registry; looking a
    // picture up by list and index does.
    EXPECT_EQ(Pic("block", 0).name, "block.0");
}

// Every brick picture covers exactly the hit box of its cell code, so what the player sees is
// what stops it.
TEST_F(Pictures, BlockPicturesCoverExactlyTheirHitBoxes) {
    struct Case {
        // Distances from the cell centre to each side of the box, so 16 all round is the whole
        // 32-texel cell. A negative value puts the side past the centre: up -5 with down 16 leaves
        // a strip 11 high.
        int picture, up, down, left, right;
    };
    const Case cases[] = {
        {0, 16, 16, 16, 16}, {1, 6, 16, 16, 16},   {2, -5, 16, 16, 16},  {3, 16, -5, 16, 16},
        {4, 16, 4, 16, 16},  {5, 16, 0, 16, 0},    {6, 16, 0, 0, 16},    {7, 0, 16, 16, 0},
        {8, 0, 16, 0, 16},   {9, 6, 5, 16, 16},    {10, 16, 16, 16, 0},  {11, 16, 16, 0, 16},
        {12, 6, 6, 7, 7},    {13, 16, 16, 16, 16}, {14, 16, 16, 16, 16}, {15, 16, -5, 16, 11},
        {16, 16, -5, 16, 0}, {17, -10, 16, 16, 0}, {18, 11, 16, 16, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("block picture " + std::to_string(c.picture));
        const engine::Picture& p = Pic("block", static_cast<std::size_t>(c.picture));
        // The hit box is in cell coordinates, so texel (x, y) can stand for cell position (x, y)
        // only if the picture is anchored at the cell's centre.
        EXPECT_FLOAT_EQ(p.pivotX, 0.5f);
        EXPECT_FLOAT_EQ(p.pivotY, 0.5f);
        const content::CellRect r = content::HitRect(c.up, c.down, c.left, c.right);
        int wrong = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                // Right and bottom edges are exclusive: a box with x 0 and w 32 covers columns 0
                // to 31.
                const bool inside = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
                // Counts errors both ways, an opaque texel outside the box and a clear one inside
                // it, and reports one total per picture rather than up to 1024 failures.
                wrong += Opaque(p, x, y) != inside ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// The figure stands inside its 14x27 hit box (columns 9..22, rows 5..31 with the anchor at the
// centre), feet on the bottom row; pushing hands may reach the pushed thing's first column.
TEST_F(Pictures, PlayerFiguresStandInsideTheHitBox) {
    struct Case {
        const char* list;
        int rightLimit;
        // True demands that the lowest opaque texel is on row 31. The jump, fall and miss poses
        // leave it false and may end higher.
        bool onGround;
    };
    const Case cases[] = {
        {"player.stand", 22, true},      {"player.walk", 22, true},    {"player.jump", 22, false},
        {"player.fall", 22, false},      {"player.pushTop", 23, true}, {"player.pushMiddle", 23, true},
        {"player.pushBottom", 23, true}, {"player.miss", 22, false},
    };
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < content::PictureList(c.list).size(); ++i) {
            SCOPED_TRACE(std::string(c.list) + " " + std::to_string(i));
            const engine::Picture& p = Pic(c.list, i);
            EXPECT_FLOAT_EQ(p.pivotX, 0.5f);
            EXPECT_FLOAT_EQ(p.pivotY, 0.5f);
            const Bounds b = OpaqueBounds(p);
            EXPECT_GE(b.left, 9);
            EXPECT_LE(b.right, c.rightLimit);
            EXPECT_GE(b.top, 5);
            EXPECT_LE(b.bottom, 31);
            if (c.onGround) {
                EXPECT_EQ(b.bottom, 31);
            }
        }
    }
}

TEST_F(Pictures, MovingPartsFollowTheirHitBoxes) {
    // Ramp picture i is 32 - i high, standing on the cell floor.
    for (std::size_t i = 0; i < 14; ++i) {
        const Bounds b = OpaqueBounds(Pic("jumpRamp", i));
        EXPECT_EQ(b.top, static_cast<int>(i)) << "ramp " << i;
        EXPECT_EQ(b.bottom, 31) << "ramp " << i;
    }
    // Door picture i hangs 32 - i rows from the top of its cell.
    for (std::size_t i = 0; i < 32; ++i) {
        // Picture 31 still shows one row, row 0, so even the last door picture is not empty.
        const Bounds b = OpaqueBounds(Pic("deviceDoor", i));
        EXPECT_EQ(b.top, 0) << "door " << i;
        EXPECT_EQ(b.bottom, 31 - static_cast<int>(i)) << "door " << i;
    }
    // The switch's button stands 6 - i texels over its base (rows 23..31, columns 4..27).
    for (std::size_t i = 0; i < 7; ++i) {
        const engine::Picture& p = Pic("switchOnGround", i);
        const Bounds b = OpaqueBounds(p);
        // Picture 0 starts at row 17, and picture 6 at row 23, level with the base.
        EXPECT_EQ(b.top, 23 - (6 - static_cast<int>(i))) << "switch " << i;
        EXPECT_EQ(b.left, 4);
        EXPECT_EQ(b.right, 27);
        EXPECT_EQ(b.bottom, 31);
    }
    // The sunk switch's button: rows 27 + i .. 31, columns 10..21.
    for (std::size_t i = 0; i < 5; ++i) {
        const Bounds b = OpaqueBounds(Pic("switchUpperParts", i));
        EXPECT_EQ(b.top, 27 + static_cast<int>(i)) << "button " << i;
        EXPECT_EQ(b.left, 10);
        EXPECT_EQ(b.right, 21);
    }
    // Lifts: 11 high with the anchor 6 below the top edge, one cell per size.
    for (std::size_t i = 0; i < 3; ++i) {
        const engine::Picture& p = Pic("lift", i);
        EXPECT_EQ(p.width, 32 * static_cast<int>(i + 1));
        // pivotY is a fraction of the height measured from the bottom: 5 of the 11 rows lie below
        // the anchor, which leaves 6 above it.
        EXPECT_FLOAT_EQ(p.pivotY * 11, 5);
        // The opaque count equals the full area, so the lift has no clear texel, corners included.
        EXPECT_EQ(OpaqueBounds(p).count, p.width * 11);
    }
}

TEST_F(Pictures, LedgesAndDoorsSitOnTheirHitRows) {
    // Floating floors: the plank's top row is the hit row, and it spans the cell's width there.
    const int hitRows[] = {0, 10, 21};
    for (std::size_t i = 0; i < 12; ++i) {
        const engine::Picture& p = Pic("floatFloor", i);
        // Pictures come in groups of four per height: 0 to 3 use row 0, 4 to 7 row 10, and 8 to 11
        // row 21.
        const int row = hitRows[i / 4];
        EXPECT_EQ(OpaqueBounds(p).top, row) << "floor " << i;
        for (int x = 0; x < 32; ++x) {
            EXPECT_TRUE(Opaque(p, x, row)) << "floor " << i << " column " << x;
        }
    }
    // The goal door's hit box (bottom half, six columns at the centre) is inside the drawing.
    for (std::size_t i = 0; i < 2; ++i) {
        const engine::Picture& p = Pic("goalDoor", i);
        // This asks only for cover: the drawing may reach beyond the box, unlike the block
        // pictures, which must match theirs exactly.
        for (int y = 16; y < 32; ++y) {
            for (int x = 13; x < 19; ++x) {
                EXPECT_TRUE(Opaque(p, x, y)) << "door " << i;
            }
        }
    }
    // Needles: the floor trap's base covers its hit strip (rows 28..31, columns 2..29).
    const engine::Picture& trap = Pic("trap", 0);
    for (int y = 28; y < 32; ++y) {
        for (int x = 2; x < 30; ++x) {
            EXPECT_TRUE(Opaque(trap, x, y));
        }
    }
}

TEST_F(Pictures, TheMadeBoxIsPaintedLightSoItsTintDecidesItsColour) {
    const engine::Picture& made = Pic("box", 3);
    long long sum = 0;
    int n = 0;
    // Clear texels are included: their colour bits must be grey too, and dark ones would pull the
    // mean down.
    for (auto px : made.pixels) {
        sum += ((px >> 16) & 0xFF) + ((px >> 8) & 0xFF) + (px & 0xFF);
        // Three channels per texel, so sum / n is the mean channel value on the 0 to 255 scale.
        // The division drops the fraction, so the mean must reach 181 to pass.
        n += 3;
        EXPECT_EQ((px >> 16) & 0xFF, (px >> 8) & 0xFF); // grey: red equals green equals blue
        EXPECT_EQ((px >> 8) & 0xFF, px & 0xFF);
    }
    EXPECT_GT(sum / n, 180);
    EXPECT_EQ(Pic("box", 2).width, 16);
    EXPECT_EQ(Pic("box", 2).height, 16);
}

} // namespace
