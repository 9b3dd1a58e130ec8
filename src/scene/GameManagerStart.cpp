// Scene start: saved stage number, backdrop, button colours, screen shape, labels, panels and
// music, before the stage is built.

#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "engine/Engine.h"
#include "scene/GameManager.h"

#include <algorithm>
#include <cstdio>

namespace {

void SetShown(engine::SceneObject* obj, bool shown) {
    if (obj != nullptr) {
        obj->SetActive(shown);
    }
}

} // namespace

void GameManager::InitDate() {
    if (auto* store = engine::Engine::Get().store) {
        store->SetInt("LAST_PLAY_STAGE_NO", stageNo);
    }
    pause = false;
    if (stageNo <= 20) {
        HintsSetting();
        ChangeLanguage();
    }
    makeBoxMax = 1;

    // Stages 14 to 21 are played at night.
    const bool day = stageNo < 14;
    SetShown(backGround1, day);
    SetShown(backGround1Sea, day);
    SetShown(backGround2, !day);
    SetShown(backGround2Sea, !day);

    if (buttonLeftImage != nullptr) {
        buttonLeftColor = buttonLeftImage->color;
    }
    if (buttonRightImage != nullptr) {
        buttonRightColor = buttonRightImage->color;
    }
    AspectRatioCalc();

    if (stageNo != FINAL_STAGE_NO) {
        char label[16];
        std::snprintf(label, sizeof label, "STAGE %02d", stageNo);
        if (textStageNo != nullptr) {
            textStageNo->text = label;
        }
        if (textStageClearNo != nullptr) {
            textStageClearNo->text = label;
        }
    }

    if (stageNo == 1) {
        SetShown(canvasTutorial, true);
    } else if (stageNo == 2) {
        SetShown(canvasTutorial2, true);
    } else if (stageNo == FINAL_STAGE_NO) {
        auto* store = engine::Engine::Get().store;
        if (store != nullptr && store->GetInt("STAGE_END_FIRST_CLEAR", 0) == 1) {
            SetCanvasPauseForEnd();
        } else {
            // On the first visit the only way out of the final stage is its goal.
            SetShown(buttonPause, false);
        }
        SetShown(canvasAllClear, true);
    }

    CheckMusicMute();
    CheckSoundMute();
    if (SoundManager::audioSourceSound != nullptr) {
        SoundManager::audioSourceSound->clip = engine::NO_CLIP;
    }
    MusicManager::PlayMusic();
}

void GameManager::AspectRatioCalc() {
    const auto& screen = engine::Engine::Get().platform.screen;
    const float w = static_cast<float>(screen.resolutionWidth);
    const float h = static_cast<float>(screen.resolutionHeight);
    aspectRatio = std::max(w, h) / std::min(w, h);
    float shift = 0;
    if (aspectRatio < 1.25f) {
        shift = 26;
    } else if (aspectRatio < 1.4f) {
        shift = 12;
    } else {
        return; // wide screens keep the scene's layout
    }
    for (engine::SceneObject* button : {buttonMakeBox, buttonMakeBoxDesable}) {
        if (button == nullptr) {
            continue;
        }
        // Widgets are placed by their rectangle in the canvas; plain objects by their transform.
        if (auto* rect = button->GetComponent<engine::RectTransform>()) {
            rect->localPosition.x += shift;
        } else {
            button->transform.position.x += shift;
        }
    }
    if (buttonRightImage != nullptr) {
        // Negative padding grows the touch area: the right button also answers 80 units above it.
        buttonRightImage->touchPadding = {0, 0, 0, -80};
    }
}
