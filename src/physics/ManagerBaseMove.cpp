/*
 * Moves the object first, so the out-of-stage check sees its new height.
 */
#include "physics/Common.h"
#include "world/ManagerBase.h"

void ManagerBase::MoveCalc(int listIndex) {
    Common::MoveCalc(this);
    Common::OutFrameCalc(this, listIndex);
}
