#pragma once
// The retry-wait panel's controller, shown while an interstitial plays: its retry button
// becomes usable on the panel's 101st frame, in case the ad never reports closing.

#include "engine/Component.h"
#include "engine/Ui.h"

class RetryWaitManager : public engine::Behaviour {
public:
    static constexpr int UNLOCK_FRAMES = 100;

    int count = 0;
    engine::Button* button = nullptr;

    void Update() override;
};
