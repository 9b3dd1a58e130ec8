/*
 * Breaks a box: plays the sound, throws out a random fan of debris, clears the box from the
 * collision map and has it destroyed through its stage's list.
 */
#include "devices/BoxManager.h"

#include "audio/SoundManager.h"
#include "devices/DebrisManager.h"
#include "engine/Engine.h"
#include "physics/Common.h"
#include "player/SpritePicture.h"
#include "scene/GameManager.h"
#include "scene/Templates.h"
#include "world/Util.h"

#include <algorithm>

namespace {
constexpr int DEBRIS_SORTING_ORDER = 11; // in front of the character
constexpr float DEBRIS_GRAVITY = 0.5f;
constexpr float DEBRIS_SPREAD = 1.5f; // sideways speed between neighbouring pieces
} // namespace

void BoxManager::BreakBox() {
    if (SoundManager::sounds != nullptr) {
        SoundManager::PlayOneShot(SoundManager::sounds->breakBoxSE);
    }
    auto& random = engine::Engine::Get().random;
    const int n = random.Range(8, 15);
    // An odd count puts its extra piece on a random side: with n = 9, h is 5 or 4, so i runs from
    // -5 to 3 or from -4 to 4, nine pieces either way.
    const int h = random.Range(0, 2) == 0 ? n - n / 2 : n / 2;
    const float x = X();
    const float y = Y();
    for (int i = -h; i <= n - h - 1; ++i) {
        auto* debris =
            Templates::Instantiate<DebrisManager>("Debris", "debris", "Object", DEBRIS_SORTING_ORDER, x, y);
        debris->type = type;
        debris->gravity = DEBRIS_GRAVITY;
        debris->addPower = random.Range(5.0f, 15.0f);
        const float centre = DEBRIS_SPREAD * static_cast<float>(i);
        // Neighbouring ranges overlap by half: i = 2 gives 1.5 to 4.5 and i = 3 gives 3 to 6.
        debris->debrisMoveX = random.Range(centre - DEBRIS_SPREAD, centre + DEBRIS_SPREAD);
        debris->rotation =
            random.Range(0, 2) == 0 ? random.Range(-30.0f, -10.0f) : random.Range(10.0f, 30.0f);
        const int picture = random.Range(0, 5);
        ShowPicture(debris->sprite, debris->sprites, static_cast<std::size_t>(picture));
    }
    Util::UpdateMapPassMBclear_Object(this);
    GameManager* stage = gm != nullptr ? gm : Common::gm;
    if (stage == nullptr) {
        return;
    }
    const auto& list = stage->boxManagerList;
    // DestroyProcess needs the box's place in the list, which BreakBox is not given. A box that is
    // not listed is not destroyed here.
    const auto it = std::find(list.begin(), list.end(), this);
    if (it != list.end()) {
        Common::DestroyProcess(this, static_cast<int>(it - list.begin()));
    }
}
