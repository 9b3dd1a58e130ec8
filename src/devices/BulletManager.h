#pragma once
// A cannon bullet: flies at a fractional speed outside the collision layers, bursts on contact.

#include "engine/SpriteRenderer.h"
#include "world/ManagerBase.h"

#include <vector>

class BulletManager : public ManagerBase {
public:
    GameManager* gm = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites; // 0 flying, 1 to 3 bursting
    float speed = 0.5f;

    static constexpr int FLIGHT_FRAMES = 600;

    void BulletCalc(int listIndex);
    // Starts the burst at once.
    void DestroyBullet();

private:
    void MainCalc();
    void BreakCalc(int listIndex);
    void EndFlight();
};
