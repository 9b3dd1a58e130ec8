// Push resolution with the player, a lift and a conveyor as pushers, on hand-built stages. The
// invariant checker runs after every push and every frame.

#include "support/HandFixture.h"
#include "world/InvariantChecker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using handfixture::CellX;
using handfixture::CellY;
using handfixture::HandStage;

void ExpectConsistent(HandStage& stage, const char* when) {
    EXPECT_EQ(InvariantChecker::Check(*stage.gm), std::nullopt) << when;
}

// The player's push as its own code makes it: the chain moves, then the player follows.
bool PlayerPush(HandStage& stage, PlayerManager* player, float dir) {
    const bool moved = Common::PushAction(player, dir);
    if (moved) {
        Util::UpdateMapPassMBdirMove_Player(player, dir, false);
    }
    ExpectConsistent(stage, "after a push");
    return moved;
}

// One step of a lift as the lift's own code makes it: its chain starts with itself.
bool LiftStep(LiftManager* lift) {
    Common::InitPushObjectCalcFlag();
    Common::InitPushCheckFlag();
    std::vector<ManagerBase*> chain;
    if (!Common::CheckIsPushAndAddPushList(lift, lift, lift->dir, chain)) {
        return false;
    }
    Util::SortListDir(chain, lift->dir);
    for (ManagerBase* member : chain) {
        if (lift->dir == 0 || lift->dir == 2) {
            Common::PushBaseObjectVertical(lift, member, lift->dir);
        } else {
            Common::PushBaseObjectHorizon(lift, member, lift->dir);
        }
    }
    return true;
}

// The gravity step of every box, last to first as the frame loop walks them.
void BoxesFall(HandStage& stage) {
    auto& boxes = stage.gm->boxManagerList;
    for (int i = static_cast<int>(boxes.size()) - 1; i >= 0; --i) {
        boxes[static_cast<std::size_t>(i)]->MoveCalc(i);
    }
}

// A stage with a floor along row 11; boxes and the player stand on it in row 10.
struct Floor {
    HandStage stage;
    Floor() { stage.AddBlockRow(11, 0, 19); }
    PlayerManager* PlayerAt(float x) { return stage.AddPlayer(x, CellY(10)); }
    BoxManager* BoxRightOf(const ManagerBase* mb, float gap = 0) {
        return stage.AddBox(mb->X() + mb->HITSPACE_RIGHT + gap + 16, CellY(10));
    }
};

TEST(PlayerPush, OneBoxMovesTwoAreTooHeavy) {
    struct Case {
        const char* what;
        int boxesInRow;
        bool stacked;
        bool moves;
    };
    const Case cases[] = {
        {"one box, weight 10", 1, false, true},
        {"two boxes in a row, 20", 2, false, false},
        {"a box with another on it, 20", 1, true, false},
    };
    for (const auto& c : cases) {
        Floor f;
        auto* player = f.PlayerAt(CellX(3));
        std::vector<BoxManager*> boxes{f.BoxRightOf(player)};
        for (int i = 1; i < c.boxesInRow; ++i) {
            boxes.push_back(f.BoxRightOf(boxes.back()));
        }
        if (c.stacked) {
            boxes.push_back(f.stage.AddBox(boxes[0]->X(), CellY(9)));
        }
        std::vector<float> xs;
        for (auto* b : boxes) {
            xs.push_back(b->X());
        }
        EXPECT_EQ(PlayerPush(f.stage, player, 1), c.moves) << c.what;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_EQ(boxes[i]->X(), xs[i] + (c.moves ? 1 : 0)) << c.what;
        }
    }
}

TEST(PlayerPush, ABoxRestingOnTwoMembersIsWeighedOnce) {
    for (const float pushPower : {30.0f, 29.0f}) {
        Floor f;
        auto* player = f.PlayerAt(CellX(3));
        player->pushPower = pushPower;
        auto* a = f.BoxRightOf(player);
        auto* b = f.BoxRightOf(a);
        auto* top = f.stage.AddBox(a->X() + 16, CellY(9)); // bridging a and b
        const bool moves = pushPower >= 30;
        EXPECT_EQ(PlayerPush(f.stage, player, 1), moves) << pushPower;
        // Both bases moved, so the bridging box rides along.
        EXPECT_EQ(top->X(), a->X() + 16) << pushPower;
        EXPECT_EQ(b->X(), a->X() + 32) << pushPower;
    }
}

TEST(PlayerPush, ABoxBridgingToABlockIsNotWeighedAndStays) {
    Floor f;
    auto* player = f.PlayerAt(CellX(3));
    auto* a = f.BoxRightOf(player);
    // A block 8 pixels ahead of the box; a second box lies across both.
    f.stage.AddBlock(a->X() + 32 + 8, CellY(10));
    auto* bridge = f.stage.AddBox(a->X() + 32, CellY(9));
    const float ax = a->X();
    for (int i = 1; i <= 8; ++i) {
        ASSERT_TRUE(PlayerPush(f.stage, player, 1)) << i;
        EXPECT_EQ(a->X(), ax + static_cast<float>(i));
        EXPECT_EQ(bridge->X(), ax + 32); // held back by the block
        Common::MoveCalc(bridge);
        EXPECT_TRUE(bridge->onGround);
    }
    // Now wedged against the block.
    EXPECT_FALSE(PlayerPush(f.stage, player, 1));
    EXPECT_EQ(a->X(), ax + 8);
}

TEST(PlayerPush, ABoxAgainstAWallMovesOnlyIntoTheRoomLeft) {
    for (const int room : {0, 1, 5}) {
        Floor f;
        auto* player = f.PlayerAt(CellX(3));
        auto* box = f.BoxRightOf(player);
        f.stage.AddBlock(box->X() + 32 + static_cast<float>(room), CellY(10));
        const float x = box->X();
        int pushes = 0;
        while (PlayerPush(f.stage, player, 1) && pushes < 10) {
            ++pushes;
        }
        EXPECT_EQ(pushes, room);
        EXPECT_EQ(box->X(), x + static_cast<float>(room));
    }
}

TEST(PlayerPush, ABoxCatchesUpWithTheNextAndTheChainIsTooHeavy) {
    Floor f;
    auto* player = f.PlayerAt(CellX(3));
    auto* first = f.BoxRightOf(player);
    auto* second = f.BoxRightOf(first, 6);
    const float x2 = second->X();
    int pushes = 0;
    while (PlayerPush(f.stage, player, 1) && pushes < 20) {
        ++pushes;
    }
    EXPECT_EQ(pushes, 6);
    EXPECT_EQ(first->X() + 32, second->X());
    EXPECT_EQ(second->X(), x2);
}

TEST(PlayerPush, ABoxStillFallingCannotBePushed) {
    Floor f;
    auto* player = f.PlayerAt(CellX(3));
    auto* box = f.BoxRightOf(player);
    box->onGround = false;
    EXPECT_FALSE(PlayerPush(f.stage, player, 1));
    // Leftward likewise: the chain of a push is the pusher's side only.
    auto* left = f.stage.AddBox(player->X() - 7 - 16, CellY(10));
    EXPECT_TRUE(PlayerPush(f.stage, player, -1));
    EXPECT_EQ(left->X(), CellX(3) - 7 - 16 - 1);
    EXPECT_EQ(player->X(), CellX(3) - 1);
}

TEST(PlayerPush, ARiderWithSomethingAheadStaysWhileItsBaseSlidesAway) {
    // A player strong enough to move a box with a rider (20).
    for (const bool wall : {false, true}) {
        Floor f;
        auto* player = f.PlayerAt(CellX(3));
        player->pushPower = 20;
        auto* base = f.BoxRightOf(player);
        auto* rider = f.stage.AddBox(base->X(), CellY(9));
        if (wall) {
            f.stage.AddBlock(rider->X() + 32, CellY(9)); // ahead of the rider only
        }
        ASSERT_TRUE(PlayerPush(f.stage, player, 1)) << wall;
        EXPECT_EQ(base->X(), CellX(3) + 7 + 16 + 1) << wall;
        EXPECT_EQ(rider->X(), base->X() - (wall ? 1 : 0)) << wall;
    }
}

TEST(PlayerPush, NothingInFrontIsAnEmptyChainThatMoves) {
    Floor f;
    auto* player = f.PlayerAt(CellX(3));
    EXPECT_TRUE(Common::PushAction(player, 1));
    ExpectConsistent(f.stage, "empty push");
}

// A lift moving right along row 8, one box standing on it.
struct LiftRide {
    HandStage stage;
    LiftManager* lift;
    BoxManager* box;
    LiftRide() {
        lift = stage.AddLift(CellX(5), CellY(8), 1);
        box = stage.AddBox(lift->X(), lift->Y() + 6 + 16);
    }
    void Frame() {
        BoxesFall(stage);
        LiftStep(lift);
        ExpectConsistent(stage, "after a frame");
    }
};

TEST(LiftPush, RidersAndStacksAreCarried) {
    LiftRide r;
    auto* top = r.stage.AddBox(r.box->X(), r.box->Y() + 32);
    auto* player = r.stage.AddPlayer(r.box->X(), top->Y() + 16 + 16);
    for (int i = 1; i <= 5; ++i) {
        r.Frame();
        EXPECT_EQ(r.lift->X(), CellX(5) + static_cast<float>(i));
        EXPECT_EQ(r.box->X(), r.lift->X());
        EXPECT_EQ(top->X(), r.lift->X());
        EXPECT_EQ(player->X(), r.lift->X());
    }
}

TEST(LiftPush, ARiderFacingAWallStaysAndFallsOffTheEnd) {
    LiftRide r;
    // A block ahead of the box, above the lift's own path.
    r.stage.AddBlock(r.box->X() + 32, r.box->Y());
    const float boxX = r.box->X();
    const float boxY = r.box->Y();
    for (int i = 1; i <= 32; ++i) {
        r.Frame();
        EXPECT_EQ(r.box->X(), boxX);
        EXPECT_EQ(r.box->Y(), boxY) << i;
    }
    EXPECT_EQ(r.lift->X(), CellX(5) + 32);
    // The lift's left edge has passed the box's right edge: nothing holds it.
    r.Frame();
    r.Frame();
    EXPECT_FALSE(r.box->onGround);
    EXPECT_LT(r.box->Y(), boxY);
}

TEST(LiftPush, ARiderShovesAFallingBoxButNotAStandingOne) {
    for (const bool standing : {false, true}) {
        LiftRide r;
        auto* loose = r.stage.AddBox(r.box->X() + 32, r.box->Y());
        loose->onGround = standing;
        const float x = r.box->X();
        ASSERT_TRUE(LiftStep(r.lift));
        ExpectConsistent(r.stage, "after the step");
        EXPECT_EQ(r.lift->X(), CellX(5) + 1);
        EXPECT_EQ(r.box->X(), x + (standing ? 0 : 1)) << standing;
        EXPECT_EQ(loose->X(), x + 32 + (standing ? 0 : 1)) << standing;
    }
}

TEST(LiftPush, ARiderShovesThePlayerWhileThePlayerHasRoom) {
    for (const bool blocked : {false, true}) {
        LiftRide r;
        // The player stands on a ledge to the right of the lift, level with the box.
        const float playerX = r.box->X() + 16 + 7;
        auto* player = r.stage.AddPlayer(playerX, r.box->Y());
        r.stage.AddBlock(r.box->X() + 16 + 4 + 16, r.lift->Y() - 10);
        HandStage::SetHitSpaces(r.stage.gm->blockManagerList.back(), 16, 16, 16, 16);
        if (blocked) {
            r.stage.AddBox(playerX + 7 + 16, r.box->Y());
        }
        const float x = r.box->X();
        ASSERT_TRUE(Util::CheckHitMBdir_Player(r.box, 1, -1));
        ASSERT_TRUE(LiftStep(r.lift));
        ExpectConsistent(r.stage, "after the step");
        EXPECT_EQ(r.lift->X(), CellX(5) + 1);
        EXPECT_EQ(r.box->X(), x + (blocked ? 0 : 1)) << blocked;
        EXPECT_EQ(player->X(), playerX + (blocked ? 0 : 1)) << blocked;
    }
}

TEST(LiftPush, ARisingLiftLiftsItsStackUnlessTheTopMeetsACeiling) {
    for (const bool ceiling : {false, true}) {
        HandStage stage;
        auto* lift = stage.AddLift(CellX(5), CellY(9), 2);
        auto* low = stage.AddBox(lift->X(), lift->Y() + 6 + 16);
        auto* high = stage.AddBox(lift->X(), low->Y() + 32);
        if (ceiling) {
            stage.AddBlock(lift->X(), high->Y() + 32);
        }
        const float y = lift->Y();
        EXPECT_EQ(LiftStep(lift), !ceiling);
        ExpectConsistent(stage, "after the step");
        const float rise = ceiling ? 0 : 1;
        EXPECT_EQ(lift->Y(), y + rise);
        EXPECT_EQ(low->Y(), y + 22 + rise);
        EXPECT_EQ(high->Y(), y + 54 + rise);
    }
}

TEST(LiftPush, ADescendingLiftPressesThePlayerBeneathItsRiderIfThePlayerCanGo) {
    for (const bool floorUnderPlayer : {true, false}) {
        HandStage stage;
        auto* lift = stage.AddLift(CellX(5), CellY(6), 0);
        const float ly = lift->Y();
        // The box overhangs the lift's right end; the player is under the overhang.
        auto* box = stage.AddBox(lift->X() + 20, ly + 22);
        auto* player = stage.AddPlayer(lift->X() + 26, ly - 5);
        if (floorUnderPlayer) {
            stage.AddBlock(lift->X() + 33, ly - 37);
        }
        ASSERT_TRUE(LiftStep(lift));
        ExpectConsistent(stage, "after the step");
        EXPECT_EQ(lift->Y(), ly - 1);
        const float drop = floorUnderPlayer ? 0 : 1;
        EXPECT_EQ(player->Y(), ly - 5 - drop) << floorUnderPlayer;
        EXPECT_EQ(box->Y(), ly + 22 - drop) << floorUnderPlayer;
    }
}

TEST(LiftPush, ADescendingLiftCannotPressAThingThroughAFloatingFloor) {
    HandStage stage;
    auto* lift = stage.AddLift(CellX(5), CellY(5), 0);
    // A box right under the lift, resting on a floating floor with free space beneath.
    auto* box = stage.AddBox(lift->X(), lift->Y() - 5 - 16);
    stage.AddFloatFloor(lift->X(), box->Y() - 16 - 16);
    ASSERT_TRUE(Util::CheckHitMBdir_BFloor(box, 0, -1));
    EXPECT_FALSE(LiftStep(lift));
    EXPECT_EQ(lift->Y(), CellY(5));
    ExpectConsistent(stage, "after the step");
    // Without the floating floor the box is pressed down with the lift.
    HandStage free;
    auto* lift2 = free.AddLift(CellX(5), CellY(5), 0);
    auto* box2 = free.AddBox(lift2->X(), lift2->Y() - 5 - 16);
    EXPECT_TRUE(LiftStep(lift2));
    EXPECT_EQ(box2->Y(), lift2->Y() - 5 - 16);
    ExpectConsistent(free, "after the step");
}

TEST(LiftPush, ALiftPushingSidewaysIsNeverWeighedButStopsAtTerrain) {
    HandStage stage;
    auto* lift = stage.AddLift(CellX(5), CellY(8), 1);
    // Three boxes in the air in front of the lift: no weighing for a lift.
    auto* a = stage.AddBox(lift->X() + 32, lift->Y());
    auto* b = stage.AddBox(a->X() + 32, lift->Y());
    auto* c = stage.AddBox(b->X() + 32, lift->Y());
    EXPECT_TRUE(LiftStep(lift));
    EXPECT_EQ(c->X(), lift->X() + 96);
    stage.AddBlock(c->X() + 32, lift->Y());
    EXPECT_FALSE(LiftStep(lift));
    EXPECT_EQ(a->X(), lift->X() + 32);
    ExpectConsistent(stage, "after the steps");
}

// One carrying step of a conveyor as the conveyor's own code makes it.
void ConveyorStep(ConveyorManager* conveyor) {
    std::vector<ManagerBase*> riders = Util::GetHitMBdirObjectList_ObjectPlayer(conveyor, 2, -1);
    Util::SortListDir(riders, conveyor->dir);
    for (ManagerBase* it : riders) {
        if (!Util::CheckHitMBdir_FixObjectPlayer(it, conveyor->dir, -1)) {
            Common::PushBaseObjectHorizon(conveyor, it, conveyor->dir);
        }
    }
}

TEST(ConveyorPush, AConveyorCarriedByAConveyorIsMarkedAndCarriesItsRider) {
    Floor f;
    auto* lower = f.stage.AddConveyor(CellX(5), CellY(10), 1);
    auto* upper = f.stage.AddConveyor(CellX(5), CellY(9), 1);
    auto* box = f.stage.AddBox(CellX(5), CellY(8));
    Common::InitConveyorPushBaseFlag();
    Common::InitPushObjectCalcFlag();
    ConveyorStep(upper); // furthest right first; equal x keeps list order
    ConveyorStep(lower);
    ExpectConsistent(f.stage, "after the sweep");
    EXPECT_TRUE(upper->conveyorPushBaseFlag);
    EXPECT_FALSE(lower->conveyorPushBaseFlag);
    EXPECT_EQ(upper->X(), CellX(5) + 1);
    EXPECT_EQ(box->X(), CellX(5) + 1); // moved once in this sweep however many belts touch it
    EXPECT_FALSE(box->conveyorPushBaseFlag);
    Common::InitConveyorPushBaseFlag();
    EXPECT_FALSE(upper->conveyorPushBaseFlag);
}

TEST(PushFlags, EveryPushableKindAndThePlayerAreCleared) {
    HandStage stage;
    std::vector<ManagerBase*> all{
        stage.AddBox(CellX(1), CellY(1)),      stage.AddLift(CellX(2), CellY(2)),
        stage.AddJumpRamp(CellX(3), CellY(3)), stage.AddSwitchOnGround(CellX(4), CellY(4)),
        stage.AddConveyor(CellX(5), CellY(5)), stage.AddPlayer(CellX(6), CellY(6))};
    auto* block = stage.AddBlock(CellX(7), CellY(7));
    for (ManagerBase* mb : all) {
        mb->checkIsPushAndAddListFlag = mb->getTotalWeightFlag = mb->pushObjectCalcFlag = true;
        mb->conveyorPushBaseFlag = true;
    }
    block->pushObjectCalcFlag = true;
    Common::InitPushCheckFlag();
    for (ManagerBase* mb : all) {
        EXPECT_FALSE(mb->checkIsPushAndAddListFlag || mb->getTotalWeightFlag);
        EXPECT_TRUE(mb->pushObjectCalcFlag && mb->conveyorPushBaseFlag);
    }
    Common::InitPushObjectCalcFlag();
    Common::InitConveyorPushBaseFlag();
    for (ManagerBase* mb : all) {
        EXPECT_FALSE(mb->pushObjectCalcFlag || mb->conveyorPushBaseFlag);
    }
    EXPECT_TRUE(block->pushObjectCalcFlag); // other kinds are never marked nor cleared
}

} // namespace
