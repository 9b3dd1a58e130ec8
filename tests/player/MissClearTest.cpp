// The miss (needle trap, falling out, a bullet's hit) and the clear with its saved keys,
// analytics events, sound and panel.

#include "player/PlayerScenario.h"
#include "title/TitleManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using scenario::CellX;
using scenario::CellY;
using scenario::Scenario;
using testsupport::RecordingAudio;

// Brings the character to a trap, off the floor or into the goal door and follows what the stage
// does afterwards. A miss ends in a hop, a fall and a scene reload, a clear ends in a panel or the
// title scene 61 frames after the touch, and whichever comes first shuts out the other. Stored
// keys, events, sounds and the static retry count live outside the scene, so they can still be
// compared once the stage has been reloaded.
StageLayout WithCells(StageLayout map, const std::vector<std::tuple<int, int, int>>& cells) {
    for (const auto& [row, column, code] : cells) {
        test::Put(map, row, column, code);
    }
    return map;
}

// Runs the miss to its end: the fall-away, then the reload of the stage.
void ExpectFallAwayAndRestart(Scenario& s) {
    // Call this straight after the frame of the miss: the first check needs the power of the hop
    // before gravity has reduced it.
    const float jumpPower = s.player()->jumpPower;
    EXPECT_EQ(s.player()->addPower, jumpPower) << "hops up";
    const float x = s.player()->X();
    const float y = s.player()->Y();
    s.Step();
    EXPECT_EQ(s.player()->X(), x - 1) << "drifts left";
    EXPECT_FLOAT_EQ(s.player()->Y(), y + (jumpPower - s.player()->gravity));
    float lastY = s.player()->Y();
    float lastPower = s.player()->addPower;
    // The reload replaces the player, so height, power and gravity of the old one are copied
    // before the step that may end it. The loop's frame limit turns a restart that never comes
    // into a failed check.
    float gravity = s.player()->gravity;
    while (s.f.sceneLoads() == 0 && s.frame() < 1000) {
        lastY = s.player()->Y();
        lastPower = s.player()->addPower;
        s.Step();
    }
    ASSERT_EQ(s.f.sceneLoads(), 1) << "the stage restarts";
    EXPECT_GE(lastY, -400);
    // lastY is the height before the restart frame, still at or above -400; adding that frame's
    // power, reduced by gravity first, must take it below the limit.
    EXPECT_LT(lastY + (lastPower - gravity), -400) << "restart in the first frame below y = -400";
    EXPECT_EQ(GameManager::retryCount, 1);
    EXPECT_EQ(s.player()->state, STATE::NONE) << "a fresh attempt";
}

TEST(PlayerMiss, TouchingANeedleTrapMissesHopsAndRestartsTheStage) {
    Scenario s(WithCells(scenario::Floor(), {{10, 1, 9999}, {10, 4, 500}}));
    s.Hold("R");
    ASSERT_TRUE(s.StepUntil([&] { return s.player()->state == STATE::PLAYER_MISS; }));
    EXPECT_TRUE(Util::CheckHitMB_Trap(s.player(), -1));
    EXPECT_EQ(s.audio.Count(s.audio.sounds->missSE), 1);
    ExpectFallAwayAndRestart(s);
    EXPECT_EQ(s.audio.Count(s.audio.sounds->missSE), 1) << "one miss, one sound";
}

TEST(PlayerMiss, FallingBelowTheScreenMisses) {
    Scenario s(WithCells(scenario::Floor(0, 3), {{10, 1, 9999}}));
    s.Hold("R");
    float y = s.player()->Y();
    while (s.player()->state != STATE::PLAYER_MISS && s.frame() < 300) {
        // Keeps the height from before the step, so the checks after the loop pin the miss to the
        // frame that crosses -360: the old height is not yet past it, the new one is.
        y = s.player()->Y();
        s.Step();
    }
    ASSERT_EQ(s.player()->state, STATE::PLAYER_MISS);
    EXPECT_GE(y, -360);
    EXPECT_LT(s.player()->Y(), -360);
    EXPECT_EQ(s.audio.Count(s.audio.sounds->missSE), 1);
    ExpectFallAwayAndRestart(s);
}

TEST(PlayerMiss, NoClearAfterAMissAndNoMissAfterAClear) {
    {
        // Hit (as by a bullet) while standing in the goal door.
        Scenario s(WithCells(scenario::Floor(), {{10, 2, 9999}, {10, 3, 9800}}));
        s.PlacePlayer(CellX(3), CellY(10));
        s.player()->PlayerMiss();
        s.Step(5);
        EXPECT_EQ(s.player()->state, STATE::PLAYER_MISS);
        EXPECT_EQ(s.audio.Count(s.audio.sounds->clearSE), 0);
    }
    {
        // The door hangs past the ledge's end: the character clears and then falls off the screen.
        Scenario s(WithCells(scenario::Floor(0, 4), {{10, 1, 9999}, {10, 5, 9800}}));
        s.Hold("R");
        ASSERT_TRUE(s.StepUntil([&] { return s.player()->state == STATE::PLAYER_CLEAR; }));
        s.player()->PlayerMiss(); // a bullet's hit is ignored too
        // This depth is past both the miss line at -360 and the restart line at -400, so a cleared
        // character has crossed both without a miss or a reload.
        ASSERT_TRUE(s.StepUntil([&] { return s.player()->Y() < -400; }));
        EXPECT_EQ(s.player()->state, STATE::PLAYER_CLEAR);
        EXPECT_EQ(s.audio.Count(s.audio.sounds->missSE), 0);
        EXPECT_EQ(s.f.sceneLoads(), 0);
    }
}

// Stage with the player walking right into the goal door three cells ahead.
StageLayout GoalAhead() {
    return WithCells(scenario::Floor(), {{10, 1, 9999}, {10, 4, 9800}});
}

TEST(PlayerClear, TouchingTheDoorPlaysTheClearSequenceAndShowsThePanelInTheSixtyFirstFrame) {
    Scenario s(GoalAhead(), 7);
    GameManager::retryCount = 2;
    // Distinct numbers show which entry is drawn: 200 in the first frame after the touch, 210 in
    // the eleventh.
    s.player()->spriteClear = {200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210};
    s.Hold("R");
    ASSERT_TRUE(s.StepUntil([&] { return s.player()->state == STATE::PLAYER_CLEAR; }));
    EXPECT_EQ(s.audio.Count(s.audio.sounds->clearSE), 1);
    EXPECT_EQ(s.f.store().GetInt("CLEAR_STAGE_NO", 0), 7);
    EXPECT_GE(s.f.store().flushCount, 1) << "written to disk at once";
    const float x = s.player()->X();

    for (int k = 0; k <= 10; ++k) {
        s.Step();
        EXPECT_EQ(s.player()->sprite->picture, 200 + k) << "clear picture " << k;
    }
    // Eleven picture frames plus these 49 make 60, the last frame in which the panel, the event
    // and the retry reset must not have happened.
    s.Step(49);
    EXPECT_EQ(s.player()->X(), x) << "no walking during the clear";
    EXPECT_FALSE(s.gm().canvasClear->active);
    EXPECT_TRUE(s.analytics.events.empty());
    EXPECT_EQ(GameManager::retryCount, 2);

    s.Step(); // the 61st frame after the touch
    EXPECT_TRUE(s.gm().canvasClear->active);
    EXPECT_EQ(GameManager::retryCount, 0);
    EXPECT_EQ(s.f.store().GetInt("STAGE_07_FIRST_CLEAR", 0), 1);
    EXPECT_EQ(s.analytics.events, (std::vector<scenario::RecordingAnalytics::Event>{
                                      {"stage_first_clear", "stage_first_clear_Stage07", 1}}));

    s.Step(100);
    EXPECT_EQ(s.analytics.events.size(), 1u) << "sent once";
    EXPECT_EQ(s.audio.Count(s.audio.sounds->clearSE), 1);
    EXPECT_EQ(s.f.sceneLoads(), 0) << "the game runs on behind the panel";
}

TEST(PlayerClear, ASecondClearSendsNothingButStillShowsThePanel) {
    Scenario s(GoalAhead(), 7);
    // A key that is already set holds back the event, while the panel and the retry reset come as
    // usual.
    s.f.store().SetInt("STAGE_07_FIRST_CLEAR", 1);
    GameManager::retryCount = 3;
    s.Hold("R");
    ASSERT_TRUE(s.StepUntil([&] { return s.player()->state == STATE::PLAYER_CLEAR; }));
    s.Step(61);
    EXPECT_TRUE(s.gm().canvasClear->active);
    EXPECT_EQ(GameManager::retryCount, 0);
    EXPECT_TRUE(s.analytics.events.empty());
}

TEST(PlayerClear, TheClearedStageNumberOnlyRises) {
    struct Case {
        int stored;
        int stage;
        int after;
    };
    for (const Case c : {Case{9, 5, 9}, Case{3, 5, 5}, Case{0, 1, 1}}) {
        Scenario s(GoalAhead(), c.stage);
        // A stored value of 0 stands for a key that was never written, so that case covers the
        // very first clear.
        if (c.stored != 0) {
            s.f.store().SetInt("CLEAR_STAGE_NO", c.stored);
        }
        s.Hold("R");
        ASSERT_TRUE(s.StepUntil([&] { return s.player()->state == STATE::PLAYER_CLEAR; }));
        EXPECT_EQ(s.f.store().GetInt("CLEAR_STAGE_NO", 0), c.after) << "stored " << c.stored;
    }
}

TEST(PlayerClear, TouchingTheDoorInMidAirClearsAndTheCharacterStillFallsAndLands) {
    Scenario s(WithCells(scenario::Floor(), {{10, 1, 9999}, {9, 3, 9800}}));
    s.Hold("RJ");
    ASSERT_TRUE(s.StepUntil([&] { return s.player()->state == STATE::PLAYER_CLEAR; }, 60));
    // The door hangs one cell above the walking height, so the touch happens during the jump.
    // Clearing does not stop the fall, and landing at CellY(10), which is -336, doesn't change the
    // state.
    EXPECT_FALSE(s.player()->onGround);
    s.Hold("");
    ASSERT_TRUE(s.StepUntil([&] { return s.player()->onGround; }, 60));
    EXPECT_EQ(s.player()->Y(), CellY(10));
    EXPECT_EQ(s.player()->state, STATE::PLAYER_CLEAR);
}

} // namespace

namespace {

// The final stage ends in the title scene instead of the clear panel.
TEST(PlayerClear, TheFinalStageReturnsToTheTitleScreenSixtyOneFramesAfterTheTouch) {
    for (const bool finishedBefore : {false, true}) {
        Scenario s(GoalAhead(), 21);
        int titleLoads = 0;
        // A stub takes the place of the title scene and only counts its loads, so nothing of the
        // real title runs here.
        engine::Engine::Get().world.RegisterScene("TitleScene", [&](engine::World&) { ++titleLoads; });
        if (finishedBefore) {
            s.f.store().SetInt("STAGE_END_FIRST_CLEAR", 1);
        }
        // Both values start out different from what the return must leave behind, so the checks
        // below can't pass without a reset.
        TitleManager::changeSceneFlag = true;
        GameManager::retryCount = 4;
        s.Hold("R");
        ASSERT_TRUE(s.StepUntil([&] { return s.player()->state == STATE::PLAYER_CLEAR; }));
        s.Step(60);
        EXPECT_EQ(titleLoads, 0);
        EXPECT_TRUE(s.analytics.events.empty());
        s.f.checkInvariants = false; // the stage is gone after this frame
        s.f.Step();
        EXPECT_EQ(titleLoads, 1);
        EXPECT_EQ(engine::Engine::Get().world.ActiveSceneName(), "TitleScene");
        EXPECT_FALSE(TitleManager::changeSceneFlag) << "the title opens on its title screen";
        EXPECT_EQ(GameManager::retryCount, 0);
        EXPECT_EQ(s.f.store().GetInt("STAGE_END_FIRST_CLEAR", 0), 1);
        using Events = std::vector<scenario::RecordingAnalytics::Event>;
        // Order matters in this comparison: the stage's own event comes before the one for the
        // whole game. With the key set beforehand, neither is sent.
        const Events firstTime = {{"stage_first_clear", "stage_first_clear_StageEnd", 1},
                                  {"all_stage_clear", "AllStageClear", 1}};
        EXPECT_EQ(s.analytics.events, finishedBefore ? Events{} : firstTime);
    }
}

} // namespace
