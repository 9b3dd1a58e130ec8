#pragma once
// The appearance of a made box: it follows the box through six pictures while the box is still
// invisible and heavier, then makes the box visible with the stage gravity, leaves a ripple and
// removes itself. Stands still while the game is paused.

#include "engine/Component.h"
#include "engine/SpriteRenderer.h"

#include <vector>

class BoxManager;
class GameManager;

class MakeBoxShowEffectManager : public engine::Behaviour {
public:
    GameManager* gm = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites;
    BoxManager* bm = nullptr;

    static constexpr int RIPPLE_SORTING_ORDER = 11;

    void Update() override;

private:
    // The box may fall out of the stage or break before the effect ends; its table slot tells.
    BoxManager* LiveBox() const;

    int count = 0;
};
