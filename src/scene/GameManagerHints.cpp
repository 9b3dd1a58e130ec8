// Hints: which hint buttons a stage shows, the confirm, wait and error panels, the unlock after
// a rewarded video and the picture viewer.

#include "boot/AnalyticsLogManager.h"
#include "debug/DebugManager.h"
#include "engine/Engine.h"
#include "scene/AdMusic.h"
#include "scene/GameManager.h"
#include "scene/HintWaitManager.h"
#include "scene/SceneWidgets.h"
#include "title/SaveKeys.h"

#include <string>

namespace {

// hintNo counts from 1 and must lie in 1 to HINT_MAX, since it is turned into an array index
// without a check: hint 3 reads slot 2. A null pictures pointer means that the stage has no hints
// at all, and the answer is false for any number.
bool Has(const GameManager::HintPictures* pictures, int hintNo) {
    return pictures != nullptr && (*pictures)[static_cast<std::size_t>(hintNo - 1)] != engine::NO_PICTURE;
}

// Without a store the answer is false, so callers fall back to English; a language that was never
// saved counts as LANGUAGE_DEFAULT.
bool Japanese() {
    auto* store = engine::Engine::Get().store;
    return store != nullptr &&
           store->GetInt(SaveKeys::LANGUAGE, SaveKeys::LANGUAGE_DEFAULT) == SaveKeys::LANGUAGE_JAPANESE;
}

} // namespace

// Stage 1 maps to entry 0 and stage 20 to entry 19; stage 21 gives null. The size test also gives
// null while HintsSetting has not filled the list yet.
const GameManager::HintPictures* GameManager::StageHintPictures() const {
    if (stageNo < 1 || stageNo > HINT_STAGE_NUM ||
        static_cast<std::size_t>(stageNo) > spriteHinsList.size()) {
        return nullptr;
    }
    return spriteHinsList[static_cast<std::size_t>(stageNo - 1)];
}

// Leaves each hint slot with at most one visible button: none without a picture, the picture
// button once the hint is saved as unlocked, the movie button otherwise. The list must be filled
// before StageHintPictures is asked.
void GameManager::HintsSetting() {
    spriteHinsList = {&spriteHints01, &spriteHints02, &spriteHints03, &spriteHints04, &spriteHints05,
                      &spriteHints06, &spriteHints07, &spriteHints08, &spriteHints09, &spriteHints10,
                      &spriteHints11, &spriteHints12, &spriteHints13, &spriteHints14, &spriteHints15,
                      &spriteHints16, &spriteHints17, &spriteHints18, &spriteHints19, &spriteHints20};
    const HintPictures* pictures = StageHintPictures();
    auto* store = engine::Engine::Get().store;
    for (int k = 1; k <= HINT_MAX; ++k) {
        engine::Button* show = buttonHints[static_cast<std::size_t>(k - 1)];
        engine::Button* movie = buttonHintsMovie[static_cast<std::size_t>(k - 1)];
        if (!Has(pictures, k)) {
            SetShown(show, false);
            SetShown(movie, false);
        } else if (store != nullptr &&
                   store->GetInt(SaveKeys::Hint(stageNo, k), SaveKeys::HINT_DEFAULT) == 1) {
            SetShown(show, true);
            SetShown(movie, false);
        } else {
            SetShown(show, false);
            SetShown(movie, true);
        }
    }
}

void GameManager::PushButtonHintMovie(int hintNo) {
    SetShown(canvasHintConfirm, true);
    hintImageNo = hintNo;
}

// Starts the request for the hint number that PushButtonHintMovie stored.
void GameManager::PushButtonHintYes() {
    HintWaitManager::adLoad = false;
    SetShown(canvasHintConfirm, false);
    SetShown(canvasHintWait, true);
    try {
        // An earlier wrapper is moved to droppedRewards instead of being freed, because one of its
        // handlers may still be running. The move leaves requestReward null, so it stays null if
        // the construction below throws.
        if (requestReward != nullptr) {
            requestReward->DestroyReward();
            droppedRewards.push_back(std::move(requestReward));
        }
        requestReward = std::make_unique<RequestReward>(this);
    } catch (...) {
        DebugManager::Log("リワード 例外");
        RewardFailed();
    }
}

void GameManager::PushButtonHintNo() {
    SetShown(canvasHintConfirm, false);
}

void GameManager::PushButtonHintErrorOK() {
    SetShown(canvasHintError, false);
}

void GameManager::PushButtonHintImage(int hintNo) {
    SetShown(canvasHintImage, true);
    hintImageNo = hintNo;
    const HintPictures* pictures = StageHintPictures();
    if (textImageHint != nullptr) {
        const std::string caption = Japanese() ? "ヒント画像" : "Hint Image";
        // The number is added only when the stage has a second hint: "Hint Image 2" there, plain
        // "Hint Image" on a stage with a single one.
        textImageHint->text = Has(pictures, 2) ? caption + " " + std::to_string(hintNo) : caption;
    }
    // Without pictures, or with a number out of range, the viewer keeps the picture it had.
    if (imageHint != nullptr && pictures != nullptr && hintNo >= 1 && hintNo <= HINT_MAX) {
        imageHint->picture = (*pictures)[static_cast<std::size_t>(hintNo - 1)];
    }
}

void GameManager::CloseHintImage() {
    ResumeMusic();
    SetShown(canvasHintImage, false);
}

void GameManager::PushHintWait() {
    DebugManager::Log("リワード待ち 手動閉じ (PushHintWait)");
    ResumeMusic();
    SetShown(canvasHintWait, false);
}

// Works on hintImageNo, so that must still hold the hint the video was requested for. The 1 saved
// here is what HintsSetting reads on later loads to offer the picture straight away.
void GameManager::ShowHint() {
    const std::string stage = SaveKeys::TwoDigits(stageNo);
    AnalyticsLogManager::AnalyticsLog("hint", "hint_Stage" + stage + "_" + std::to_string(hintImageNo), 1);
    if (auto* store = engine::Engine::Get().store) {
        store->SetInt(SaveKeys::Hint(stageNo, hintImageNo), 1);
        store->Flush();
    }
    // Swaps the buttons now, as HintsSetting does not run again until the scene is loaded anew.
    if (hintImageNo >= 1 && hintImageNo <= HINT_MAX) {
        SetShown(buttonHints[static_cast<std::size_t>(hintImageNo - 1)], true);
        SetShown(buttonHintsMovie[static_cast<std::size_t>(hintImageNo - 1)], false);
    }
    PushButtonHintImage(hintImageNo);
}

// Also reached from PushButtonHintYes when creating the request throws, so the wait panel opened
// there is closed again.
void GameManager::RewardFailed() {
    ResumeMusic();
    SetShown(canvasHintWait, false);
    SetShown(canvasHintError, true);
}
