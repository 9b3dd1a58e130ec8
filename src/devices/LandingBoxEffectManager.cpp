#include "devices/LandingBoxEffectManager.h"

#include "content/Pictures.h"
#include "engine/Engine.h"
#include "player/SpritePicture.h"
#include "scene/GameManager.h"

void LandingBoxEffectManager::Awake() {
    // The generic template fills only a list named `sprites`; this one has its own name.
    spriteLandingEffect = content::PictureList("effect.landing");
}

void LandingBoxEffectManager::Update() {
    if (GameManager::pause) {
        return;
    }
    auto show = [this](std::size_t k) { ShowPicture(sprite, spriteLandingEffect, k); };
    switch (count) {
    case 0:
        show(0);
        break;
    case 1:
        show(1);
        break;
    case 3:
        show(2);
        break;
    case 5:
        show(3);
        break;
    case 7:
        show(4);
        break;
    case 9:
        show(5);
        break;
    case 11:
        show(6);
        break;
    case 13:
        show(7);
        break;
    case 15:
        HidePicture(sprite);
        engine::Engine::Get().world.Destroy(gameObject);
        break;
    default:
        break;
    }
    ++count;
}
