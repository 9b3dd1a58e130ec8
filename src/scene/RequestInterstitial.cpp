/*
 * Wraps one interstitial ad, from loading to its end. The constructor connects the ad's events to
 * the handlers and starts loading; opening pauses the music, while closing, failing to show or an
 * exception from Show leads to GameManager::RetryScene.
 */
#include "scene/RequestInterstitial.h"

#include "BuildSettings.h"
#include "debug/DebugManager.h"
#include "engine/Engine.h"
#include "scene/AdMusic.h"
#include "scene/GameManager.h"

#include <stdexcept>

RequestInterstitial::RequestInterstitial(GameManager* gameManager) : gm(gameManager) {
    engine::AdService* ads = engine::Engine::Get().ads;
    if (ads == nullptr) {
        throw std::runtime_error("no ad service");
    }
    interstitial = ads->CreateInterstitialAd(CB_AD_UNIT_INTERSTITIAL);
    // The handlers are set before LoadAd so that no event is missed. They capture this object's
    // address, which is why it cannot be copied.
    interstitial->onAdOpening = [this] { HandleInterstitialAdOpened(); };
    interstitial->onAdFailedToShow = [this] { HandleInterstitialAdFailedToShow(); };
    interstitial->onAdClosed = [this] { HandleInterstitialAdClosed(); };
    interstitial->LoadAd(engine::AdRequest{});
}

RequestInterstitial::~RequestInterstitial() {
    if (interstitial != nullptr) {
        interstitial->Destroy();
    }
}

void RequestInterstitial::HandleInterstitialAdOpened() {
    DebugManager::Log("インタースティシャル 表示 (HandleInterstitialAdOpened)");
    PauseMusicForAd();
}

void RequestInterstitial::HandleInterstitialAdFailedToShow() {
    DebugManager::Log("インタースティシャル 表示失敗 (HandleInterstitialAdFailedToShow)");
    if (gm != nullptr) {
        gm->RetryScene();
    }
}

// The music is not resumed here, because RetryScene does it through InitChangeScene.
void RequestInterstitial::HandleInterstitialAdClosed() {
    DebugManager::Log("インタースティシャル 閉じる (HandleInterstitialAdClosed)");
    if (gm != nullptr) {
        gm->RetryScene();
    }
}

bool RequestInterstitial::IsLoaded() const {
    return interstitial != nullptr && interstitial->IsLoaded();
}

void RequestInterstitial::Show() {
    try {
        if (interstitial != nullptr) {
            interstitial->Show();
        }
    } catch (...) {
        // A throwing ad must not cost the player the retry, so the stage reloads without it.
        DebugManager::Log("インタースティシャル リトライ (Exception)");
        if (gm != nullptr) {
            gm->RetryScene();
        }
    }
}

// Afterwards IsLoaded is false, Show does nothing and a second call has no ad to destroy.
void RequestInterstitial::DestroyInterstitial() {
    if (interstitial != nullptr) {
        DebugManager::Log("インタースティシャル デストロイ");
        interstitial->Destroy();
        interstitial.reset();
    }
    gm = nullptr;
}
