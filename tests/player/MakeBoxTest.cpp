// Box making: where the box goes, how it appears, and when a press is refused.

#include "player/PlayerScenario.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using scenario::CellX;
using scenario::CellY;
using scenario::Scenario;

// Presses the make button on small hand-built stages and checks where the new box lands, what it
// marks and when the press is turned down. A test writes cell codes into a floor layout, runs a
// frame, holds B and then looks the box up by its subtype, because the list can also hold boxes
// from the layout. A missing box is the sign of a refused press. Expectations are tied to exact
// frames, so the number of steps between presses matters.
StageLayout WithCells(StageLayout map, const std::vector<std::tuple<int, int, int>>& cells) {
    for (const auto& [row, column, code] : cells) {
        test::Put(map, row, column, code);
    }
    return map;
}

// Takes the first match in list order, which is enough as these stages get at most one made box.
// Null means that no box was made, so callers check it before reading the box.
BoxManager* MadeBox(const Scenario& s) {
    for (BoxManager* box : s.gm().boxManagerList) {
        if (box->subType == SUB_TYPE::BOX_MAKE) {
            return box;
        }
    }
    return nullptr;
}

TEST(PlayerMakeBox, InFreeSpaceTheBoxAppearsThirtyTwoPixelsAheadAndShowsInTheEighthEffectStep) {
    Scenario s(WithCells(scenario::Floor(), {{10, 2, 9999}}), 3);
    s.Step();
    s.Hold("B");
    s.Step();
    BoxManager* box = MadeBox(s);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->X(), s.player()->X() + 32);
    EXPECT_EQ(box->Y(), s.player()->Y());
    EXPECT_EQ(box->ID, GameManager::BOX_ID_BASE);
    EXPECT_EQ(box->index, 0);
    EXPECT_FALSE(box->canBreak);
    // The layer holds one entry per pixel, so a box of 32 by 32 pixels must own exactly 1024 of
    // them while its sprite is still transparent.
    EXPECT_EQ(s.CellsHolding(s.gm().mapPassObject, box->ID), 32 * 32) << "in the object layer at once";
    EXPECT_EQ(s.gm().boxNum, 1);
    EXPECT_EQ(s.gm().makeBoxNum, 1);
    EXPECT_EQ(s.audio.Count(s.audio.sounds->makeBoxSE), 1);
    EXPECT_EQ(s.player()->state, STATE::PLAYER_MAKE);
    EXPECT_FALSE(s.gm().buttonMakeBox->active);
    EXPECT_TRUE(s.gm().buttonMakeBoxDesable->active);
    const engine::Color hidden = engine::Color::FromBytes(54, 207, 86, 0);
    const engine::Color shown = engine::Color::FromBytes(54, 207, 86, 255);
    EXPECT_EQ(box->sprite->color, hidden);
    EXPECT_FLOAT_EQ(box->gravity, 0.4f);

    // The appearance effect takes its first step in the next frame: its eighth is frame 8 from here.
    s.Step(7);
    EXPECT_EQ(box->sprite->color, hidden);
    EXPECT_EQ(s.CountObjects("MakeBoxRippleEffect"), 0);
    s.Step();
    EXPECT_EQ(box->sprite->color, shown);
    EXPECT_FLOAT_EQ(box->gravity, s.gm().gravity);
    EXPECT_EQ(s.CountObjects("MakeBoxShowEffect"), 0);
    EXPECT_EQ(s.CountObjects("MakeBoxRippleEffect"), 1);
}

TEST(PlayerMakeBox, MakingLastsElevenFramesAndTheCharacterNeitherWalksNorFalls) {
    Scenario s(WithCells(scenario::Floor(), {{10, 2, 9999}}));
    s.Step();
    s.Hold("BL");
    const float x = s.player()->X();
    for (int f = 1; f <= 11; ++f) {
        s.Step();
        EXPECT_EQ(s.player()->X(), x) << "frame " << f;
        // The state is back to STAND in frame 11, yet that frame still doesn't move the character;
        // the first walking step of two pixels comes in frame 12.
        EXPECT_EQ(s.player()->state, f <= 10 ? STATE::PLAYER_MAKE : STATE::STAND) << "frame " << f;
    }
    s.Step();
    EXPECT_EQ(s.player()->X(), x - 2) << "walks again";
}

TEST(PlayerMakeBox, AgainstAWallTheBoxComesCloserDownToNoGap) {
    struct Case {
        float wallDistance; // from the character's centre to the wall's nearest column
        bool facesLeft;
        bool made;
        float centreDistance;
    };
    // The box covers centre - 16 to centre + 15. With the wall 40 pixels to the right, the
    // character at 216 and the wall at 256, the box fits at 240 and covers 224 to 255, leaving
    // column 223 free. At 39 it touches the character's last column, and at 38 it would overlap
    // it, so the press is refused.
    const Case cases[] = {
        {60, false, true, 32},
        {40, false, true, 24},
        {39, false, true, 23},
        {38, false, false, 0},
        // The character's footprint reaches one pixel further left than right (x - 7 to x + 6).
        {41, true, true, 24},
        {40, true, true, 23},
        {39, true, false, 0},
    };
    for (const Case& c : cases) {
        // A wall two cells high in column 8 (right) or column 1 (left).
        const int wallColumn = c.facesLeft ? 1 : 8;
        StageLayout map = WithCells(scenario::Floor(), {{10, wallColumn, 1}, {9, wallColumn, 1}});
        test::Put(map, 10, 4, c.facesLeft ? 9998 : 9999);
        Scenario s(map, 15);
        const float wallColumnX = c.facesLeft ? CellX(wallColumn) + 15 : CellX(wallColumn) - 16;
        const float x = c.facesLeft ? wallColumnX + c.wallDistance : wallColumnX - c.wallDistance;
        s.PlacePlayer(x, CellY(10));
        s.Step();
        s.Hold("B");
        s.Step();
        BoxManager* box = MadeBox(s);
        const std::string name = std::to_string(c.wallDistance) + (c.facesLeft ? " left" : " right");
        if (!c.made) {
            EXPECT_EQ(box, nullptr) << name;
            EXPECT_EQ(s.audio.Count(s.audio.sounds->notMakeBoxSE), 1) << name;
            EXPECT_EQ(s.audio.Count(s.audio.sounds->makeBoxSE), 0) << name;
            EXPECT_NE(s.player()->state, STATE::PLAYER_MAKE) << name;
            EXPECT_TRUE(s.gm().buttonMakeBox->active) << name;
            EXPECT_EQ(s.gm().makeBoxNum, 0) << name;
            continue;
        }
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->X(), x + (c.facesLeft ? -c.centreDistance : c.centreDistance)) << name;
        EXPECT_EQ(box->sprite->color, engine::Color::FromBytes(50, 245, 246, 0)) << "night tint, " << name;
        EXPECT_EQ(s.audio.Count(s.audio.sounds->notMakeBoxSE), 0) << name;
    }
}

TEST(PlayerMakeBox, ABoxMadeInMidAirFallsWithGravityPointFourUntilItShows) {
    Scenario s(WithCells(scenario::Floor(), {{10, 2, 9999}}));
    s.Step();
    s.Hold("J");
    s.Step(8);
    s.Hold("B");
    s.Step();
    BoxManager* box = MadeBox(s);
    ASSERT_NE(box, nullptr);
    const float madeAt = s.player()->Y();
    EXPECT_EQ(box->Y(), madeAt - 1) << "its first unsupported frame drops one pixel";
    s.Hold("");
    s.Step();
    // Power drops by the box's own gravity of 0.4 per frame, while the character's height stays as
    // it was in the press frame.
    EXPECT_FLOAT_EQ(box->addPower, -0.4f);
    s.Step();
    EXPECT_FLOAT_EQ(box->addPower, -0.8f);
    EXPECT_EQ(s.player()->Y(), madeAt) << "the character hangs while making";
}

TEST(PlayerMakeBox, TheSecondPressOfAStageIsRefused) {
    Scenario s(WithCells(scenario::Floor(), {{10, 2, 9999}}));
    s.Step();
    s.Hold("B");
    s.Step();
    s.Hold("");
    // Twenty frames outlast the eleven of the making, so the second press meets a character that
    // is free to act, and releasing B makes it a new press.
    s.Step(20);
    s.Hold("B");
    s.Step();
    EXPECT_EQ(s.gm().boxNum, 1);
    EXPECT_EQ(s.audio.Count(s.audio.sounds->makeBoxSE), 1);
    EXPECT_EQ(s.audio.Count(s.audio.sounds->notMakeBoxSE), 1);
}

TEST(PlayerMakeBox, TheMadeBoxTakesTheLowestFreeSlot) {
    // Boxes in slots 0 and 1; the punch breaks slot 0, then the made box takes it.
    Scenario s(WithCells(scenario::Floor(), {{10, 0, 9999}, {10, 4, 300}, {10, 9, 300}}));
    s.PlacePlayer(CellX(4) - 16 - 7, CellY(10));
    s.Step();
    s.Hold("P");
    s.Step();
    s.Hold("");
    s.Step(12);
    ASSERT_EQ(s.gm().boxNum, 1);
    s.Hold("B");
    s.Step();
    BoxManager* box = MadeBox(s);
    ASSERT_NE(box, nullptr);
    // With the column 4 box gone only slot 1 is taken. An ID is BOX_ID_BASE plus the slot, so slot
    // 0 gives 300; the list order is separate and puts the new box last.
    EXPECT_EQ(box->index, 0);
    EXPECT_EQ(box->ID, 300);
    EXPECT_EQ(s.gm().boxManagerList.back(), box) << "appended to the list";
}

} // namespace
