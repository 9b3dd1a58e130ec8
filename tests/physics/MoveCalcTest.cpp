// The gravity step frame by frame: jump and fall profiles, ledges, ceilings, landing effects,
// out-of-frame removal. The invariant checker runs after every frame.

#include "devices/LandingBoxEffectManager.h"
#include "support/HandFixture.h"
#include "support/RecordingAudio.h"
#include "world/InvariantChecker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using handfixture::CellX;
using handfixture::CellY;
using handfixture::HandStage;
using handfixture::MarksOf;

// Runs n gravity steps of mb and answers its vertical displacement in each.
std::vector<float> Fall(HandStage& stage, ManagerBase* mb, int n) {
    // Stops at the first broken invariant, so the answer may be shorter than n. The failure names
    // the frame, counted from 1.
    std::vector<float> moves;
    for (int i = 0; i < n; ++i) {
        const float y = mb->Y();
        Common::MoveCalc(mb);
        moves.push_back(mb->Y() - y);
        const auto problem = InvariantChecker::Check(*stage.gm);
        EXPECT_EQ(problem, std::nullopt) << "after frame " << i + 1;
        if (problem) {
            break;
        }
    }
    return moves;
}

TEST(MoveCalc, JumpProfileInSinglePrecision) {
    HandStage stage;
    // Row 11 is the floor, and things placed in row 10 rest on it.
    stage.AddBlockRow(11, 0, 19);
    auto* player = stage.AddPlayer(CellX(5), CellY(10)); // feet on the floor
    ASSERT_TRUE(Util::CheckHitMBdir_Fix(player, 0, -1));
    const float startY = player->Y();
    // A jump as the player starts one: off the ground with its jump power.
    player->onGround = false;
    player->addPower = player->jumpPower;

    const std::vector<float> moves = Fall(stage, player, 40);
    // A step is the frame's speed rounded up, towards plus infinity. Frame 18 still has 0.1 and
    // rises by 1, frames 19 to 21 give 0, and frame 22 with -1.1 falls by 1. That is why the rise
    // is in bigger steps than the fall at equal speed.
    const std::vector<float> expected = {
        6,  5,  5,  5,  4,  4,  4,  4,  3,  3,  3,  2,  2,  2,  1,  1,  1,  1, // rising, 18 frames
        0,  0,  0,                                                             // level: -0.2, -0.5, -0.8
        -1, -1, -1, -2, -2, -2, -2, -3, -3, -3, -4, -4, -4, -5, -5, -5, -5,    // falling
        -4,                                                                    // 4 of a 6-pixel step: lands
        0,
    };
    EXPECT_EQ(moves, expected);
    // The strict comparison keeps the first frame at the top, 18, and not one of the three level
    // frames after it. The steps up add to 6 + 15 + 16 + 9 + 6 + 4 = 56.
    float height = 0, peak = 0;
    int peakFrame = 0;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        height += moves[i];
        if (height > peak) {
            peak = height;
            peakFrame = static_cast<int>(i) + 1;
        }
    }
    EXPECT_EQ(peak, 56); // 58 in double precision
    EXPECT_EQ(peakFrame, 18);
    EXPECT_EQ(player->Y(), startY);
    EXPECT_TRUE(player->onGround);
    EXPECT_EQ(player->addPower, 0);
    // Landing gives the air jump back and sets the count of frames off the ground to 0.
    EXPECT_EQ(player->airJumpNum, 1);
    EXPECT_EQ(player->notOnGoundConut, 0);
}

TEST(MoveCalc, PlayerLandsInFrame39AndKeepsItsStateOnTheGround) {
    HandStage stage;
    stage.AddBlockRow(11, 0, 19);
    auto* player = stage.AddPlayer(CellX(5), CellY(10));
    player->state = STATE::WALK;
    Common::MoveCalc(player);
    EXPECT_EQ(player->state, STATE::WALK); // standing: the player's own code owns its state
    player->onGround = false;
    player->addPower = player->jumpPower;
    for (int frame = 1; frame <= 39; ++frame) {
        Common::MoveCalc(player);
        // 18 frames up, 3 level and 17 full steps down make 38, so the shortened step of frame 39
        // is the landing.
        EXPECT_EQ(player->onGround, frame == 39) << frame;
        // Judged on the speed before this frame's gravity.
        const STATE expected = frame <= 19 ? STATE::FLOAT : STATE::FALL;
        // Frame 19 starts with 0.1 and still counts as FLOAT, and frame 20 starts with -0.2 and is
        // FALL. The landing frame itself still leaves FALL behind, so the state is not reset by
        // the landing step.
        EXPECT_EQ(player->state, expected) << frame;
    }
    // The clear sequence keeps its state in the air.
    player->state = STATE::PLAYER_CLEAR;
    player->onGround = false;
    // An upward speed would give FLOAT in any other airborne state, so the check below shows that
    // PLAYER_CLEAR is exempt.
    player->addPower = 3;
    Common::MoveCalc(player);
    EXPECT_EQ(player->state, STATE::PLAYER_CLEAR);
}

TEST(MoveCalc, BoxLeavingALedgeDropsOnePixelThenWaitsThreeFrames) {
    HandStage stage;
    stage.AddBlockRow(11, 0, 19);
    // A box standing in the air, as one is right after being pushed off a ledge.
    auto* box = stage.AddBox(CellX(5), CellY(5));
    const std::vector<float> moves = Fall(stage, box, 9);
    // Speeds -0.3, -0.6, -0.9 give no step; -1.2, -1.5, -1.8 one; -2.1, -2.4 two.
    EXPECT_EQ(moves, (std::vector<float>{-1, 0, 0, 0, -1, -1, -1, -2, -2}));
    EXPECT_FALSE(box->onGround);
    EXPECT_EQ(box->state, STATE::FALL);
    // The count goes up by one in each of the 9 frames spent in the air.
    EXPECT_EQ(box->notOnGoundConut, 9);
}

TEST(MoveCalc, StandingBoxStopsAndIsNotRewritten) {
    HandStage stage;
    stage.AddBlockRow(11, 0, 19);
    auto* box = stage.AddBox(CellX(5), CellY(10));
    box->state = STATE::FALL;
    // A cell of its footprint changed behind its back stays changed: nothing is rewritten.
    Util::UpdateMapPassRange_Object(box->X(), box->Y(), box->X(), box->Y(), 0);
    // The state was set to FALL beforehand, so STOP below is the work of this one step. Unlike the
    // player, a standing box gets its state from MoveCalc.
    Common::MoveCalc(box);
    EXPECT_EQ(box->state, STATE::STOP);
    EXPECT_TRUE(box->onGround);
    EXPECT_TRUE(box->canPunch);
    EXPECT_EQ(Util::GetHitPointID_Object(box->X(), box->Y()), 0);
}

TEST(MoveCalc, FallSpeedIsBoundedAndAFallenBoxIsRemoved) {
    HandStage stage;
    // The first and last box stand on blocks of their own, so only the middle one falls. Being in
    // the middle, its removal has to close a gap in the list while leaving both neighbours in
    // place.
    auto* keep = stage.AddBox(CellX(1), CellY(1));
    auto* box = stage.AddBox(CellX(5), CellY(0)); // nothing beneath, all the way down
    stage.AddBlock(CellX(1), CellY(2));
    auto* after = stage.AddBox(CellX(9), CellY(1));
    stage.AddBlock(CellX(9), CellY(2));
    // Saved now, because the box must not be read once it has been removed.
    const int id = box->ID;
    float fastest = 0;
    int frames = 0;
    // The count drops from 3 when the box is removed. The limit of 200 frames ends the loop if
    // that never happens.
    while (stage.gm->boxNum == 3 && frames < 200) {
        const float y = box->Y();
        box->MoveCalc(1); // its place in boxManagerList
        ++frames;
        ASSERT_EQ(InvariantChecker::Check(*stage.gm), std::nullopt) << "frame " << frames;
        // The step may have removed the box, so it is read again only while the count still says
        // 3.
        if (stage.gm->boxNum == 3) {
            fastest = std::min(fastest, box->Y() - y);
            EXPECT_GE(box->addPower, -10);
        }
    }
    // Falling moves are negative, so std::min kept the largest one: exactly the bound of 10 pixels
    // a frame, reached and not passed.
    EXPECT_EQ(fastest, -10);
    // Gone from slot, list and count, with no marks left and its scene object destroyed.
    EXPECT_EQ(stage.gm->boxNum, 2);
    // The slot table keeps its hole at index 1, while the list closes up to keep and after.
    EXPECT_EQ(stage.gm->boxManager[1], nullptr);
    EXPECT_EQ(stage.gm->boxManagerList, (std::vector<BoxManager*>{keep, after}));
    EXPECT_EQ(MarksOf(stage.gm->mapPassObject, id).count, 0);
    engine::Engine::Get().world.EndFrame(); // destroys take effect at the end of the frame
    // Finding keep's object by name is not enough to show that the fallen one is gone, so the
    // objects called Box are counted as well.
    EXPECT_EQ(engine::Engine::Get().world.Find("Box"), keep->gameObject);
    int boxObjects = 0;
    for (const auto& o : engine::Engine::Get().world.Objects()) {
        boxObjects += o->name == "Box" ? 1 : 0;
    }
    EXPECT_EQ(boxObjects, 2);
}

TEST(MoveCalc, OutOfFrameOnlyBelowMinus450) {
    HandStage stage;
    // -450 itself is still inside and -450.5 is outside, so the comparison is strict. The 0 passed
    // to OutFrameCalc is the box's place in the list.
    auto* box = stage.AddBox(CellX(5), -450);
    Common::OutFrameCalc(box, 0);
    EXPECT_EQ(stage.gm->boxNum, 1);
    box->SetPosition(box->X(), -450.5f);
    Common::OutFrameCalc(box, 0);
    EXPECT_EQ(stage.gm->boxNum, 0);
    EXPECT_EQ(InvariantChecker::Check(*stage.gm), std::nullopt);
}

TEST(MoveCalc, CeilingStopsTheRiseAtOnce) {
    HandStage stage;
    stage.AddBlockRow(11, 0, 19);
    auto* player = stage.AddPlayer(CellX(5), CellY(10));
    // A ceiling 3 pixels above its head (its top row is y + 11).
    stage.AddBlock(CellX(5), player->Y() + 11 + 3 + 16);
    player->onGround = false;
    player->addPower = player->jumpPower;
    const float y = player->Y();
    Common::MoveCalc(player);
    // The free jump rises 6 pixels in its first frame, so here the step is cut to the 3 that are
    // free.
    EXPECT_EQ(player->Y(), y + 3);
    // The hit takes the whole upward speed away and one frame of gravity is left. At -0.6 in the
    // next frame the step still rounds to 0, so the player hangs under the ceiling without moving.
    EXPECT_EQ(player->addPower, -0.3f);
    Common::MoveCalc(player);
    EXPECT_EQ(player->Y(), y + 3);
    EXPECT_EQ(player->addPower, -0.6f);
    EXPECT_EQ(player->state, STATE::FALL);
    EXPECT_EQ(InvariantChecker::Check(*stage.gm), std::nullopt);
}

TEST(MoveCalc, PlayerAndFloatingFloorsAreGroundForBoxes) {
    HandStage stage;
    stage.AddBlockRow(11, 0, 19);
    auto* player = stage.AddPlayer(CellX(5), CellY(10));
    // A box falling onto the player's head (its top row is y + 11).
    auto* onHead = stage.AddBox(CellX(5), player->Y() + 11 + 16 + 20);
    auto* floor = stage.AddFloatFloor(CellX(10), CellY(8));
    // Two rows above the floating floor, so there is one empty row to fall through.
    auto* onLedge = stage.AddBox(CellX(10), CellY(6));
    for (int i = 0; i < 30; ++i) {
        Common::MoveCalc(onHead);
        Common::MoveCalc(onLedge);
        // Checked after both boxes have moved in each frame, as each of them shifts its own marks
        // on the shared map.
        ASSERT_EQ(InvariantChecker::Check(*stage.gm), std::nullopt);
    }
    EXPECT_TRUE(onHead->onGround);
    EXPECT_EQ(onHead->Y(), player->Y() + 11 + 16);
    EXPECT_TRUE(onLedge->onGround);
    // The bottom of the box meets the top of the floor, with 16 as half the height of each.
    EXPECT_EQ(onLedge->Y() - 16, floor->Y() + 16);
}

TEST(MoveCalc, LandingSoundAndDust) {
    struct Case {
        const char* what;
        TYPE type;
        SUB_TYPE subType;
        float addPower, gravity;
        bool sound;
        // Three numbers for each effect, left one first. The x scale of -1 mirrors the left one.
        std::vector<float> dust; // x, y, x scale of each dust effect relative to the lander
    };
    // The landing speed is addPower minus gravity: -6 with 0.3 lands at -6.3 and raises dust,
    // while -6 without gravity stays at the limit and does not. The sound has no such limit, as
    // even -0.3 is heard. The half box raises its dust 22 pixels to each side instead of 32, and 8
    // higher.
    const std::vector<Case> cases = {
        {"box at -6.3: dust", TYPE::BOX, SUB_TYPE::BOX_WOOD, -6, 0.3f, true, {-32, 0, -1, 32, 0, 1}},
        {"box at exactly -6: sound only", TYPE::BOX, SUB_TYPE::BOX_WOOD, -6, 0, true, {}},
        {"slow box: sound only", TYPE::BOX, SUB_TYPE::BOX_IRON, -0.3f, 0, true, {}},
        {"half box: closer and higher",
         TYPE::BOX,
         SUB_TYPE::BOX_HALF,
         -9,
         0.3f,
         true,
         {-22, 8, -1, 22, 8, 1}},
        {"conveyor", TYPE::CONVEYOR, SUB_TYPE::NONE, -9, 0.3f, true, {-32, 0, -1, 32, 0, 1}},
        {"jump ramp", TYPE::JUMP_RAMP, SUB_TYPE::NONE, -9, 0.3f, true, {-32, 0, -1, 32, 0, 1}},
        {"switch on the ground: silent", TYPE::SWITCH_ON_GROUND, SUB_TYPE::NONE, -9, 0.3f, false, {}},
        {"player: silent", TYPE::PLAYER, SUB_TYPE::NONE, -9, 0.3f, false, {}},
    };
    for (const auto& c : cases) {
        // Each case has its own stage and recorder, so neither dust objects nor recorded calls
        // carry over to the next.
        HandStage stage;
        testsupport::RecordingAudio audio;
        stage.AddBlockRow(11, 0, 19);
        ManagerBase* mb = nullptr;
        switch (c.type) {
        case TYPE::BOX:
            // The half box is placed 8 pixels lower, as its smaller height would otherwise leave
            // it above the floor and it could not land in this step.
            mb = stage.AddBox(CellX(5), c.subType == SUB_TYPE::BOX_HALF ? CellY(10) - 8 : CellY(10),
                              c.subType);
            break;
        case TYPE::CONVEYOR:
            mb = stage.AddConveyor(CellX(5), CellY(10));
            break;
        case TYPE::JUMP_RAMP:
            mb = stage.AddJumpRamp(CellX(5), CellY(10));
            break;
        case TYPE::SWITCH_ON_GROUND:
            mb = stage.AddSwitchOnGround(CellX(5), CellY(10));
            break;
        default:
            mb = stage.AddPlayer(CellX(5), CellY(10));
            break;
        }
        // Resting on the floor but still moving down: it lands in this step.
        mb->onGround = false;
        mb->addPower = c.addPower;
        mb->gravity = c.gravity;
        Common::MoveCalc(mb);
        EXPECT_TRUE(mb->onGround) << c.what;
        EXPECT_EQ(mb->addPower, 0) << c.what;
        EXPECT_EQ(audio.Count(audio.sounds->landingBoxSE), c.sound ? 1 : 0) << c.what;
        // The total is checked too, so that a different sound played in addition would be noticed.
        EXPECT_EQ(audio.calls.size(), c.sound ? 1u : 0u) << c.what;
        std::vector<float> dust;
        // Dust is not listed in GameManager's tables, so it is searched for by name among the
        // scene objects. Positions are taken relative to the lander, which keeps the expected
        // numbers independent of the cell.
        for (const auto& o : engine::Engine::Get().world.Objects()) {
            if (o->name == "LandingBoxEffect") {
                EXPECT_NE(o->GetComponent<LandingBoxEffectManager>(), nullptr);
                EXPECT_EQ(o->transform.position.z, 0);
                dust.insert(dust.end(), {o->transform.position.x - mb->X(), o->transform.position.y - mb->Y(),
                                         o->transform.scale.x});
            }
        }
        EXPECT_EQ(dust, c.dust) << c.what;
    }
}

TEST(MoveCalc, LandingWithoutASoundPlayerIsQuiet) {
    HandStage stage; // no SoundManager in this scene
    stage.AddBlockRow(11, 0, 19);
    auto* box = stage.AddBox(CellX(5), CellY(10));
    box->onGround = false;
    // A speed beyond -6, so the step goes through the sound and dust part of a landing and must
    // still finish without a SoundManager.
    box->addPower = -8;
    Common::MoveCalc(box);
    EXPECT_TRUE(box->onGround);
}

TEST(DestroyProcess, RemovesFromTheTableOfItsKind) {
    HandStage stage;
    auto* b0 = stage.AddBox(CellX(1), CellY(1));
    auto* b1 = stage.AddBox(CellX(2), CellY(1));
    auto* b2 = stage.AddBox(CellX(3), CellY(1));
    // DestroyProcess is called after the marks have been taken off the map. The cannon further
    // down has its marks on the Fix map, the others on the Object map, and the bullet needs no
    // clearing here.
    Util::UpdateMapPassMBclear_Object(b1);
    // The second argument is the place in boxManagerList, here 1 for b1. The slot is emptied in
    // place, while the list moves b2 up.
    Common::DestroyProcess(b1, 1);
    EXPECT_EQ(stage.gm->boxManagerList, (std::vector<BoxManager*>{b0, b2}));
    EXPECT_EQ(stage.gm->boxManager[1], nullptr);
    EXPECT_EQ(stage.gm->boxNum, 2);

    auto* cannon = stage.AddCannon(CellX(4), CellY(4));
    auto* bullet = stage.AddBullet(CellX(5), CellY(4));
    auto* conveyor = stage.AddConveyor(CellX(6), CellY(4));
    auto* ramp = stage.AddJumpRamp(CellX(7), CellY(4));
    auto* button = stage.AddSwitchOnGround(CellX(8), CellY(4));
    Util::UpdateMapPassMBclear_Fix(cannon);
    Common::DestroyProcess(cannon, 0);
    Common::DestroyProcess(bullet, 0);
    Util::UpdateMapPassMBclear_Object(conveyor);
    Common::DestroyProcess(conveyor, 0);
    Util::UpdateMapPassMBclear_Object(ramp);
    Common::DestroyProcess(ramp, 0);
    Util::UpdateMapPassMBclear_Object(button);
    Common::DestroyProcess(button, 0);
    EXPECT_EQ(stage.gm->cannonNum + stage.gm->bulletNum + stage.gm->conveyorNum + stage.gm->jumpRampNum +
                  stage.gm->switchOnGroundNum,
              0);
    EXPECT_TRUE(stage.gm->cannonManagerList.empty());
    EXPECT_TRUE(stage.gm->bulletManagerList.empty());
    EXPECT_TRUE(stage.gm->conveyorManagerList.empty());
    EXPECT_TRUE(stage.gm->jumpRampManagerList.empty());
    EXPECT_TRUE(stage.gm->switchOnGroundManagerList.empty());
    // Checks the whole stage at the end, after removals of six kinds, so a mark or table entry
    // left by one of them would show.
    EXPECT_EQ(InvariantChecker::Check(*stage.gm), std::nullopt);
}

TEST(DestroyProcess, OtherKindsAndSubTypesOnlyLoseTheirSceneObject) {
    HandStage stage;
    auto* cannon = stage.AddCannon(CellX(4), CellY(4));
    // A cannon without its usual sub type is not recognised for removal from the cannon table. The
    // lever below stands for a kind that is not handled at all.
    cannon->subType = SUB_TYPE::NONE;
    auto* lever = stage.AddLever(CellX(6), CellY(4));
    auto& world = engine::Engine::Get().world;
    const std::size_t objects = world.ObjectCount();
    Common::DestroyProcess(cannon, 0);
    Common::DestroyProcess(lever, 0);
    world.EndFrame();
    // Both scene objects go at the end of the frame, but the counts and lists below keep their
    // entries.
    EXPECT_EQ(world.ObjectCount(), objects - 2);
    EXPECT_EQ(stage.gm->cannonNum, 1);
    EXPECT_EQ(stage.gm->cannonManagerList.size(), 1u);
    EXPECT_EQ(stage.gm->leverNum, 1);
    EXPECT_EQ(stage.gm->leverManagerList.size(), 1u);
    // The tables still name the freed objects: drop them so nothing reads them.
    stage.gm->cannonManager[0] = nullptr;
    stage.gm->leverManager[0] = nullptr;
}

TEST(DestroyProcess, AStaleListIndexTakesNoOtherEntry) {
    HandStage stage;
    auto* b0 = stage.AddBox(CellX(1), CellY(1));
    auto* b1 = stage.AddBox(CellX(2), CellY(1));
    auto* b2 = stage.AddBox(CellX(3), CellY(1));
    Util::UpdateMapPassMBclear_Object(b2);
    // The index points at b0 but the box passed is b2. The entry is removed only for the right
    // box, so b0 stays and b2 is still taken out.
    Common::DestroyProcess(b2, 0); // b0's place
    EXPECT_EQ(stage.gm->boxManagerList, (std::vector<BoxManager*>{b0, b1}));
    Util::UpdateMapPassMBclear_Object(b1);
    // Two entries are left, so index 7 lies beyond the list. It must neither be used for access
    // nor keep b1 from being removed.
    Common::DestroyProcess(b1, 7); // past the end
    EXPECT_EQ(stage.gm->boxManagerList, (std::vector<BoxManager*>{b0}));
    EXPECT_EQ(InvariantChecker::Check(*stage.gm), std::nullopt);
}

} // namespace
