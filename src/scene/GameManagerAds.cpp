// The interstitial on every sixth retry, the clean-up of both ad wrappers, and the retry-wait
// panel's way out.

#include "debug/DebugManager.h"
#include "scene/GameManager.h"
#include "scene/SceneWidgets.h"

void GameManager::RequestAdInterstitial() {
    // Asked for one retry before it may be shown, so that it has time to load.
    if (retryCount <= 4) {
        return;
    }
    try {
        requestInterstitial = std::make_unique<RequestInterstitial>(this);
    } catch (...) {
        DebugManager::Log("インタースティシャル 例外");
        requestInterstitial.reset();
    }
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
    if (requestInterstitial != nullptr && requestInterstitial->IsLoaded()) {
        // The stage reloads later: when the ad closes or fails, or from the wait panel.
        pause = true;
        SetShown(canvasRetryWait, true);
        retryCount = 0;
        requestInterstitial->Show();
        return;
    }
    // Not loaded yet: reload at once; retryCount stays, so the next retry asks again.
    DebugManager::Log("インタースティシャル リトライ (null or noLoad)");
    RetryScene();
}

void GameManager::DestroyAd() {
    if (requestReward != nullptr) {
        requestReward->DestroyReward();
        droppedRewards.push_back(std::move(requestReward));
    }
    if (requestInterstitial != nullptr) {
        requestInterstitial->DestroyInterstitial();
        droppedInterstitials.push_back(std::move(requestInterstitial));
    }
}

void GameManager::PushRetryWait() {
    DebugManager::Log("インタースティシャル 手動リトライ (PushRetryWait)");
    RetryScene();
}
