// The play scene's labels in English or Japanese, and the music and sound toggles of the pause
// panel.

#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "engine/Engine.h"
#include "scene/GameManager.h"
#include "scene/SceneWidgets.h"
#include "title/SaveKeys.h"

namespace {

// Pairs a label with its two wordings. The label is a pointer to member, so one constant table
// serves whichever GameManager ChangeLanguage runs on.
struct LabelText {
    engine::Text* GameManager::*label;
    const char* english;
    const char* japanese;
};

constexpr LabelText LABEL_TEXTS[] = {
    {&GameManager::textHint1movie, "Show Hint Image 1", "ヒント画像1\nを見る"},
    {&GameManager::textHint2movie, "Show Hint Image 2", "ヒント画像2\nを見る"},
    {&GameManager::textHint3movie, "Show Hint Image 3", "ヒント画像3\nを見る"},
    {&GameManager::textHint1, "Show Hint Image 1", "ヒント画像1\nを見る"},
    {&GameManager::textHint2, "Show Hint Image 2", "ヒント画像2\nを見る"},
    {&GameManager::textHint3, "Show Hint Image 3", "ヒント画像3\nを見る"},
    {&GameManager::textHintConfirm, "Do you want to\nwatch the video to the end\nand release the hint image?",
     "動画を最後まで視聴して\nヒント画像を開放しますか？"},
    {&GameManager::textHintConfirmYes, "Yes", "はい"},
    {&GameManager::textHintConfirmNo, "No", "いいえ"},
    {&GameManager::textHintWait, "Loading...", "読み込み中・・・"},
    {&GameManager::textHintError,
     "The video failed to load. \nIf there is no problem\nwith the communication environment,\nplease wait a "
     "moment and try again.",
     "動画の読み込みに失敗しました。\n通信環境に問題がない場合、\n時間を置いて再度試してみてください。"},
    {&GameManager::textMove, "MOVE", "移動"},
    {&GameManager::textJump, "JUMP", "ジャンプ"},
    {&GameManager::textPunch, "PUNCH", "パンチ"},
    {&GameManager::textMakeBox1, "MAKE BOX", "箱生成"},
    {&GameManager::textMakeBox2, "(One stage,\n one time)", "（１ステージ１回）"},
    {&GameManager::TextMenu1, "MENU", "メニュー"},
    {&GameManager::TextMenu2, "(Retry,\n Hints,\n etc.)", "（リトライ、\n　ヒント等）"},
};

// Wording without a number, for stages that have no second hint picture.
constexpr const char* ONE_HINT_ENGLISH = "Show Hint Image";
constexpr const char* ONE_HINT_JAPANESE = "ヒント画像\nを見る";

// Without a store the choice is not kept; the handlers below still mute or unmute the audio source
// for now.
void SetStored(const char* key, int value) {
    if (auto* store = engine::Engine::Get().store) {
        store->SetInt(key, value); // not flushed: the title scene's settings flush
    }
}

// Shows exactly one button of the pair. A missing source counts as not muted, so the "on" button
// appears.
void ShowToggle(engine::AudioSource* source, engine::SceneObject* on, engine::SceneObject* muted) {
    const bool isMuted = source != nullptr && source->Mute();
    SetShown(on, !isMuted);
    SetShown(muted, isMuted);
}

} // namespace

// Without a store the labels are English, whatever LANGUAGE_DEFAULT says. InitDate calls this only
// for stages up to 20, so the labels of later stages keep the text they were built with.
void GameManager::ChangeLanguage() {
    auto* store = engine::Engine::Get().store;
    const bool japanese = store != nullptr && store->GetInt(SaveKeys::LANGUAGE, SaveKeys::LANGUAGE_DEFAULT) ==
                                                  SaveKeys::LANGUAGE_JAPANESE;
    for (const LabelText& entry : LABEL_TEXTS) {
        SetText(this->*entry.label, japanese ? entry.japanese : entry.english);
    }
    const HintPictures* pictures = StageHintPictures();
    // Index 1 is the second picture. When it is missing, "Show Hint Image 1" becomes "Show Hint
    // Image"; this must follow the loop above, which writes the numbered wording.
    if (pictures == nullptr || (*pictures)[1] == engine::NO_PICTURE) {
        const char* text = japanese ? ONE_HINT_JAPANESE : ONE_HINT_ENGLISH;
        SetText(textHint1movie, text);
        SetText(textHint1, text);
    }
}

// The state is read from the audio source, not from the store, so the buttons match what is heard.
void GameManager::CheckMusicMute() {
    ShowToggle(MusicManager::audioSourceMusic, buttonButtonMusic, buttonButtonMusicMute);
}

void GameManager::CheckSoundMute() {
    ShowToggle(SoundManager::audioSourceSound, buttonButtonSound, buttonButtonSoundMute);
}

// Pressing the "on" button mutes. SetMute has to come before CheckMusicMute, which reads the
// source's state to choose the button; in the other order the old button would stay.
void GameManager::PushButtonMusic() {
    SetStored(SaveKeys::MUSIC_MUTE, 1);
    if (MusicManager::audioSourceMusic != nullptr) {
        MusicManager::audioSourceMusic->SetMute(true);
    }
    CheckMusicMute();
}

// The reverse of PushButtonMusic: stores 0, unmutes, then swaps the buttons back.
void GameManager::PushButtonMusicMute() {
    SetStored(SaveKeys::MUSIC_MUTE, 0);
    if (MusicManager::audioSourceMusic != nullptr) {
        MusicManager::audioSourceMusic->SetMute(false);
    }
    CheckMusicMute();
}

// Same order as for the music, on the sound source and its own key.
void GameManager::PushButtonSound() {
    SetStored(SaveKeys::SOUND_MUTE, 1);
    if (SoundManager::audioSourceSound != nullptr) {
        SoundManager::audioSourceSound->SetMute(true);
    }
    CheckSoundMute();
}

void GameManager::PushButtonSoundMute() {
    SetStored(SaveKeys::SOUND_MUTE, 0);
    if (SoundManager::audioSourceSound != nullptr) {
        SoundManager::audioSourceSound->SetMute(false);
    }
    CheckSoundMute();
}
