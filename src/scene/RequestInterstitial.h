#pragma once
// One interstitial-ad request of the play scene: owns the ad object and turns its events into
// reloads of the stage. After DestroyInterstitial its events no longer reach the scene.

#include "engine/AdService.h"

#include <memory>

class GameManager;

class RequestInterstitial {
public:
    // Creates the ad for the interstitial ad unit and starts loading; throws when the service
    // cannot make one.
    explicit RequestInterstitial(GameManager* gameManager);
    ~RequestInterstitial();
    RequestInterstitial(const RequestInterstitial&) = delete;
    RequestInterstitial& operator=(const RequestInterstitial&) = delete;

    void HandleInterstitialAdOpened();
    void HandleInterstitialAdFailedToShow();
    void HandleInterstitialAdClosed();
    bool IsLoaded() const;
    void Show();
    void DestroyInterstitial();

    GameManager* gm = nullptr;
    std::unique_ptr<engine::Ad> interstitial;
};
