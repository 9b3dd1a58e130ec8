/*
 * Checks which texts and mute buttons the play scene shows for given stored settings. The language
 * is written to the store and read when the scene loads, so those tests store first, then Reload,
 * then read the labels from GameManager. The mute test works through taps instead and compares the
 * audio sources, the store and the visible buttons before and after a retry.
 */
#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "flow/FlowFixture.h"

namespace {

using flow::Flow;

TEST(Texts, EveryLabelFollowsTheStoredLanguage) {
    // Added before the Flow is built, so that stage 14 has hints 1 and 2 when its scene loads.
    flow::AddHintPicture(14, 1);
    flow::AddHintPicture(14, 2);
    struct Case {
        int language; // -1: never stored
        bool japanese;
    };
    // Only the stored value 2 gives Japanese. A missing value and the unknown 7 both fall back to
    // English.
    for (const Case c : {Case{-1, false}, Case{1, false}, Case{2, true}, Case{7, false}}) {
        Flow f(14);
        if (c.language >= 0) {
            f.store().SetInt("LANGUAGE", c.language);
        }
        f.Reload();
        const GameManager& gm = f.gm();
        SCOPED_TRACE(c.language);
        // Returns std::string so that the comparison is by content and not by pointer.
        const auto pick = [&c](const char* en, const char* ja) { return std::string(c.japanese ? ja : en); };
        EXPECT_EQ(gm.textHint1movie->text, pick("Show Hint Image 1", "ヒント画像1\nを見る"));
        EXPECT_EQ(gm.textHint3->text, pick("Show Hint Image 3", "ヒント画像3\nを見る"));
        EXPECT_EQ(gm.textHintConfirm->text,
                  pick("Do you want to\nwatch the video to the end\nand release the hint image?",
                       "動画を最後まで視聴して\nヒント画像を開放しますか？"));
        EXPECT_EQ(gm.textHintConfirmYes->text, pick("Yes", "はい"));
        EXPECT_EQ(gm.textHintConfirmNo->text, pick("No", "いいえ"));
        EXPECT_EQ(gm.textHintWait->text, pick("Loading...", "読み込み中・・・"));
        EXPECT_EQ(gm.textHintError->text,
                  pick("The video failed to load. \nIf there is no problem\nwith the communication "
                       "environment,\nplease wait a moment and try again.",
                       "動画の読み込みに失敗しました。\n通信環境に問題がない場合、\n時間を置いて再度試してみ"
                       "てください。"));
        EXPECT_EQ(gm.textMove->text, pick("MOVE", "移動"));
        EXPECT_EQ(gm.textJump->text, pick("JUMP", "ジャンプ"));
        EXPECT_EQ(gm.textPunch->text, pick("PUNCH", "パンチ"));
        EXPECT_EQ(gm.textMakeBox1->text, pick("MAKE BOX", "箱生成"));
        EXPECT_EQ(gm.textMakeBox2->text, pick("(One stage,\n one time)", "（１ステージ１回）"));
        EXPECT_EQ(gm.TextMenu1->text, pick("MENU", "メニュー"));
        EXPECT_EQ(gm.TextMenu2->text, pick("(Retry,\n Hints,\n etc.)", "（リトライ、\n　ヒント等）"));
        EXPECT_EQ(gm.textStageNo->text, "STAGE 14");
    }
}

TEST(Texts, TheFinalStageKeepsTheScenesOwnLabels) {
    Flow f(21);
    // Japanese is stored, yet the labels below stay as the scene has them: stage 21 does not apply
    // the language texts.
    f.store().SetInt("LANGUAGE", 2);
    f.Reload();
    EXPECT_EQ(f.gm().textMove->text, "");
    EXPECT_EQ(f.gm().textHintConfirmYes->text, "Yes") << "the button's scene text";
}

TEST(Texts, MutedMusicAndSoundSurviveARetryAndShowTheMutedButtons) {
    Flow f(7);
    f.Tap("ButtonPause");
    EXPECT_TRUE(f.Shown("ButtonButtonMusic"));
    EXPECT_FALSE(f.Shown("ButtonButtonMusicMute"));
    f.Tap("ButtonButtonMusic");
    f.Tap("ButtonButtonSound");
    EXPECT_TRUE(MusicManager::audioSourceMusic->Mute());
    EXPECT_TRUE(SoundManager::audioSourceSound->Mute());
    EXPECT_EQ(f.store().GetInt("MUSIC_MUTE", 0), 1);
    EXPECT_EQ(f.store().GetInt("SOUND_MUTE", 0), 1);
    // Taken after the two muting taps and before the retry, so the check at the end covers the
    // retry and the two unmuting taps.
    const int flushes = f.store().flushCount;
    f.Tap("ButtonRetry");
    // The retry leaves the pause panel, so it is opened again before its buttons can be checked.
    f.Tap("ButtonPause");
    EXPECT_FALSE(f.Shown("ButtonButtonMusic"));
    EXPECT_TRUE(f.Shown("ButtonButtonMusicMute"));
    EXPECT_TRUE(f.Shown("ButtonButtonSoundMute"));
    f.Tap("ButtonButtonMusicMute");
    f.Tap("ButtonButtonSoundMute");
    EXPECT_FALSE(MusicManager::audioSourceMusic->Mute());
    EXPECT_TRUE(f.Shown("ButtonButtonSound"));
    // The default is 1 here and 0 above, so a key that was never written fails the check in both
    // places.
    EXPECT_EQ(f.store().GetInt("MUSIC_MUTE", 1), 0);
    EXPECT_EQ(f.store().flushCount, flushes) << "toggles do not flush";
}

} // namespace
