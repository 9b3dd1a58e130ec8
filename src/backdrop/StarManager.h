#pragma once
// A star that twinkles once every 120 frames, out of step with the others.

#include "engine/Component.h"
#include "engine/SpriteRenderer.h"

#include <vector>

class StarManager : public engine::Behaviour {
public:
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites;

    void Awake() override;
    void Update() override;
    int Count() const { return count; }

private:
    int count = 0;
};
