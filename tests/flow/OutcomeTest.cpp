/*
 * Plays stages through the Flow fixture and checks what follows a cleared, abandoned or final
 * stage. Each test builds its own Flow, acts by tapping named buttons or stepping frames, then
 * reads the result from the GameManager statics, the current scene and the stored values. The rain
 * tests run on stage 21 and depend on exact frame counts, because the spawner works by counting
 * frames.
 */
#include "flow/FlowFixture.h"
#include "scene/AllStageClearManager.h"
#include "world/Util.h"

namespace {

using flow::Flow;

TEST(Outcome, NextLoadsTheFollowingStageWithTheRetriesForgotten) {
    struct Case {
        int from, to;
    };
    // The pair 20 to 21 covers the step onto the final stage, which the later tests show to be
    // laid out differently from the others.
    for (const Case c : {Case{7, 8}, Case{20, 21}, Case{1, 2}}) {
        Flow f(c.from, LocalAds::Mode::OK, 3);
        f.gm().canvasClear->SetActive(true); // the player's clear sequence shows the panel
        f.Tap("ButtonNext");
        EXPECT_EQ(GameManager::stageNo, c.to);
        EXPECT_EQ(GameManager::retryCount, 0);
        EXPECT_EQ(f.scene(), GAME_MAIN_SCENE);
        EXPECT_EQ(f.store().GetInt("LAST_PLAY_STAGE_NO", 0), c.to);
    }
}

TEST(Outcome, MenuReturnsToTheTitleMenuFromThePausePanel) {
    Flow f(7, LocalAds::Mode::OK, 4);
    f.Tap("ButtonPause");
    ASSERT_TRUE(GameManager::pause);
    f.Tap("ButtonMenu");
    EXPECT_EQ(f.scene(), TitleScene::NAME);
    EXPECT_TRUE(TitleManager::changeSceneFlag);
    EXPECT_EQ(GameManager::retryCount, 0);
}

TEST(Outcome, TheFinalStageFirstVisitHasNoPauseButtonAndLaterVisitsAnEndPanel) {
    {
        Flow first(21);
        EXPECT_FALSE(first.Shown("ButtonPause"));
        EXPECT_TRUE(first.Shown("CanvasAllClear"));
    }
    {
        Flow later(21);
        // The Flow has already brought up its scene by now, so the flag counts only after Reload.
        // The block above covers the same stage without it.
        later.store().SetInt("STAGE_END_FIRST_CLEAR", 1);
        later.Reload();
        later.Tap("ButtonPause");
        GameManager& gm = later.gm();
        EXPECT_EQ(gm.textStageNo->text, "STAGE_END");
        EXPECT_FALSE(gm.textNoHint->enabled);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_FALSE(later.Shown("ButtonHints" + std::to_string(k)));
            EXPECT_FALSE(later.Shown("ButtonHintsMovie" + std::to_string(k)));
        }
        for (const char* name :
             {"ButtonButtonMusic", "ButtonButtonSound", "ButtonMenu", "ButtonRetry", "ButtonClose"}) {
            EXPECT_TRUE(later.Clickable(name)) << name;
        }
        auto* rect = gm.panelPause->GetComponent<engine::RectTransform>();
        EXPECT_EQ(rect->size.x, 235);
        EXPECT_EQ(rect->size.y, 155);
        EXPECT_EQ(gm.buttonRetry->GetComponent<engine::RectTransform>()->localPosition.x, 70);
        EXPECT_EQ(gm.buttonClose->GetComponent<engine::RectTransform>()->localPosition.y, 70);
        // The texts of the hint flow are the scene's own on the final stage.
        EXPECT_EQ(gm.textHintWait->text, "");
    }
}

TEST(Outcome, BoxesRainEverySixtyUnpausedFramesAndWaitWhilePaused) {
    Flow f(21);
    const int before = f.gm().boxNum;
    // 59 frames must bring nothing and the 60th exactly one box, which pins the interval from both
    // sides.
    f.Step(59);
    EXPECT_EQ(f.gm().boxNum, before);
    f.Step(1);
    ASSERT_EQ(f.gm().boxNum, before + 1);
    BoxManager* box = f.gm().boxManagerList.back();
    EXPECT_EQ(box->ID, GameManager::BOX_ID_BASE + box->index);
    EXPECT_EQ(box->subType, ManagerBase::SUB_TYPE::BOX_WOOD);
    EXPECT_GE(box->gameObject->transform.position.x, 112);
    EXPECT_LE(box->gameObject->transform.position.x, 560);
    EXPECT_EQ(box->gameObject->transform.position.y, 64);

    auto* rain = f.gm().canvasAllClear->GetComponent<AllStageClearManager>();
    const int count = rain->count;
    GameManager::pause = true;
    f.Step(200);
    EXPECT_EQ(rain->count, count);
    EXPECT_EQ(f.gm().boxNum, before + 1);
    // pause is static and outlives this Flow, so the test puts it back itself.
    GameManager::pause = false;
}

TEST(Outcome, ABlockedSpawnIsRetriedEveryFrameWithoutSkippingABox) {
    Flow f(21);
    // Fill the spawn band so that every x is blocked, then clear it after a few tries.
    GameManager& gm = f.gm();
    // The band reaches past the spawn range on both sides: x 80 to 600 around 112 to 560, and y 80
    // down to 49 around 64.
    Util::UpdateMapPassRange_Object(80, 80, 600, 49, 77);
    // Two frames more than the 60 needed: frames 61 and 62 find the spot taken and must leave the
    // count at 60.
    f.Step(62);
    auto* rain = gm.canvasAllClear->GetComponent<AllStageClearManager>();
    EXPECT_EQ(rain->count, 60) << "the count waits while the spot is taken";
    EXPECT_EQ(gm.boxNum, 0);
    Util::UpdateMapPassRange_Object(80, 80, 600, 49, 0);
    // The first free frame spawns the waiting box and lets the count move on from 60 to 61, so no
    // second interval is needed.
    f.Step(1);
    EXPECT_EQ(gm.boxNum, 1);
    EXPECT_EQ(rain->count, 61);
}

} // namespace
