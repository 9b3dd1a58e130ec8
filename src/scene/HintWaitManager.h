#pragma once
// The hint wait panel's controller: its close button stays unresponsive while the rewarded ad
// is loading and becomes usable 100 frames after loading finished, a way out should no close
// or reward event ever arrive. It does not look at pause.

#include "engine/Component.h"
#include "engine/Ui.h"

class HintWaitManager : public engine::Behaviour {
public:
    static constexpr int UNLOCK_FRAMES = 100;

    static bool adLoad; // the current rewarded ad has finished loading

    int count = 0;
    engine::Button* button = nullptr;

    void Update() override;
};
