#include "devices/LeverFloorManager.h"

// Placeholder until the kind's behaviour is built.
void LeverFloorManager::LeverFloorCalc() {
}

