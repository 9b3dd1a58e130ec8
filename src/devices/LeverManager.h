#pragma once
// A lever that a punch switches; it flips the stage-wide lever flag.

#include "engine/SpriteRenderer.h"
#include "world/ManagerBase.h"

#include <vector>

class LeverManager : public ManagerBase {
public:
    GameManager* gm = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites; // handle positions 0 (off) to 4 (on)
    int positionNum = 0;

private:
    int colorCount = 0; // frames left of the highlight

public:
    static constexpr int HIGHLIGHT_FRAMES = 10;

    void SwitchLever();
    void LeverCalc();
};
