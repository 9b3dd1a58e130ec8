#pragma once
// The day sky's clouds (stages 1 to 13): three layers of two clouds each, made when the
// controller is created.

#include "engine/Component.h"

#include <string>

class BackGround1Manager : public engine::Behaviour {
public:
    std::string cloudTemplate = "cloud"; // picture list of the cloud template
    float speedFront = -0.1f;
    float speedMiddle = -0.05f;
    float speedBack = -0.01f;

    void Awake() override;
};
