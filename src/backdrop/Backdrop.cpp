/*
 * Puts together the sky, sea, clouds and stars of the play and title scenes. For play it makes
 * four still layers and leaves the moving parts to the two controllers, which make them in their
 * own Awake. For the title there is no controller, so the clouds and stars are made here directly.
 */
#include "backdrop/Backdrop.h"

#include "backdrop/BackGround1Manager.h"
#include "backdrop/BackGround2Manager.h"
#include "backdrop/BackdropTemplates.h"
#include "content/Pictures.h"
#include "engine/Engine.h"
#include "scene/GameManager.h"

namespace backdrop {

namespace {
engine::SceneObject* Layer(const char* name, const char* picture, int order) {
    auto& world = engine::Engine::Get().world;
    engine::SceneObject* obj = world.CreateObject(name);
    obj->transform.position = {320, -180, 0};
    auto* renderer = world.AddComponent<engine::SpriteRenderer>(obj);
    renderer->picture = content::FirstPicture(picture);
    renderer->sortingLayer = "Back";
    renderer->sortingOrder = order;
    return obj;
}
} // namespace

void BuildPlayBackdrop(GameManager& gm) {
    // The pictures must be loaded before Layer looks them up by name.
    content::LoadPictures();
    auto& world = engine::Engine::Get().world;
    gm.backGround1 = Layer("backGround1", "backdrop.daySky", ORDER_SKY);
    gm.backGround1Sea = Layer("backGround1Sea", "backdrop.daySea", ORDER_SEA);
    gm.backGround2 = Layer("backGround2", "backdrop.nightSky", ORDER_SKY);
    gm.backGround2Sea = Layer("backGround2Sea", "backdrop.nightSea", ORDER_SEA);
    // Both controllers are added whatever the stage; GameManager::stageNo must be right by the
    // time their Awake runs, as it decides there which one makes clouds.
    world.AddComponent<BackGround1Manager>(gm.backGround1);
    world.AddComponent<BackGround2Manager>(gm.backGround2);
}

void BuildTitleBackdrop(int titleVersion) {
    content::LoadPictures();
    auto& random = engine::Engine::Get().random;
    using T = BackGroundCloudManager::TYPE;
    const float r = random.Range(0.0f, 950.0f);
    if (titleVersion == 2) {
        // The shared shift keeps the two clouds 960 apart, as in the play scene.
        MakeCloud("cloud", 320 - r, 6, 2, T::CLOUD_BACK, -0.05f);
        MakeCloud("cloud", 1280 - r, 7, 2, T::CLOUD_BACK, -0.05f);
        for (int i = 0; i < 20; ++i) {
            const float x = random.Range(-100.0f, 750.0f);
            const float y = random.Range(-180.0f, -20.0f);
            MakeStar("star", x, y);
        }
        return;
    }
    MakeCloud("cloud", 320 - r, 4, 1, T::CLOUD_BACK, -0.02f);
    MakeCloud("cloud", 1280 - r, 5, 1, T::CLOUD_BACK, -0.02f);
}

} // namespace backdrop
