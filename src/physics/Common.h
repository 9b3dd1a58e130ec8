#pragma once
// Movement and pushing: the gravity step every loose object takes once per frame, removal of
// objects that leave the stage, and the resolution of pushes through chains of objects by weight
// with riders carried along. Reaches the stage through Common::gm.

#include "world/ManagerBase.h"

#include <vector>

class GameManager;

class Common {
public:
    static GameManager* gm;

    // Gravity step.
    static void MoveCalc(ManagerBase* mb);
    static void AddPowerCalc(ManagerBase* mb);
    static void CheckHitGround(ManagerBase* mb);
    static void OutFrameCalc(ManagerBase* mb, int listIndex);
    static void DestroyProcess(ManagerBase* mb, int listIndex);

    // Push resolution.
    static bool PushAction(ManagerBase* own, float pushDir);
    static void InitPushCheckFlag();
    static void InitPushObjectCalcFlag();
    static void InitConveyorPushBaseFlag();
    static bool CheckIsPushAndAddPushList(ManagerBase* own, ManagerBase* target, float pushDir,
                                          std::vector<ManagerBase*>& pushList);
    static void PushBaseObjectHorizon(ManagerBase* own, ManagerBase* target, float pushDir);
    static void PutOnObjectHorizon(ManagerBase* own, ManagerBase* target, float pushDir);
    static void PushBaseObjectVertical(ManagerBase* own, ManagerBase* target, float pushDir);
    static void PutOnObjectVertical(ManagerBase* own, ManagerBase* target);

private:
    static void MovePosition(ManagerBase* mb);
    static void DisplayOnGroundEffect(ManagerBase* mb);
    static void GetTotalWeight(ManagerBase* mb, float& totalWeight);
};
