/*
 * Drops wooden boxes at random places for as long as the table has room. Start finds the
 * GameManager, Update keeps the rhythm and tests the spot, and DropBox registers the box as the
 * stage's own boxes are, so both share the same slots and IDs.
 */
#include "scene/AllStageClearManager.h"

#include "engine/Engine.h"
#include "scene/GameManager.h"
#include "scene/Templates.h"
#include "world/Util.h"

void AllStageClearManager::Start() {
    if (engine::SceneObject* obj = engine::Engine::Get().world.Find("GameManager")) {
        gm = obj->GetComponent<GameManager>();
    }
}

void AllStageClearManager::Update() {
    if (GameManager::pause || gm == nullptr) {
        return;
    }
    // count starts at 1, so the first box comes at 60. With a full table the turn is skipped and
    // the count moves on.
    if (count % RAIN_INTERVAL == 0 && gm->boxNum < GameManager::BOX_MAX) {
        const int x = engine::Engine::Get().random.Range(RAIN_X_MIN, RAIN_X_MAX + 1);
        // The range is that of a 32 by 32 box centred on x and height 64: rows 49 to 80. A retry
        // draws a new x.
        const float xf = static_cast<float>(x);
        // A box still resting near the top: try again next frame, the count waits.
        if (Util::CheckHitRange_FixObjectPlayer(xf - 16, 80, xf + 15, 49, -1)) {
            return;
        }
        DropBox(xf);
    }
    count += 1;
}

void AllStageClearManager::DropBox(float x) {
    int slot = 0;
    while (slot < GameManager::BOX_MAX && gm->boxManager[static_cast<std::size_t>(slot)] != nullptr) {
        ++slot;
    }
    if (slot == GameManager::BOX_MAX) {
        return;
    }
    // Set up as the stage builder sets up a wooden box.
    auto* mb = Templates::Instantiate<BoxManager>("Box", "box", "Object", 2, x, RAIN_Y);
    mb->gm = gm;
    mb->gravity = gm->gravity;
    mb->type = ManagerBase::TYPE::BOX;
    mb->subType = ManagerBase::SUB_TYPE::BOX_WOOD;
    mb->canBreak = true;
    if (mb->sprite != nullptr && !mb->sprites.empty()) {
        mb->sprite->picture = mb->sprites[0];
    }
    mb->HITSPACE_UP = 16;
    mb->HITSPACE_DOWN = 16;
    mb->HITSPACE_LEFT = 16;
    mb->HITSPACE_RIGHT = 16;
    mb->ID = GameManager::BOX_ID_BASE + slot;
    mb->index = slot;
    gm->boxManager[static_cast<std::size_t>(slot)] = mb;
    gm->boxManagerList.push_back(mb);
    Util::UpdateMapPassMB_Object(mb, -1);
    gm->boxNum += 1;
}
