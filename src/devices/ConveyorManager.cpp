/*
 * Steps a belt's picture and slides its riders sideways; moveState picks the picture and dir the
 * push.
 */
#include "devices/ConveyorManager.h"

#include "physics/Common.h"
#include "player/SpritePicture.h"
#include "world/Util.h"

namespace {
constexpr int PHASE_FRAMES = 15;
constexpr int FIRST_LEFT_PICTURE = 3;
} // namespace

void ConveyorManager::SpriteAnimetion() {
    int first = -1;
    if (moveState == MOVE_STATE::RIGHT) {
        first = 0;
    } else if (moveState == MOVE_STATE::LEFT) {
        first = FIRST_LEFT_PICTURE;
    }
    // The picture changes only at counts 0, 15 and 30, to first + 0, + 1 and + 2. A belt moving
    // neither way keeps its last picture while the count runs on.
    if (first >= 0 && count % PHASE_FRAMES == 0) {
        ShowPicture(sprite, sprites, static_cast<std::size_t>(first + count / PHASE_FRAMES));
    }
    count = count == BELT_LOOP_FRAMES - 1 ? 0 : count + 1;
}

void ConveyorManager::ConveyorCalc() {
    std::vector<ManagerBase*> riders = Util::GetHitMBdirObjectList_ObjectPlayer(this, 2, -1);
    Util::SortListDir(riders, dir);
    // A belt never pushes a row: each rider with room slides, a blocked one stays.
    for (ManagerBase* rider : riders) {
        if (!Util::CheckHitMBdir_FixObjectPlayer(rider, dir, -1)) {
            Common::PushBaseObjectHorizon(this, rider, dir);
        }
    }
}
