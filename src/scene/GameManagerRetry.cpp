// Restarting the stage: every retry and every miss reloads the play scene with the same stage.

#include "audio/MusicManager.h"
#include "debug/DebugManager.h"
#include "engine/Engine.h"
#include "scene/GameManager.h"

void GameManager::RetryScene() {
    // Leaving the scene resumes the music an ad may have paused.
    auto* music = MusicManager::audioSourceMusic;
    if (music != nullptr && music->IsPaused()) {
        music->UnPause();
    }
    DebugManager::Log("GameMainScene リトライ");
    engine::Engine::Get().world.LoadScene("GameMainScene");
}

void GameManager::CheckInterstitial() {
    // The final stage never counts towards an interstitial.
    if (stageNo != FINAL_STAGE_NO) {
        retryCount += 1;
    }
    if (retryCount < SHOW_AD_RETRY_COUNT) {
        DebugManager::Log("リトライ (通常)");
        RetryScene();
        return;
    }
    // No interstitial is loaded yet: reload at once; retryCount stays, so the next retry asks again.
    DebugManager::Log("インタースティシャル リトライ (null or noLoad)");
    RetryScene();
}
