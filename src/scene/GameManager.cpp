// The play scene's controller: its creation, its start and the frame update that drives every
// object of the stage in a fixed order.

#include "scene/GameManager.h"

#include "debug/DebugManager.h"
#include "physics/Common.h"
#include "world/Util.h"

int GameManager::stageNo = 1;
bool GameManager::pause = false;
int GameManager::retryCount = 0;

void GameManager::Awake() {
    Util::gm = this;
    Common::gm = this;
    if (DebugManager::debugMode) {
        DebugManager::gm = this;
    }
    DebugManager::Log("GameMainScene 開始");
}

void GameManager::Start() {
    InitDate();
    DrawMap();
    RequestAdInterstitial();
}

void GameManager::Update() {
    if (pause) {
        return;
    }
    PlayKeyBoard();
    CountButton();
    if (DebugManager::debugMode) {
        DebugManager::StopWatchStart();
    }
    if (playerManager != nullptr) {
        playerManager->PlayerCalc();
    }
    ObjectMoveCalc();
    LiftCalc();
    ConveyorCalc();
    // These walks go first to last: none of these kinds leaves its list during a stage.
    for (auto* lever : leverManagerList) {
        lever->LeverCalc();
    }
    for (auto* leverFloor : leverFloorManagerList) {
        leverFloor->LeverFloorCalc();
    }
    for (auto* jumpRamp : jumpRampManagerList) {
        jumpRamp->JumpRampCalc();
    }
    for (auto* switchOnGround : switchOnGroundManagerList) {
        switchOnGround->SwitchOnGroundCalc();
    }
    for (auto* switchUpperParts : switchUpperPartsManagerList) {
        switchUpperParts->SwitchUpperPartsCalc();
    }
    for (auto* deviceDoor : deviceDoorManagerList) {
        deviceDoor->DeviceDoorCalc();
    }
    // Cannons and bullets may remove themselves, so they are walked last to first.
    for (int i = static_cast<int>(cannonManagerList.size()) - 1; i >= 0; --i) {
        if (i < static_cast<int>(cannonManagerList.size())) {
            cannonManagerList[static_cast<std::size_t>(i)]->CannonCalc(i);
        }
    }
    for (int i = static_cast<int>(bulletManagerList.size()) - 1; i >= 0; --i) {
        if (i < static_cast<int>(bulletManagerList.size())) {
            bulletManagerList[static_cast<std::size_t>(i)]->BulletCalc(i);
        }
    }
    if (DebugManager::debugMode) {
        DebugManager::StopWatchStop();
    }
}

namespace {

// Last to first, so that an object falling out of the frame and leaving its list at index i does
// not disturb the entries still to be visited.
template <class T> void MoveCalcBackwards(std::vector<T*>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        if (i < static_cast<int>(list.size())) {
            list[static_cast<std::size_t>(i)]->MoveCalc(i);
        }
    }
}

} // namespace

void GameManager::ObjectMoveCalc() {
    MoveCalcBackwards(boxManagerList);
    MoveCalcBackwards(jumpRampManagerList);
    MoveCalcBackwards(switchOnGroundManagerList);
    MoveCalcBackwards(conveyorManagerList);
}

void GameManager::OnFocus(bool hasFocus) {
    if (hasFocus) {
        return;
    }
    // Only the flags: the counters, tints and pause are left as they are.
    pushLeft = false;
    pushRight = false;
    pushJump = false;
    pushPunch = false;
    pushMakeBox = false;
}
