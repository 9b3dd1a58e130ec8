// The punch: its reach, what it breaks, the debris of a broken box, the lunge, and punching in
// mid-air.

#include "devices/DebrisManager.h"
#include "player/PlayerScenario.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace {

using scenario::CellX;
using scenario::CellY;
using scenario::Scenario;

// Punches boxes, levers, cannons and walls from exact pixel distances and checks what breaks, what
// flies off and how the character moves. A stage is built from cell codes, PlacePlayer can shift
// the character to a distance no cell gives, and P starts the punch. The hit falls in the third
// punch frame and the punch lasts eleven, so tests step three frames to see the hit and longer to
// see the end. Debris and effects are found by object name in the world.
StageLayout WithCells(StageLayout map, const std::vector<std::tuple<int, int, int>>& cells) {
    for (const auto& [row, column, code] : cells) {
        test::Put(map, row, column, code);
    }
    return map;
}

// Punches once from a standing start and lets the punch run out.
void Punch(Scenario& s) {
    s.Step();
    s.Hold("P");
    s.Step();
    // Released after one frame so that it stays a single press; that frame plus twelve outlasts
    // the eleven-frame punch, and the character is standing again.
    s.Hold("");
    s.Step(12);
}

TEST(PlayerPunch, ReachesFifteenToThirtyFivePixelsAheadAtTheCharactersHeight) {
    struct Case {
        const char* name;
        std::vector<std::tuple<int, int, int>> cells;
        int boxColumn, boxRow;
        float playerX; // where the character stands before the punch
        int playerRow;
        bool breaks;
    };
    // With the box's first column at 128, a start at 128 - 35 - 1 = 92 becomes 93 after the first
    // lunge step, and 93 + 35 just reaches 128. A start at 91 ends one pixel short. The half box
    // has its edge 8 pixels from the centre instead of 16, hence its own start.
    const float boxLeft = CellX(4) - 16; // 128
    const Case cases[] = {
        {"wooden box right against the character", {{10, 4, 300}}, 4, 10, boxLeft - 7, 10, true},
        // The first lunge step moves one pixel before the reach is placed.
        {"box 35 pixels ahead", {{10, 4, 300}}, 4, 10, boxLeft - 35 - 1, 10, true},
        {"box 36 pixels ahead", {{10, 4, 300}}, 4, 10, boxLeft - 36 - 1, 10, false},
        {"iron box right against the character", {{10, 4, 301}}, 4, 10, boxLeft - 7, 10, false},
        {"half box right against the character", {{10, 4, 302}}, 4, 10, CellX(4) - 8 - 7, 10, false},
        {"box one level higher", {{10, 4, 1}, {9, 4, 300}}, 4, 9, boxLeft - 7, 10, false},
        {"box one level lower", {{10, 3, 1}, {10, 4, 300}}, 4, 10, boxLeft - 7, 9, false},
    };
    for (const Case& c : cases) {
        StageLayout map = WithCells(scenario::Floor(), c.cells);
        test::Put(map, c.playerRow, 0, 9999);
        Scenario s(map);
        s.PlacePlayer(c.playerX, CellY(c.playerRow));
        s.Step(20); // half boxes settle
        BoxManager* box = s.BoxAt(c.boxColumn, c.boxRow);
        ASSERT_NE(box, nullptr) << c.name;
        const int boxes = s.gm().boxNum;
        Punch(s);
        EXPECT_EQ(s.gm().boxNum, c.breaks ? boxes - 1 : boxes) << c.name;
        EXPECT_EQ(s.audio.Count(s.audio.sounds->breakBoxSE), c.breaks ? 1 : 0) << c.name;
        EXPECT_EQ(s.audio.Count(s.audio.sounds->punchSE), 1) << c.name;
    }
}

TEST(PlayerPunch, BreakingABoxFreesItsCellAtOnceAndSpraysEightToFourteenPieces) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        StageLayout map =
            WithCells(scenario::Floor(), {{10, 0, 9999}, {10, 4, 300}, {9, 4, 300}, {10, 5, 300}});
        Scenario s(map);
        // Seeded after the stage is built, so random draws made during building don't shift what
        // the punch gets.
        engine::Engine::Get().random.Seed(seed);
        s.PlacePlayer(CellX(4) - 16 - 7, CellY(10));
        BoxManager* box = s.BoxAt(4, 10);
        BoxManager* above = s.BoxAt(4, 9);
        // Copied now, as the box is gone once the hit lands and its ID is still needed to check
        // the layer and the slot.
        const int id = box->ID;
        s.Step();
        s.Hold("P");
        s.Step(3); // the blast lands in the punch's third frame
        ASSERT_EQ(s.CellsHolding(s.gm().mapPassObject, id), 0) << "seed " << seed;
        EXPECT_EQ(s.gm().boxNum, 2);
        EXPECT_EQ(s.gm().boxManager[static_cast<std::size_t>(id - GameManager::BOX_ID_BASE)], nullptr);
        // The character stands at 121, so its reach ends at 156, short of this neighbour's first
        // column at 160.
        EXPECT_EQ(s.BoxAt(5, 10)->X(), CellX(5)) << "only what is in reach breaks";

        std::vector<DebrisManager*> pieces;
        for (const auto& o : engine::Engine::Get().world.Objects()) {
            if (o->name == "Debris") {
                pieces.push_back(o->GetComponent<DebrisManager>());
            }
        }
        const int n = static_cast<int>(pieces.size());
        ASSERT_GE(n, 8) << "seed " << seed;
        ASSERT_LE(n, 14) << "seed " << seed;
        // Pieces fan out evenly: piece k has a sideways speed within 1.5 of 1.5 * (k - h), where
        // h pieces fly left, h being half of n rounded one way or the other.
        bool fans = false;
        // For an odd count the extra piece may fly to either side, so both roundings are tried:
        // nine pieces allow h = 5 or h = 4, and one of them must fit the whole row. The check
        // relies on the pieces being listed in the order of k.
        for (const int h : {n - n / 2, n / 2}) {
            bool all = true;
            for (int k = 0; k < n; ++k) {
                const float centre = 1.5f * static_cast<float>(k - h);
                all = all && pieces[static_cast<std::size_t>(k)]->debrisMoveX >= centre - 1.5f &&
                      pieces[static_cast<std::size_t>(k)]->debrisMoveX <= centre + 1.5f;
            }
            fans = fans || all;
        }
        EXPECT_TRUE(fans) << "seed " << seed;
        for (DebrisManager* d : pieces) {
            EXPECT_GE(std::abs(d->rotation), 10);
            EXPECT_LE(std::abs(d->rotation), 30);
            EXPECT_EQ(d->gravity, 0.5f);
            EXPECT_EQ(d->count, 0) << "not moved yet";
            EXPECT_GE(d->addPower, 5) << "flies up at first";
            EXPECT_LE(d->addPower, 15);
        }

        const float aboveY = above->Y();
        s.Hold("");
        s.Step(10);
        EXPECT_LT(above->Y(), aboveY) << "the box on top falls";
        // The ten frames above plus these fifty make the 60 after the break, which came in the
        // last of the three punch steps.
        s.Step(50);
        EXPECT_EQ(s.CountObjects("Debris"), 0) << "all pieces gone 60 frames after the break";
    }
}

TEST(PlayerPunch, ThrowsALeverAndSparksOnIt) {
    Scenario s(WithCells(scenario::Floor(), {{10, 0, 9999}, {10, 4, 1000}}));
    s.PlacePlayer(CellX(4) - 16 - 7, CellY(10));
    LeverManager* lever = s.gm().leverManagerList.front();
    s.Step();
    s.Hold("P");
    s.Step(3);
    EXPECT_TRUE(s.gm().leverFlag);
    EXPECT_EQ(lever->state, STATE::LEVER_ON);
    EXPECT_EQ(s.audio.Count(s.audio.sounds->leverSE), 1);
    // Fatal on a wrong count, since the loop below would check nothing if no spark existed.
    ASSERT_EQ(s.CountObjects("PunchHitEffect"), 1);
    for (const auto& o : engine::Engine::Get().world.Objects()) {
        if (o->name == "PunchHitEffect") {
            EXPECT_EQ(o->transform.position.x, CellX(4));
            EXPECT_EQ(o->transform.position.y, CellY(10));
        }
    }
    s.Hold("");
    s.Step(10);
    EXPECT_EQ(s.CountObjects("PunchHitEffect"), 0);
}

TEST(PlayerPunch, KnocksACannonOffTowardsTheSideItFaces) {
    for (const bool facesLeft : {false, true}) {
        // A floor cannon ahead of the character: column 4 facing right, column 0 facing left.
        Scenario s(
            WithCells(scenario::Floor(), {{10, 2, facesLeft ? 9998 : 9999}, {10, facesLeft ? 0 : 4, 600}}));
        CannonManager* cannon = s.gm().cannonManagerList.front();
        // The distance of 17 is the character's 7 pixels plus 10 for the cannon, mirrored by side
        // and measured from the cannon's own position instead of a cell centre.
        s.PlacePlayer(facesLeft ? cannon->X() + 10 + 7 : cannon->X() - 10 - 7, CellY(10));
        s.Step();
        s.Hold("P");
        s.Step(3);
        EXPECT_EQ(cannon->state, STATE::CANNON_BREAK) << (facesLeft ? "left" : "right");
        EXPECT_EQ(s.audio.Count(s.audio.sounds->breakCannonSE), 1);
        const float x = cannon->X();
        s.Step();
        EXPECT_EQ(cannon->X() < x, facesLeft) << "flies away from the character";
    }
}

TEST(PlayerPunch, LungesUpToSevenPixelsAndStopsAtAWall) {
    struct Case {
        float gap; // free pixels before the wall
        float lunge;
    };
    for (const Case c : {Case{40, 7}, Case{7, 7}, Case{4, 4}, Case{0, 0}}) {
        Scenario s(WithCells(scenario::Floor(), {{10, 0, 9999}, {10, 6, 1}}));
        // With 7 free pixels the start is 178, and the full lunge ends at 185, where the
        // character's last column, 191, touches the wall at 192. A gap of 4 cuts the lunge to 4.
        const float x = CellX(6) - 16 - 7 - c.gap;
        s.PlacePlayer(x, CellY(10));
        Punch(s);
        EXPECT_EQ(s.player()->X(), x + c.lunge) << "gap " << c.gap;
        EXPECT_EQ(s.player()->state, STATE::STAND);
    }
}

TEST(PlayerPunch, PunchingInMidAirHangsElevenFramesAndAllowsNoJumpUntilLanding) {
    StageLayout map = scenario::Floor();
    test::Put(map, 10, 2, 9999);
    Scenario s(map);
    s.Step();
    s.Hold("J");
    s.Step(10);
    s.Hold("P");
    const float y = s.player()->Y();
    for (int f = 1; f <= 11; ++f) {
        s.Step();
        // The key is up from the second punch frame on, so the eleven frames of hanging don't
        // depend on holding it, and the later press is a new one.
        s.Hold("");
        EXPECT_EQ(s.player()->Y(), y) << "punch frame " << f;
        EXPECT_EQ(s.player()->state, f <= 10 ? STATE::PLAYER_PUNCH : STATE::FLOAT) << "punch frame " << f;
    }
    s.Step();
    EXPECT_EQ(s.player()->state, STATE::FALL);
    EXPECT_LT(s.player()->Y(), y + 1);
    s.Hold("J");
    s.Step();
    EXPECT_LE(s.player()->addPower, 0) << "no jump in the air after a punch";
    s.Hold("P");
    s.Step();
    EXPECT_NE(s.player()->state, STATE::PLAYER_PUNCH) << "no second punch before landing";
}

TEST(PlayerPunch, AFreshPressFromTheFourthFrameRestartsAStandingPunch) {
    struct Case {
        int pressFrame;
        int countAfter; // punchCount after the second press's frame
    };
    for (const Case c : {Case{3, 3}, Case{4, 1}, Case{7, 1}}) {
        StageLayout map = scenario::Floor();
        test::Put(map, 10, 2, 9999);
        Scenario s(map);
        s.Step();
        s.Hold("P");
        s.Step();
        s.Hold("");
        // The first press is frame 1 and the second gets a frame of its own, so pressFrame - 2
        // frames lie between. Pressed in frame 3, the count simply runs on to 3; pressed in frame
        // 4, it starts again at 1.
        s.Step(c.pressFrame - 2);
        s.Hold("P");
        s.Step();
        EXPECT_EQ(s.player()->PunchCount(), c.countAfter) << "second press in frame " << c.pressFrame;
        EXPECT_EQ(s.player()->state, STATE::PLAYER_PUNCH);
    }
}

} // namespace

namespace {

TEST(PlayerPunch, DebrisAndPunchEffectsFreezeWhileTheGameIsPaused) {
    Scenario s(WithCells(scenario::Floor(), {{10, 0, 9999}, {10, 4, 300}}));
    s.PlacePlayer(CellX(4) - 16 - 7, CellY(10));
    s.Step();
    s.Hold("P");
    s.Step(4);
    s.Hold("");
    // Copies values rather than pointers, so a snapshot stays valid after objects move or vanish
    // and two can be compared directly. Position, rotation and picture together show movement as
    // well as animation.
    auto snapshot = [] {
        std::vector<std::tuple<std::string, float, float, float, int>> objects;
        for (const auto& o : engine::Engine::Get().world.Objects()) {
            if (o->name == "Debris" || o->name == "PunchSmokeEffect" || o->name == "PunchBlastEffect") {
                const auto* r = o->GetComponent<engine::SpriteRenderer>();
                objects.emplace_back(o->name, o->transform.position.x, o->transform.position.y,
                                     o->transform.rotation, r != nullptr ? r->picture : -1);
            }
        }
        return objects;
    };
    const auto before = snapshot();
    // A break gives at least eight pieces, and requiring ten objects makes sure that the
    // comparison isn't between empty lists.
    ASSERT_GE(before.size(), 10u);
    s.gm().PushPause();
    s.Step(30);
    EXPECT_EQ(snapshot(), before);
    s.gm().ClosePause();
    s.Step();
    EXPECT_NE(snapshot(), before);
    s.Step(60);
    EXPECT_EQ(s.CountObjects("Debris"), 0);
}

} // namespace
