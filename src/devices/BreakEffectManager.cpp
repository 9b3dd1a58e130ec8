#include "devices/BreakEffectManager.h"

#include "engine/Engine.h"
#include "player/SpritePicture.h"
#include "scene/GameManager.h"

void BreakEffectManager::Update() {
    if (GameManager::pause) {
        return;
    }
    switch (count) {
    case 0:
        ShowPicture(sprite, sprites, 0);
        break;
    case 2:
        ShowPicture(sprite, sprites, 1);
        break;
    case 4:
        ShowPicture(sprite, sprites, 2);
        break;
    case 6:
        HidePicture(sprite);
        engine::Engine::Get().world.Destroy(gameObject);
        break;
    default:
        break;
    }
    ++count;
}
