#pragma once
// The night sky (stages 14 to 21): one layer of clouds and twenty stars made when the
// controller is created, and now and then a shooting star.

#include "engine/Component.h"

#include <string>

class BackGround2Manager : public engine::Behaviour {
public:
    std::string cloudTemplate = "cloud";
    std::string starTemplate = "star";
    std::string shootingStarTemplate = "shootingStar";
    float speed = -0.05f;
    int starNum = 20;

    void Awake() override;
    void Update() override;
};
