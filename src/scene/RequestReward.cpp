/*
 * Runs one rewarded ad that unlocks a hint. The constructor connects the events and starts
 * loading, and the ad shows itself as soon as it has loaded. Failing to load or to show goes to
 * GameManager::RewardFailed, closing hides the wait panel, and only an earned reward shows the
 * hint.
 */
#include "scene/RequestReward.h"

#include "BuildSettings.h"
#include "debug/DebugManager.h"
#include "engine/Engine.h"
#include "scene/AdMusic.h"
#include "scene/GameManager.h"
#include "scene/HintWaitManager.h"

#include <stdexcept>

namespace {
void Hide(engine::SceneObject* obj) {
    if (obj != nullptr) {
        obj->SetActive(false);
    }
}
} // namespace

RequestReward::RequestReward(GameManager* gameManager) : gm(gameManager) {
    engine::AdService* ads = engine::Engine::Get().ads;
    if (ads == nullptr) {
        throw std::runtime_error("no ad service");
    }
    rewardedAd = ads->CreateRewardedAd(CB_AD_UNIT_REWARDED);
    // Set before LoadAd so that an early event still finds its handler.
    rewardedAd->onAdLoaded = [this] { HandleRewardedAdLoaded(); };
    rewardedAd->onAdFailedToLoad = [this] { HandleRewardedAdFailedToLoad(); };
    rewardedAd->onAdOpening = [this] { HandleRewardedAdOpening(); };
    rewardedAd->onAdFailedToShow = [this] { HandleRewardedAdFailedToShow(); };
    rewardedAd->onAdClosed = [this] { HandleRewardedAdClosed(); };
    rewardedAd->onUserEarnedReward = [this] { HandleUserEarnedReward(); };
    rewardedAd->LoadAd(engine::AdRequest{});
}

RequestReward::~RequestReward() {
    if (rewardedAd != nullptr) {
        rewardedAd->Destroy();
    }
}

void RequestReward::HandleRewardedAdLoaded() {
    DebugManager::Log("リワード ロード完了 (HandleRewardedAdLoaded)");
    // Starts the count in HintWaitManager, set before Show so the wait button can unlock even if
    // no later event comes.
    HintWaitManager::adLoad = true;
    if (rewardedAd != nullptr) {
        rewardedAd->Show();
    }
}

void RequestReward::HandleRewardedAdFailedToLoad() {
    DebugManager::Log("リワード ロード失敗 (HandleRewardedAdFailedToLoad)");
    if (gm != nullptr) {
        gm->RewardFailed();
    }
}

void RequestReward::HandleRewardedAdOpening() {
    DebugManager::Log("リワード 表示 (HandleRewardedAdOpening)");
    PauseMusicForAd();
}

void RequestReward::HandleRewardedAdFailedToShow() {
    DebugManager::Log("リワード 表示失敗 (HandleRewardedAdFailedToShow)");
    if (gm != nullptr) {
        gm->RewardFailed();
    }
}

void RequestReward::HandleRewardedAdClosed() {
    DebugManager::Log("リワード 閉じる (HandleRewardedAdClosed)");
    // Needed here because the scene stays loaded after this ad, so no scene change resumes the
    // music.
    ResumeMusic();
    if (gm != nullptr) {
        Hide(gm->canvasHintWait);
    }
}

// Hides the wait panel as closing does, so the two events may come in either order.
void RequestReward::HandleUserEarnedReward() {
    DebugManager::Log("リワード 報酬付与 (HandleUserEarnedReward)");
    if (gm != nullptr) {
        Hide(gm->canvasHintWait);
        gm->ShowHint();
    }
}

void RequestReward::DestroyReward() {
    if (rewardedAd != nullptr) {
        DebugManager::Log("リワード デストロイ");
        rewardedAd->Destroy();
        rewardedAd.reset();
    }
    // Handlers that still run after this find no scene to act on.
    gm = nullptr;
}
