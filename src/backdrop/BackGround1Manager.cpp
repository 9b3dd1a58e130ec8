/*
 * Makes the day clouds in pairs when the stage is 13 or lower, then leaves their movement to
 * BackGroundCloudManager.
 */
#include "backdrop/BackGround1Manager.h"

#include "backdrop/BackdropTemplates.h"
#include "engine/Engine.h"
#include "scene/GameManager.h"

void BackGround1Manager::Awake() {
    if (GameManager::stageNo > 13) {
        return;
    }
    auto& random = engine::Engine::Get().random;
    const float r1 = random.Range(0.0f, 950.0f);
    const float r2 = random.Range(0.0f, 950.0f);
    const float r3 = random.Range(0.0f, 950.0f);
    using T = BackGroundCloudManager::TYPE;
    // Both clouds of a layer share one shift and so stay 960 apart, half the 1920 loop: r1 = 100
    // gives 220 and 1180. A shift of 950 gives -630, still right of the wrap at -640.
    backdrop::MakeCloud(cloudTemplate, 320 - r1, 0, 3, T::CLOUD_FRONT, speedFront);
    backdrop::MakeCloud(cloudTemplate, 1280 - r1, 1, 3, T::CLOUD_FRONT, speedFront);
    backdrop::MakeCloud(cloudTemplate, 320 - r2, 2, 2, T::CLOUD_MIDDLE, speedMiddle);
    backdrop::MakeCloud(cloudTemplate, 1280 - r2, 3, 2, T::CLOUD_MIDDLE, speedMiddle);
    backdrop::MakeCloud(cloudTemplate, 320 - r3, 4, 1, T::CLOUD_BACK, speedBack);
    backdrop::MakeCloud(cloudTemplate, 1280 - r3, 5, 1, T::CLOUD_BACK, speedBack);
}
