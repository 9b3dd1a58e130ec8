/*
 * Fills the night sky once in Awake and then adds shooting stars at random from Update, both only
 * from stage 14 on.
 */
#include "backdrop/BackGround2Manager.h"

#include "backdrop/BackdropTemplates.h"
#include "engine/Engine.h"
#include "scene/GameManager.h"

void BackGround2Manager::Awake() {
    if (GameManager::stageNo < 14) {
        return;
    }
    auto& random = engine::Engine::Get().random;
    const float r = random.Range(0.0f, 950.0f);
    using T = BackGroundCloudManager::TYPE;
    // One shift for both clouds keeps them 960 apart, half the loop they wrap over.
    backdrop::MakeCloud(cloudTemplate, 320 - r, 6, 2, T::CLOUD_BACK, speed);
    backdrop::MakeCloud(cloudTemplate, 1280 - r, 7, 2, T::CLOUD_BACK, speed);
    for (int i = 0; i < starNum; ++i) {
        const float x = random.Range(-100.0f, 750.0f);
        const float y = random.Range(-180.0f, -20.0f);
        backdrop::MakeStar(starTemplate, x, y);
    }
}

void BackGround2Manager::Update() {
    if (GameManager::pause || GameManager::stageNo < 14) {
        return;
    }
    auto& random = engine::Engine::Get().random;
    // A draw each unpaused frame gives a shooting star about once in sixty frames on average, at
    // uneven intervals.
    if (random.Range(0, 60) == 0) {
        const float x = random.Range(-100.0f, 750.0f);
        const float y = random.Range(-160.0f, -20.0f);
        backdrop::MakeShootingStar(shootingStarTemplate, x, y);
    }
}
