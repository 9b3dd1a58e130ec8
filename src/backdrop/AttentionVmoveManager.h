#pragma once
// A marker that nudges down twice and snaps back, once every 61 frames.

#include "engine/Component.h"

class AttentionVmoveManager : public engine::Behaviour {
public:
    void Update() override;

private:
    int count = 0;
};
