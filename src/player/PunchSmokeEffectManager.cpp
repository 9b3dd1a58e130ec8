#include "player/PunchSmokeEffectManager.h"

#include "engine/Engine.h"
#include "player/SpritePicture.h"
#include "scene/GameManager.h"

void PunchSmokeEffectManager::Update() {
    if (GameManager::pause) {
        return;
    }
    if (gm != nullptr && gm->playerManager != nullptr) {
        const PlayerManager* player = gm->playerManager;
        gameObject->transform.position = {player->X() + playerDir * -20, player->Y() - 8, 0};
    }
    switch (count) {
    case 0:
        ShowPicture(sprite, sprites, 0);
        break;
    case 1:
        ShowPicture(sprite, sprites, 1);
        break;
    case 3:
        ShowPicture(sprite, sprites, 2);
        break;
    case 5:
        ShowPicture(sprite, sprites, 3);
        break;
    case 7:
        ShowPicture(sprite, sprites, 4);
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
