/*
 * Drives the title scene frame by frame and checks what the stored progress does to it: version,
 * music track, open stages, the repeated-tap unlock, and the timing of the animation. Values go
 * into the store before StartTitle, which already runs the frame with count 0; Frames then
 * advances the count, and clicks by object name move between the title, the menu and the game
 * scene. Tests that loop over cases call FreshCase first, so that one case's store and scene do
 * not leak into the next.
 */
#include "support/TitleTestFixture.h"
#include "title/SaveKeys.h"

#include <cmath>

namespace {

class TitleScreen : public TitleTestFixture {
protected:
    // Counts clickable buttons, so a locked stage adds nothing even if its button is visible. The
    // total does not tell which stages are open.
    int OpenStageButtons() {
        int open = 0;
        for (int stage = 1; stage <= 20; ++stage) {
            char name[32];
            std::snprintf(name, sizeof name, "ButtonStage%02d", stage);
            open += Clickable(name) ? 1 : 0;
        }
        return open;
    }
    // Frames until the tap button is enabled, then a tap.
    void OpenMenu() {
        Frames(11);
        ASSERT_TRUE(Click("ButtonScreenTap"));
    }
};

TEST_F(TitleScreen, FreshInstallShowsFirstVersionOnlyStageOneAndFullVolume) {
    StartTitle();
    EXPECT_EQ(Title()->TitleVersion(), 1);
    // Both tracks must be real and different clips, or the comparisons of the playing track here
    // and in the next test would prove nothing.
    ASSERT_NE(MusicManager::musics->bgm1, engine::NO_CLIP);
    ASSERT_NE(MusicManager::musics->bgm1, MusicManager::musics->bgm2);
    EXPECT_EQ(MusicPlaying(), MusicManager::musics->bgm1);
    EXPECT_FALSE(MusicManager::audioSourceMusic->Mute());
    EXPECT_FALSE(SoundManager::audioSourceSound->Mute());
    EXPECT_FLOAT_EQ(MusicManager::audioSourceMusic->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(SoundManager::audioSourceSound->Volume(), 1.0f);
    OpenMenu();
    EXPECT_TRUE(IsShown("CanvasMenu"));
    EXPECT_FALSE(IsShown("ButtonScreenTap"));
    EXPECT_EQ(OpenStageButtons(), 1);
    EXPECT_TRUE(Clickable("ButtonStage01"));
    EXPECT_FALSE(IsShown("ButtonStageEnd"));
}

TEST_F(TitleScreen, LastStagePlayedChoosesTheTitleVersionAndTrack) {
    struct Case {
        int lastPlay;
        int version;
        float charaX, charaY;
        const char* track;
    };
    // The values sit on both sides of each threshold: 13 is the last stage that gives version 1,
    // 14 to 20 give version 2, and 21 gives version 3, which keeps the second track but places the
    // character at the origin.
    for (const Case c :
         {Case{0, 1, 36, -66, "bgm1"}, Case{13, 1, 36, -66, "bgm1"}, Case{14, 2, 36, -66, "bgm2"},
          Case{20, 2, 36, -66, "bgm2"}, Case{21, 3, 0, 0, "bgm2"}}) {
        SCOPED_TRACE(c.lastPlay);
        FreshCase();
        store.SetInt(SaveKeys::LAST_PLAY_STAGE_NO, c.lastPlay);
        StartTitle();
        TitleManager* tm = Title();
        EXPECT_EQ(tm->TitleVersion(), c.version);
        // Version 3's character drifts with the background from the first frame.
        EXPECT_FLOAT_EQ(tm->titleChara->transform.position.x, c.charaX + (c.version == 3 ? 0.1f : 0.0f));
        EXPECT_EQ(tm->titleChara->transform.position.y, c.charaY);
        const engine::Color prompt =
            c.version == 3 ? engine::Color{1, 1, 1, 1} : engine::Color::FromBytes(243, 241, 219);
        EXPECT_EQ(tm->imageImageTextStart->color, prompt);
        // Wrapping the name in std::string compares the text; two const char pointers would be
        // compared by address.
        EXPECT_EQ(MusicPlaying(),
                  std::string(c.track) == "bgm1" ? MusicManager::musics->bgm1 : MusicManager::musics->bgm2);
    }
}

TEST_F(TitleScreen, ClearedStagesOpenTheNextButtonAndTwentyShowsTheFinalStage) {
    struct Case {
        int cleared;
        int open;
        bool finalShown;
    };
    // Clearing n stages opens n + 1 buttons, capped at 20: 5 opens 6 and 19 opens 20. From 20 on
    // the count stays at 20 and the final stage appears instead.
    for (const Case c : {Case{5, 6, false}, Case{19, 20, false}, Case{20, 20, true}, Case{21, 20, true}}) {
        SCOPED_TRACE(c.cleared);
        FreshCase();
        store.SetInt(SaveKeys::CLEAR_STAGE_NO, c.cleared);
        StartTitle();
        OpenMenu();
        EXPECT_EQ(OpenStageButtons(), c.open);
        EXPECT_EQ(IsShown("ButtonStageEnd"), c.finalShown);
    }
}

TEST_F(TitleScreen, StageButtonStartsItsStageAndLockedButtonsDoNothing) {
    store.SetInt(SaveKeys::CLEAR_STAGE_NO, 5);
    StartTitle();
    OpenMenu();
    // With 5 stages cleared, 6 is the next one and 7 is still locked. The refused click comes
    // first because the accepted one leaves the title scene.
    EXPECT_FALSE(Click("ButtonStage07"));
    EXPECT_EQ(World().ActiveSceneName(), "TitleScene");
    EXPECT_TRUE(Click("ButtonStage06"));
    EXPECT_EQ(GameManager::stageNo, 6);
    EXPECT_EQ(World().ActiveSceneName(), "GameMainScene");
    EXPECT_EQ(World().Find("TitleManager"), nullptr);
}

TEST_F(TitleScreen, FinalStageButtonStartsStageTwentyOne) {
    store.SetInt(SaveKeys::CLEAR_STAGE_NO, 20);
    StartTitle();
    OpenMenu();
    EXPECT_TRUE(Click("ButtonStageEnd"));
    EXPECT_EQ(GameManager::stageNo, 21);
    EXPECT_EQ(World().ActiveSceneName(), "GameMainScene");
}

TEST_F(TitleScreen, TapsInTheFirstTenFramesDoNothing) {
    StartTitle(); // frame with count 0
    Frames(9);    // counts 1 to 9
    EXPECT_FALSE(Click("ButtonScreenTap"));
    Frames(1); // count 10 enables it
    EXPECT_TRUE(Click("ButtonScreenTap"));
    EXPECT_TRUE(IsShown("CanvasMenu"));
}

TEST_F(TitleScreen, HiddenUnlockAfterTenMenuOpeningsInOneVisit) {
    store.SetInt(SaveKeys::CLEAR_STAGE_NO, 3);
    StartTitle();
    Frames(11);
    // Stops one opening short of the count, so that the checks after the loop show nothing has
    // happened yet and the next tap alone triggers the unlock.
    for (int i = 0; i < TitleManager::SECRET_COMMAND_TAP_COUNT - 1; ++i) {
        ASSERT_TRUE(Click("ButtonScreenTap"));
        ASSERT_TRUE(Click("ButtonCloseMenu"));
    }
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_EQ(store.GetInt(SaveKeys::CLEAR_STAGE_NO, 0), 3);
    // Read just before the unlocking tap, so a higher count afterwards can come only from that
    // tap.
    const int flushes = store.flushCount;
    ASSERT_TRUE(Click("ButtonScreenTap"));
    EXPECT_EQ(OpenStageButtons(), 20);
    EXPECT_TRUE(IsShown("ButtonStageEnd"));
    // The stored value jumps from 3 straight to 21, one more than is needed to show the final
    // stage.
    EXPECT_EQ(store.GetInt(SaveKeys::CLEAR_STAGE_NO, 0), 21);
    EXPECT_GT(store.flushCount, flushes);
    EXPECT_EQ(SoundOneShots(), std::vector<engine::ClipId>{SoundManager::sounds->soundTest});
    EXPECT_EQ(analytics.events, (std::vector<RecordedEvent>{{"secret_command", "SecretCommand", 1}}));
}

TEST_F(TitleScreen, HiddenUnlockDoesNothingOnceEverythingIsOpen) {
    for (const int cleared : {20, 21}) {
        SCOPED_TRACE(cleared);
        FreshCase();
        store.SetInt(SaveKeys::CLEAR_STAGE_NO, cleared);
        StartTitle();
        Frames(11);
        for (int i = 0; i < 2 * TitleManager::SECRET_COMMAND_TAP_COUNT; ++i) {
            ASSERT_TRUE(Click("ButtonScreenTap"));
            ASSERT_TRUE(Click("ButtonCloseMenu"));
        }
        EXPECT_TRUE(analytics.events.empty());
        EXPECT_EQ(store.GetInt(SaveKeys::CLEAR_STAGE_NO, 0), cleared);
        EXPECT_TRUE(SoundOneShots().empty());
    }
}

TEST_F(TitleScreen, MenuOpenedDirectlyHoldsTheAnimationUntilClosed) {
    // Has to be set before the title starts, because start-up reads it to decide whether to open
    // the menu at once.
    TitleManager::changeSceneFlag = true;
    StartTitle();
    EXPECT_TRUE(IsShown("CanvasMenu"));
    EXPECT_FALSE(IsShown("ButtonScreenTap"));
    // Together with the frame inside StartTitle this makes 400 frames, during which the count must
    // not move.
    Frames(399);
    TitleManager* tm = Title();
    EXPECT_EQ(tm->Count(), 0);
    // The background drifts all the same: 400 frames of 0.1 pixel.
    EXPECT_NEAR(tm->titleBack->transform.position.x, -120 + 40, 0.01);
    EXPECT_EQ(tm->spriteTitleLogo->color.a, 0);
    ASSERT_TRUE(Click("ButtonCloseMenu"));
    EXPECT_FALSE(TitleManager::changeSceneFlag);
    // The tap button has not yet seen count 10 in this visit.
    EXPECT_TRUE(IsShown("ButtonScreenTap"));
    EXPECT_FALSE(Clickable("ButtonScreenTap"));
    Frames(62); // counts 0 to 61: the logo's fade starts at 61
    // The count has already moved on to the next value, so it reads 62 after the frame that
    // handled 61. That frame made one fade step, hence the alpha of 0.005 below.
    EXPECT_EQ(tm->Count(), 62);
    EXPECT_TRUE(Clickable("ButtonScreenTap"));
    EXPECT_FLOAT_EQ(tm->spriteTitleLogo->color.a, 0.005f);
}

TEST_F(TitleScreen, PromptBlinksSixtyOneFramesOnAndTwentyNineOff) {
    struct Case {
        int lastPlay;
        int count;
        bool shown;
    };
    // Versions 1 and 2 start blinking at 241, version 3 at 601; shown while count mod 90 <= 60.
    for (const Case c : {Case{0, 240, false}, Case{0, 269, false}, Case{0, 270, true}, Case{0, 330, true},
                         Case{0, 331, false}, Case{21, 540, false}, Case{21, 630, true}, Case{21, 690, true},
                         Case{21, 691, false}}) {
        SCOPED_TRACE(::testing::Message() << c.lastPlay << " at " << c.count);
        FreshCase();
        store.SetInt(SaveKeys::LAST_PLAY_STAGE_NO, c.lastPlay);
        StartTitle();    // count 0
        Frames(c.count); // counts 1 .. c.count
        EXPECT_EQ(IsShown("ImageTextStart"), c.shown);
    }
}

TEST_F(TitleScreen, CharacterBobsAndBackgroundStopsAfterTwoHundredFortyPixels) {
    StartTitle();
    TitleManager* tm = Title();
    Frames(180);
    EXPECT_EQ(tm->titleChara->transform.position.y, -66);
    // Starting values outside the expected range, above and below the resting height of -66, so
    // the first frame replaces both.
    float lowest = 0, highest = -1000;
    for (int i = 0; i < 400; ++i) {
        Frames(1);
        lowest = std::min(lowest, tm->titleChara->transform.position.y);
        highest = std::max(highest, tm->titleChara->transform.position.y);
    }
    EXPECT_LT(highest - lowest, 20);
    EXPECT_GT(highest - lowest, 5);
    EXPECT_FLOAT_EQ(tm->spriteTitleChara->color.a, 1);
    // By now 2981 frames have run, more than the 2400 that 240 pixels take at 0.1 a frame. The
    // drift from -120 must therefore have ended at 120, give or take the last step and float
    // rounding.
    Frames(2400);
    const float x = tm->titleBack->transform.position.x;
    EXPECT_GE(x, 120);
    EXPECT_LT(x, 120.2f);
    Frames(10);
    EXPECT_EQ(tm->titleBack->transform.position.x, x);
}

TEST_F(TitleScreen, StartClearsTheGameReferencesAndTheEffectClip) {
    StartTitle();
    SoundManager::audioSourceSound->clip = SoundManager::sounds->punchSE;
    // The fixture's address merely makes the pointer non-null. It is no GameManager, so nothing
    // may dereference it before the reload resets it.
    DebugManager::gm = reinterpret_cast<GameManager*>(this);
    World().LoadScene(TitleScene::NAME);
    Frames(1);
    EXPECT_EQ(DebugManager::gm, nullptr);
    EXPECT_EQ(SoundManager::audioSourceSound->clip, engine::NO_CLIP);
}

} // namespace
