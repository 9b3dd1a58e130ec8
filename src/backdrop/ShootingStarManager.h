#pragma once
// A shooting star: eight pictures two frames apart, then it removes itself (17 frames).

#include "engine/Component.h"
#include "engine/SpriteRenderer.h"

#include <vector>

class ShootingStarManager : public engine::Behaviour {
public:
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites;

    void Update() override;
    int Count() const { return count; }

private:
    int count = 0;
};
