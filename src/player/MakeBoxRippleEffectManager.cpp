#include "player/MakeBoxRippleEffectManager.h"

#include "engine/Engine.h"
#include "player/SpritePicture.h"
#include "scene/GameManager.h"

void MakeBoxRippleEffectManager::Update() {
    if (GameManager::pause) {
        return;
    }
    switch (count) {
    case 2:
        ShowPicture(sprite, sprites, 1);
        break;
    case 4:
        ShowPicture(sprite, sprites, 2);
        break;
    case 6:
        ShowPicture(sprite, sprites, 3);
        break;
    case 8:
        ShowPicture(sprite, sprites, 4);
        break;
    case 10:
        ShowPicture(sprite, sprites, 5);
        break;
    case 12:
        HidePicture(sprite);
        engine::Engine::Get().world.Destroy(gameObject);
        break;
    default:
        break;
    }
    ++count;
}
