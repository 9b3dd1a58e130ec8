#pragma once
// One band of clouds drifting left by its speed and wrapping over a 1920-pixel loop.

#include "engine/Component.h"
#include "engine/SpriteRenderer.h"

#include <vector>

class BackGroundCloudManager : public engine::Behaviour {
public:
    enum class TYPE { CLOUD_FRONT = 0, CLOUD_MIDDLE = 1, CLOUD_BACK = 2, NONE = 3 };

    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites;
    TYPE type = TYPE::NONE;
    float speed = 0;

    void Update() override;
};
