#pragma once
// One splinter of a broken box: flies on its own speed under its own gravity, spinning, through
// everything, and removes itself after 60 frames. It is in no table and no collision layer.

#include "engine/SpriteRenderer.h"
#include "world/ManagerBase.h"

#include <vector>

class DebrisManager : public ManagerBase {
public:
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites;
    float debrisMoveX = 0; // pixels per frame, sideways
    float rotation = 0;    // degrees per frame

    static constexpr int LIFETIME = 60;

    void Update() override;
};
