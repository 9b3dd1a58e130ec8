#include "player/PunchBlastEffectManager.h"

#include "engine/Engine.h"
#include "player/SpritePicture.h"
#include "scene/GameManager.h"

void PunchBlastEffectManager::Update() {
    if (GameManager::pause) {
        return;
    }
    if (gm != nullptr && gm->playerManager != nullptr) {
        const PlayerManager* player = gm->playerManager;
        gameObject->transform.position = {player->X() + playerDir * 30, player->Y() - 5, 0};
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
        ShowPicture(sprite, sprites, 3);
        break;
    case 8:
        ShowPicture(sprite, sprites, 4);
        break;
    case 9:
        ShowPicture(sprite, sprites, 5);
        break;
    case 10:
        HidePicture(sprite);
        engine::Engine::Get().world.Destroy(gameObject);
        break;
    default:
        break;
    }
    ++count;
}
