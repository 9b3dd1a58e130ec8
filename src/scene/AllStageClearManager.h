#pragma once
// The final stage's box rain: part of the all-clear panel, it drops a wooden box from above the
// playfield every 60 unpaused frames, trying again the next frame when the spot is taken.

#include "engine/Component.h"

class GameManager;

class AllStageClearManager : public engine::Behaviour {
public:
    static constexpr int RAIN_INTERVAL = 60;
    static constexpr int RAIN_X_MIN = 112;
    static constexpr int RAIN_X_MAX = 560; // inclusive
    static constexpr float RAIN_Y = 64;    // above the top edge of the playfield

    GameManager* gm = nullptr;
    int count = 1;

    void Start() override;
    void Update() override;

private:
    void DropBox(float x);
};
