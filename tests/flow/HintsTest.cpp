/*
 * Follows a hint from the locked button through confirmation, wait panel and rewarded video to the
 * opened picture, and checks that failing or closing early unlocks nothing. An unlock is kept in
 * the store under a key made of stage and hint number, and later runs of the stage read it at
 * scene start. The remaining tests cover the wait button's timing, and the buttons and captions
 * for stages with one hint or none. Pictures must be registered before a Flow builds its scene.
 */
#include "flow/FlowFixture.h"

namespace {

using flow::Flow;
using Mode = LocalAds::Mode;

// Stage 12 has three hint pictures, stage 5 only its first.
struct HintsTest : ::testing::Test {
    // Runs before each test, but AddHintPicture skips names already registered, so no picture is
    // added twice.
    void SetUp() override {
        for (int k = 1; k <= 3; ++k) {
            flow::AddHintPicture(12, k);
        }
        flow::AddHintPicture(5, 1);
    }
};

// Expects an unpaused stage with this hint still locked, and leaves the video requested. A failed
// ASSERT here returns from this helper alone, and the calling test goes on.
void AskForHint(Flow& f, int hintNo) {
    f.Tap("ButtonPause");
    f.Tap("ButtonHintsMovie" + std::to_string(hintNo));
    ASSERT_TRUE(f.Shown("CanvasHintConfirm"));
    f.Tap("ButtonHintYes");
    EXPECT_FALSE(f.Shown("CanvasHintConfirm"));
}

TEST_F(HintsTest, AWatchedVideoUnlocksTheHintForGoodAndOpensIt) {
    Flow f(12);
    AskForHint(f, 2);
    EXPECT_TRUE(f.Shown("CanvasHintWait"));
    // Loading takes 3 steps and the video 20, so 30 reach past the reward.
    f.Step(30); // loads, plays, rewards
    EXPECT_FALSE(f.Shown("CanvasHintWait"));
    EXPECT_TRUE(f.Shown("CanvasHintImage"));
    EXPECT_EQ(f.gm().textImageHint->text, "Hint Image 2");
    EXPECT_EQ(f.gm().imageHint->picture, engine::Engine::Get().pictures.Find("hint.stage12.2"));
    // The key is the two-digit stage followed by the hint number: 12 and 2 give HINT_122.
    EXPECT_EQ(f.store().GetInt("HINT_122", 0), 1);
    EXPECT_GE(f.store().flushCount, 1);
    EXPECT_EQ(f.analytics.events, (std::vector<flow::Event>{{"hint", "hint_Stage12_2", 1}}));
    EXPECT_TRUE(f.Shown("ButtonHints2"));
    EXPECT_FALSE(f.Shown("ButtonHintsMovie2"));
    f.Tap("ButtonHintImageClose");
    EXPECT_FALSE(f.Shown("CanvasHintImage"));

    f.Reload(); // the next run of the stage
    f.Tap("ButtonPause");
    EXPECT_TRUE(f.Shown("ButtonHints2"));
    EXPECT_FALSE(f.Shown("ButtonHintsMovie2"));
    EXPECT_TRUE(f.Shown("ButtonHintsMovie1"));
    EXPECT_FALSE(f.Shown("ButtonHints1"));
}

TEST_F(HintsTest, EveryFailureEndsOnTheErrorPanelWithTheHintStillLocked) {
    for (const Mode mode : {Mode::FAIL_LOAD, Mode::FAIL_SHOW}) {
        SCOPED_TRACE(LocalAds::ModeName(mode));
        Flow f(12, mode);
        AskForHint(f, 1);
        f.Step(10);
        EXPECT_FALSE(f.Shown("CanvasHintWait"));
        EXPECT_TRUE(f.Shown("CanvasHintError"));
        EXPECT_EQ(f.store().GetInt("HINT_121", 0), 0);
        f.Tap("ButtonHintErrorOK");
        EXPECT_FALSE(f.Shown("CanvasHintError"));
        // Yes again: the first wrapper goes before the second is made.
        f.Tap("ButtonHintsMovie1");
        f.Tap("ButtonHintYes");
        EXPECT_EQ(f.ads.LiveAdCount(), 1);
        EXPECT_EQ(f.gm().droppedRewards.size(), 1u);
    }
    {
        Flow noService(12);
        // Cleared after the Flow is built, because its constructor installs the service.
        engine::Engine::Get().ads = nullptr; // creating the wrapper fails
        AskForHint(noService, 1);
        EXPECT_TRUE(noService.Shown("CanvasHintError"));
        EXPECT_FALSE(noService.Shown("CanvasHintWait"));
    }
}

TEST_F(HintsTest, ClosingTheAdEarlyUnlocksNothing) {
    Flow f(12);
    AskForHint(f, 3);
    // Three steps of loading and about five of the 20 of playing: the video is on screen but its
    // reward not yet earned.
    f.Step(8);
    ASSERT_NE(f.ads.Overlay(), nullptr);
    f.ads.CloseOverlay();
    f.Step(1);
    EXPECT_FALSE(f.Shown("CanvasHintWait"));
    EXPECT_FALSE(f.Shown("CanvasHintImage"));
    EXPECT_EQ(f.store().GetInt("HINT_123", 0), 0);
}

TEST_F(HintsTest, TheWaitButtonStaysLockedWhileLoadingAndOpensOnThe100thFrameAfter) {
    {
        // The block ends this Flow before the next is made. Both set the same global service
        // pointers, and the destructor clears them.
        Flow never(12, Mode::NEVER_LOAD);
        AskForHint(never, 1);
        never.Step(500);
        EXPECT_TRUE(never.Shown("CanvasHintWait"));
        EXPECT_FALSE(never.Clickable("ButtonHintWait"));
    }
    Flow f(12);
    // Replaced in place, so the engine's pointer stays valid; the long times keep the video from
    // ending before the button opens.
    f.ads = LocalAds(Mode::OK, LocalAds::Timing{3, 10000, 10000}); // a video that never ends
    f.Reload();
    AskForHint(f, 1);
    f.Step(3); // the loaded event arrives after the third frame
    ASSERT_TRUE(HintWaitManager::adLoad);
    // The count starts at the loaded event, not when the panel opens: after 99 more frames the
    // button is locked, and the 100th opens it.
    f.Step(99);
    EXPECT_FALSE(f.Clickable("ButtonHintWait"));
    f.Step(1);
    ASSERT_TRUE(f.Clickable("ButtonHintWait"));
    f.Tap("ButtonHintWait");
    EXPECT_FALSE(f.Shown("CanvasHintWait"));
}

TEST_F(HintsTest, AStageWithOneHintShowsOneButtonAndNumberlessCaptions) {
    Flow f(5);
    f.Tap("ButtonPause");
    EXPECT_TRUE(f.Shown("ButtonHintsMovie1"));
    for (const char* hidden :
         {"ButtonHints1", "ButtonHints2", "ButtonHintsMovie2", "ButtonHints3", "ButtonHintsMovie3"}) {
        EXPECT_FALSE(f.Shown(hidden)) << hidden;
    }
    // With a single picture the caption leaves out the number that stage 12 shows, as in "Hint
    // Image 2".
    EXPECT_EQ(f.gm().textHint1movie->text, "Show Hint Image");
    EXPECT_EQ(f.gm().textHint1->text, "Show Hint Image");
    f.store().SetInt("HINT_051", 1);
    f.store().SetInt("LANGUAGE", 2);
    // The stored unlock and language take effect when the scene starts, so a reload must follow
    // the two writes.
    f.Reload();
    f.Tap("ButtonPause");
    EXPECT_EQ(f.gm().textHint1->text, "ヒント画像\nを見る");
    // An unlocked hint opens its picture directly, with no confirmation and no video.
    f.Tap("ButtonHints1");
    EXPECT_EQ(f.gm().textImageHint->text, "ヒント画像");
    EXPECT_TRUE(f.analytics.events.empty()) << "opening an unlocked hint sends nothing";
}

TEST_F(HintsTest, AStageWithoutPicturesShowsNoHintButtons) {
    // No picture is registered for stage 3, so neither the open button nor the video button may
    // appear for the three numbers.
    Flow f(3);
    f.Tap("ButtonPause");
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FALSE(f.Shown("ButtonHints" + std::to_string(k)));
        EXPECT_FALSE(f.Shown("ButtonHintsMovie" + std::to_string(k)));
    }
}

} // namespace
