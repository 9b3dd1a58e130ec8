#pragma once
// One rewarded-ad request of the play scene: owns the ad object and turns its events into calls
// on the scene controller. After DestroyReward its events no longer reach the scene.

#include "engine/AdService.h"

#include <memory>

class GameManager;

class RequestReward {
public:
    // Creates the ad for the rewarded ad unit and starts loading; throws when the service
    // cannot make one (no service, or the service refuses).
    explicit RequestReward(GameManager* gameManager);
    ~RequestReward();
    RequestReward(const RequestReward&) = delete;
    RequestReward& operator=(const RequestReward&) = delete;

    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad();
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow();
    void HandleRewardedAdClosed();
    void HandleUserEarnedReward();
    void DestroyReward();

    GameManager* gm = nullptr;
    std::unique_ptr<engine::Ad> rewardedAd;
};
