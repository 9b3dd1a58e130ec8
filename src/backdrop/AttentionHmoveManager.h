#pragma once
// A marker that nudges right twice and snaps back, once every 61 frames.

#include "engine/Component.h"

class AttentionHmoveManager : public engine::Behaviour {
public:
    void Update() override;

private:
    int count = 0;
};
