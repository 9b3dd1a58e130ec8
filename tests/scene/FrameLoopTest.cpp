// The play scene's start, its input state and pause: what the keyboard, the on-screen buttons,
// focus loss and the screen shape do to the flags, counters, tints and layout.

#include "audio/MusicManager.h"
#include "engine/Engine.h"
#include "support/StageFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Key;

// Drives a play scene frame by frame through the test fixture and checks the flags, counters and
// screen objects of GameManager between steps. Input arrives as keys or through the button
// handlers; both end in the same push flags, which are counted once per frame. A reload replaces
// the controller, so fetch it again through f.gm() afterwards, while the static stage number and
// retry count outlast it. This map puts the player in column 4 of row 6, standing on fourteen
// blocks in row 7.
StageLayout Floor() {
    return test::ParseLayout(R"(
        9001
        0
        0
        0
        0
        0
        0 0 0 0 9999
        0 0 0 1 1 1 1 1 1 1 1 1 1 1 1 1 1)");
}

// Only tells the engine that the key is down. The game's flags change in the next f.Step(), so
// step before checking them.
void KeyDown(Key k) {
    engine::Engine::Get().input.KeyEvent(k, true);
}
void KeyUp(Key k) {
    engine::Engine::Get().input.KeyEvent(k, false);
}

const engine::Color PRESSED = engine::Color::FromBytes(164, 164, 164, 180);

TEST(FrameLoop, CountersCountHeldFramesAndDropToZeroOnRelease) {
    test::StageFixture f(Floor());
    f.Hold("J");
    f.Step(3);
    EXPECT_EQ(f.gm().pushJumpCount, 3);
    // Replaces the whole set of held controls: jump is let go in the same frame in which left and
    // punch go down.
    f.Hold("LP");
    f.Step();
    EXPECT_EQ(f.gm().pushJumpCount, 0);
    EXPECT_EQ(f.gm().pushLeftCount, 1) << "1 marks the first frame of a press";
    EXPECT_EQ(f.gm().pushPunchCount, 1);
    EXPECT_EQ(f.gm().pushRightCount, 0);
}

TEST(FrameLoop, PauseFreezesInputCountersAndTheRetryKey) {
    test::StageFixture f(Floor());
    f.Hold("R");
    f.Step(2);
    GameManager& gm = f.gm();
    gm.PushPause();
    EXPECT_TRUE(GameManager::pause);
    EXPECT_TRUE(gm.canvasPause->active);
    EXPECT_FALSE(gm.pushRight) << "pausing lets go of every control";
    KeyDown(Key::Left);
    KeyDown(Key::R);
    f.Step(3);
    EXPECT_EQ(f.sceneLoads(), 0) << "R does nothing while paused";
    EXPECT_FALSE(gm.pushLeft);
    EXPECT_EQ(gm.pushRightCount, 2) << "counters keep their values while paused";
    // Both keys go up, and a paused frame passes, before play resumes; a key still held could set
    // its flag or reload the stage in the first running frame.
    KeyUp(Key::R);
    KeyUp(Key::Left);
    f.Step();
    gm.ClosePause();
    EXPECT_FALSE(GameManager::pause);
    EXPECT_FALSE(gm.canvasPause->active);
    // Drops the right control held since the start as well; if it stayed held, its flag could be
    // set again and the count would go on from 2.
    f.Hold("");
    f.Step();
    EXPECT_EQ(gm.pushRightCount, 0) << "recounted from the cleared flag";
}

TEST(FrameLoop, KeyPressedAndReleasedInOneFrameIsNotSeen) {
    struct Case {
        Key key;
        bool GameManager::*flag;
    };
    for (const Case c : {Case{Key::Space, &GameManager::pushJump}, Case{Key::Z, &GameManager::pushPunch},
                         Case{Key::X, &GameManager::pushMakeBox}, Case{Key::Left, &GameManager::pushLeft},
                         Case{Key::Right, &GameManager::pushRight}}) {
        test::StageFixture f(Floor());
        // Both events arrive before the step. Keys are read by their state at the frame, so this
        // press leaves no trace, while the one below, held over a frame, sets the flag.
        KeyDown(c.key);
        KeyUp(c.key);
        f.Step();
        EXPECT_FALSE(f.gm().*c.flag) << static_cast<int>(c.key);
        KeyDown(c.key);
        f.Step();
        EXPECT_TRUE(f.gm().*c.flag) << static_cast<int>(c.key);
        KeyUp(c.key);
        f.Step();
        EXPECT_FALSE(f.gm().*c.flag) << static_cast<int>(c.key);
    }
}

TEST(FrameLoop, HeldArrowPressesAgainAfterTheButtonIsReleased) {
    test::StageFixture f(Floor());
    GameManager& gm = f.gm();
    const engine::Color resting = gm.buttonLeftImage->color;
    KeyDown(Key::Left);
    f.Step();
    EXPECT_TRUE(gm.pushLeft);
    EXPECT_EQ(gm.buttonLeftImage->color, PRESSED);
    // Called between two frames with the key still down: the handler clears flag and tint at once,
    // and the next frame brings both back. The counter runs once per frame and does not see the
    // gap, hence 2 below and not 1.
    gm.ReleaseLeftButton(); // the touch on the on-screen button ends
    EXPECT_FALSE(gm.pushLeft);
    EXPECT_EQ(gm.buttonLeftImage->color, resting);
    f.Step();
    EXPECT_TRUE(gm.pushLeft) << "the key is still held";
    EXPECT_EQ(gm.buttonLeftImage->color, PRESSED);
    EXPECT_EQ(gm.pushLeftCount, 2) << "the flag was found set in both frames";
    KeyUp(Key::Left);
    f.Step();
    EXPECT_FALSE(gm.pushLeft);
    EXPECT_EQ(gm.buttonLeftImage->color, resting);
}

TEST(FrameLoop, FocusLossClearsFlagsOnly) {
    test::StageFixture f(Floor());
    f.Hold("LJPB");
    f.Step(4);
    GameManager& gm = f.gm();
    // No frame is stepped after this, so the checks see what the notification does by itself.
    engine::Engine::Get().world.NotifyFocus(false);
    EXPECT_FALSE(gm.pushLeft || gm.pushRight || gm.pushJump || gm.pushPunch || gm.pushMakeBox);
    EXPECT_EQ(gm.pushLeftCount, 4) << "counters untouched until the next frame";
    EXPECT_EQ(gm.buttonLeftImage->color, PRESSED) << "the tint stays until the release handler runs";
    EXPECT_FALSE(GameManager::pause);
    engine::Engine::Get().world.NotifyFocus(true);
    EXPECT_FALSE(gm.pushLeft) << "gaining focus does nothing";
}

TEST(FrameLoop, RetryKeyReloadsTheStageAndFramesGoOn) {
    test::StageFixture f(Floor(), 6);
    // Set to 2 so that the check below can tell an untouched count from one raised to 3 or reset
    // to 0.
    GameManager::retryCount = 2;
    KeyDown(Key::R);
    f.Step();
    KeyUp(Key::R);
    EXPECT_EQ(f.sceneLoads(), 1);
    EXPECT_EQ(f.frame(), 1);
    EXPECT_EQ(GameManager::stageNo, 6);
    EXPECT_EQ(GameManager::retryCount, 2) << "the R key is no counted retry";
    EXPECT_EQ(f.gm().blockNum, 14) << "a fresh build of the same map";
    EXPECT_EQ(Util::gm, &f.gm());
}

TEST(FrameLoop, CheckInterstitialCountsRetriesOutsideTheFinalStage) {
    struct Case {
        int stage;
        int before;
        int after;
    };
    // Stage 21 is the final one and reloads without counting. The cases starting at 5 and 6 show
    // that the count just goes on rising while no ad is loaded.
    for (const Case c : {Case{5, 0, 1}, Case{21, 0, 0}, Case{9, 5, 6}, Case{9, 6, 7}}) {
        test::StageFixture f(Floor(), c.stage);
        GameManager::retryCount = c.before;
        f.gm().CheckInterstitial();
        f.Step();
        EXPECT_EQ(GameManager::retryCount, c.after) << "stage " << c.stage;
        EXPECT_EQ(f.sceneLoads(), 1) << "without a loaded ad every retry reloads at once";
    }
}

TEST(SceneStart, AspectRatioShiftsTheMakeBoxButtons) {
    struct Case {
        int w, h;
        float shift;
        bool padded;
    };
    // 4:3 moves by 12; 16:9 and portrait 9:16 keep the layout; below 1.25 moves by 26. 5:4 is
    // exactly 1.25, which is not below it, so it moves by 12.
    for (const Case c : {Case{1024, 768, 12, true}, Case{1280, 720, 0, false}, Case{720, 1280, 0, false},
                         Case{1200, 1000, 26, true}, Case{1280, 1024, 12, true}}) {
        test::StageFixture f(Floor());
        GameManager& gm = f.gm();
        auto* rect = gm.buttonMakeBox->GetComponent<engine::RectTransform>();
        auto* twin = gm.buttonMakeBoxDesable->GetComponent<engine::RectTransform>();
        // The start positions are read first because the shift is added to where the buttons
        // already are.
        const float x0 = rect->localPosition.x, y0 = rect->localPosition.y, tx0 = twin->localPosition.x;
        auto& screen = engine::Engine::Get().platform.screen;
        screen.resolutionWidth = c.w;
        screen.resolutionHeight = c.h;
        gm.AspectRatioCalc();
        // The longer side is divided by the shorter, so 720 x 1280 gives the same ratio as 1280 x
        // 720 and turning the screen changes nothing. 1200 x 1000 gives 1.2.
        EXPECT_FLOAT_EQ(gm.aspectRatio, static_cast<float>(std::max(c.w, c.h)) / std::min(c.w, c.h));
        EXPECT_EQ(rect->localPosition.x - x0, c.shift) << c.w << "x" << c.h;
        EXPECT_EQ(twin->localPosition.x - tx0, c.shift) << c.w << "x" << c.h;
        EXPECT_EQ(rect->localPosition.y, y0);
        EXPECT_EQ(gm.buttonRightImage->touchPadding.top, c.padded ? -80 : 0) << c.w << "x" << c.h;
    }
}

TEST(SceneStart, InitDateSetsLabelsPanelsBackdropAndSavesTheStage) {
    struct Case {
        int stage;
        const char* label; // nullptr: left as the scene has it
        bool tutorial, tutorial2, allClear, day;
    };
    // Stages 1 and 2 each have their own tutorial panel, 7 is an ordinary stage, 13 and 14 lie on
    // either side of the change of backdrop, and 21 is the final stage.
    for (const Case c :
         {Case{1, "STAGE 01", true, false, false, true}, Case{2, "STAGE 02", false, true, false, true},
          Case{7, "STAGE 07", false, false, false, true}, Case{13, "STAGE 13", false, false, false, true},
          Case{14, "STAGE 14", false, false, false, false}, Case{21, nullptr, false, false, true, false}}) {
        GameManager::pause = true; // a scene loaded while paused starts running
        test::StageFixture f(Floor(), c.stage);
        const GameManager& gm = f.gm();
        EXPECT_FALSE(GameManager::pause);
        EXPECT_EQ(f.store().GetInt("LAST_PLAY_STAGE_NO", 0), c.stage);
        EXPECT_EQ(gm.textStageNo->text, c.label ? c.label : "") << c.stage;
        EXPECT_EQ(gm.textStageClearNo->text, c.label ? c.label : "") << c.stage;
        EXPECT_EQ(gm.canvasTutorial->active, c.tutorial) << c.stage;
        EXPECT_EQ(gm.canvasTutorial2->active, c.tutorial2) << c.stage;
        EXPECT_EQ(gm.canvasAllClear->active, c.allClear) << c.stage;
        EXPECT_EQ(gm.backGround1->active, c.day) << c.stage;
        EXPECT_EQ(gm.backGround1Sea->active, c.day) << c.stage;
        EXPECT_EQ(gm.backGround2->active, !c.day) << c.stage;
        EXPECT_EQ(gm.backGround2Sea->active, !c.day) << c.stage;
        EXPECT_EQ(gm.buttonPause->active, c.stage != 21) << "no pause on a first visit to the final stage";
        EXPECT_EQ(gm.makeBoxMax, 1);
        EXPECT_FALSE(gm.canvasClear->active);
        EXPECT_FALSE(gm.canvasPause->active);
    }
}

TEST(SceneStart, StaticReferencesPointAtTheNewController) {
    test::StageFixture f(Floor());
    EXPECT_EQ(Util::gm, &f.gm());
    EXPECT_EQ(Common::gm, &f.gm());
    EXPECT_NE(engine::Engine::Get().world.Find("GameManager"), nullptr);
}

TEST(SceneStart, ButtonWidgetsCallTheHandlers) {
    test::StageFixture f(Floor());
    GameManager& gm = f.gm();
    auto& world = engine::Engine::Get().world;
    struct Case {
        const char* name;
        bool GameManager::*flag;
    };
    for (const Case c :
         {Case{"ButtonLeft", &GameManager::pushLeft}, Case{"ButtonRight", &GameManager::pushRight},
          Case{"ButtonJump", &GameManager::pushJump}, Case{"ButtonPunch", &GameManager::pushPunch},
          Case{"ButtonMakeBox", &GameManager::pushMakeBox}}) {
        auto* button = world.Find(c.name)->GetComponent<engine::Button>();
        button->Press();
        EXPECT_TRUE(gm.*c.flag) << c.name;
        button->Release();
        EXPECT_FALSE(gm.*c.flag) << c.name;
    }
    // Press and Release are both sent and the pause state is checked only after the pair, so the
    // test does not depend on which of the two acts.
    world.Find("ButtonPause")->GetComponent<engine::Button>()->Press();
    world.Find("ButtonPause")->GetComponent<engine::Button>()->Release();
    EXPECT_TRUE(GameManager::pause);
    engine::SceneObject* close = world.Find("ButtonClose");
    ASSERT_NE(close, nullptr);
    close->GetComponent<engine::Button>()->Press();
    close->GetComponent<engine::Button>()->Release();
    EXPECT_FALSE(GameManager::pause);
}

} // namespace

namespace {

TEST(FrameLoop, FallingOutIsAMissThatReloadsTheStageAndCountsARetry) {
    test::StageFixture f(test::ParseLayout("9001\n0\n0 0 0 0 9999"), 3);
    f.checkInvariants = true;
    // Ends with the step that reloads, before the new attempt has run on, so the player's height
    // can be compared exactly with its cell. The limit of 600 frames keeps a missing reload from
    // looping forever.
    while (f.sceneLoads() == 0 && f.frame() < 600) {
        f.Step();
    }
    ASSERT_EQ(f.sceneLoads(), 1) << "no reload in 600 frames";
    EXPECT_EQ(GameManager::retryCount, 1);
    ASSERT_NE(f.gm().playerManager, nullptr);
    EXPECT_NE(f.gm().playerManager->state, STATE::PLAYER_MISS);
    EXPECT_EQ(f.gm().playerManager->Y(), -(2 * 32 + 16)) << "the new attempt starts from the layout";
    EXPECT_EQ(f.store().GetInt("LAST_PLAY_STAGE_NO", 0), 3);
}

} // namespace

namespace {

// The loose objects are walked last to first so that one leaving its list does not make the walk
// skip the next: boxes falling out in the same frame all go in that frame.
TEST(FrameLoop, BoxesLeavingTheFrameTogetherAreAllRemovedInThatFrame) {
    StageLayout layout = Floor();
    // Row 11 is the last row and lies below the floor in row 7, so nothing holds these boxes up.
    // Starting at the same height, they fall side by side.
    for (int c : {6, 9, 12}) {
        test::Put(layout, 11, c, 300);
    }
    test::Put(layout, 11, 14, 900); // a jump ramp falls out beside them
    test::StageFixture f(layout);
    f.checkInvariants = true;
    int lastFrameWithBoxes = -1;
    while (f.frame() < 300 && (f.gm().boxNum > 0 || f.gm().jumpRampNum > 0)) {
        const int before = f.gm().boxNum;
        f.Step();
        // The count must go from 3 to 0 in one step; if the walk skipped a box, it would stop at 2
        // or 1 first and fail here.
        if (f.gm().boxNum != before) {
            EXPECT_EQ(before, 3) << "frame " << f.frame();
            EXPECT_EQ(f.gm().boxNum, 0) << "frame " << f.frame();
            lastFrameWithBoxes = f.frame();
        }
    }
    EXPECT_GT(lastFrameWithBoxes, 0) << "the boxes never left";
    EXPECT_TRUE(f.gm().boxManagerList.empty());
    EXPECT_EQ(f.gm().jumpRampNum, 0);
    EXPECT_EQ(f.sceneLoads(), 0) << "the player stood still on its floor";
}

} // namespace
