#include "player/PunchHitEffectManager.h"

#include "engine/Engine.h"
#include "player/SpritePicture.h"
#include "scene/GameManager.h"

void PunchHitEffectManager::Update() {
    if (GameManager::pause) {
        return;
    }
    switch (count) {
    case 0:
        ShowPicture(sprite, sprites, 0);
        break;
    case 3:
        ShowPicture(sprite, sprites, 1);
        break;
    case 6:
        ShowPicture(sprite, sprites, 2);
        break;
    case 9:
        HidePicture(sprite);
        engine::Engine::Get().world.Destroy(gameObject);
        break;
    default:
        break;
    }
    ++count;
}
