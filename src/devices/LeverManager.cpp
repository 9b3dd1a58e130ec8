#include "devices/LeverManager.h"

// Placeholder until the kind's behaviour is built.
void LeverManager::SwitchLever() {
}

void LeverManager::LeverCalc() {
}

