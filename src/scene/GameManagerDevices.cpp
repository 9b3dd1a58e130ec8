#include "physics/Common.h"
#include "scene/GameManager.h"
#include "world/Util.h"

#include <vector>

// Lifts move in four groups by heading, the one furthest ahead first so that it makes room for
// those behind it; the moved-in-this-pass marks are cleared once per group.
void GameManager::LiftCalc() {
    if (liftNum == 0) {
        return;
    }
    std::vector<ManagerBase*> right;
    std::vector<ManagerBase*> left;
    std::vector<ManagerBase*> up;
    std::vector<ManagerBase*> down;
    for (LiftManager* lift : liftManagerList) {
        switch (lift->moveState) {
        case MOVE_STATE::RIGHT:
            right.push_back(lift);
            break;
        case MOVE_STATE::LEFT:
            left.push_back(lift);
            break;
        case MOVE_STATE::UP:
            up.push_back(lift);
            break;
        case MOVE_STATE::DOWN:
            down.push_back(lift);
            break;
        default:
            break;
        }
    }
    Util::SortListDir(right, 1);
    Util::SortListDir(left, -1);
    Util::SortListDir(up, 2);
    Util::SortListDir(down, 0);
    for (std::vector<ManagerBase*>* group : {&right, &left, &up, &down}) {
        Common::InitPushObjectCalcFlag();
        for (ManagerBase* lift : *group) {
            static_cast<LiftManager*>(lift)->LiftCalc();
        }
    }
}

namespace {

// Carrying sweeps over the conveyors of one belt direction. After each sweep only the conveyors
// that another conveyor carried stay for the next one, so a rider on a stack of n belts running
// the same way moves n pixels per frame.
void RunConveyorSweeps(std::vector<ManagerBase*>& conveyors, float dir) {
    while (!conveyors.empty()) {
        Util::SortListDir(conveyors, dir);
        Common::InitConveyorPushBaseFlag();
        Common::InitPushObjectCalcFlag();
        for (ManagerBase* conveyor : conveyors) {
            static_cast<ConveyorManager*>(conveyor)->ConveyorCalc();
        }
        for (std::size_t i = conveyors.size(); i-- > 0;) {
            if (!conveyors[i]->conveyorPushBaseFlag) {
                conveyors.erase(conveyors.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
}

} // namespace

void GameManager::ConveyorCalc() {
    if (conveyorNum == 0) {
        return;
    }
    for (ConveyorManager* conveyor : conveyorManagerList) {
        conveyor->SpriteAnimetion();
    }
    std::vector<ManagerBase*> right;
    std::vector<ManagerBase*> left;
    for (ConveyorManager* conveyor : conveyorManagerList) {
        if (conveyor->moveState == MOVE_STATE::RIGHT) {
            right.push_back(conveyor);
        } else if (conveyor->moveState == MOVE_STATE::LEFT) {
            left.push_back(conveyor);
        }
    }
    RunConveyorSweeps(right, 1);
    RunConveyorSweeps(left, -1);
}
