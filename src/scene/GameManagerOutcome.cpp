// Leaving a stage: next, retry, menu, the common steps before every scene change, and the final
// stage's pause panel.

#include "debug/DebugManager.h"
#include "engine/Engine.h"
#include "scene/AdMusic.h"
#include "scene/GameManager.h"
#include "scene/SceneWidgets.h"
#include "title/TitleManager.h"
#include "title/TitleScene.h"

namespace {

// A null object, or one without a RectTransform, is left where it is, so callers need no checks of
// their own.
void MoveTo(engine::SceneObject* obj, float x, float y) {
    if (obj == nullptr) {
        return;
    }
    if (auto* rect = obj->GetComponent<engine::RectTransform>()) {
        rect->localPosition = {x, y};
    }
}

} // namespace

void GameManager::PushButtonNext() {
    InitChangeScene();
    retryCount = 0;
    // Raised before the load so that InitDate stores and labels the new number: from stage 5 the
    // label becomes "STAGE 06".
    stageNo += 1;
    engine::Engine::Get().world.LoadScene("GameMainScene");
}

// Neither loads the scene here nor clears retryCount, unlike next and menu; RetryScene runs
// InitChangeScene itself.
void GameManager::PushButtonRetry() {
    CheckInterstitial();
}

void GameManager::PushButtonMenu() {
    InitChangeScene();
    retryCount = 0;
    TitleManager::changeSceneFlag = true;
    engine::Engine::Get().world.LoadScene(TitleScene::NAME);
}

void GameManager::InitChangeScene() {
    ResumeMusic(); // an ad may have paused it
    DestroyAd();
}

// InitDate calls this on the final stage once STAGE_END_FIRST_CLEAR is 1; before that it hides the
// pause button instead.
void GameManager::SetCanvasPauseForEnd() {
    for (int k = 0; k < HINT_MAX; ++k) {
        SetShown(buttonHints[static_cast<std::size_t>(k)], false);
        SetShown(buttonHintsMovie[static_cast<std::size_t>(k)], false);
    }
    if (textNoHint != nullptr) {
        textNoHint->text = "";
        textNoHint->enabled = false;
    }
    if (textStageNo != nullptr) {
        MoveTo(textStageNo->gameObject, 0, 50);
        // InitDate skips its numbered label on the final stage, so this text is not overwritten.
        textStageNo->text = "STAGE_END";
    }
    if (panelPause != nullptr) {
        if (auto* rect = panelPause->GetComponent<engine::RectTransform>()) {
            rect->size = {235, 155};
        }
        MoveTo(panelPause, 0, 0);
    }
    MoveTo(buttonClose, 116, 70);
    // The on and muted buttons share one place, because ShowToggle shows one and hides the other.
    MoveTo(buttonButtonMusic, -70, -10);
    MoveTo(buttonButtonMusicMute, -70, -10);
    MoveTo(buttonButtonSound, -70, -46);
    MoveTo(buttonButtonSoundMute, -70, -46);
    MoveTo(buttonMenu, 0, -28);
    MoveTo(buttonRetry, 70, -28);
}
