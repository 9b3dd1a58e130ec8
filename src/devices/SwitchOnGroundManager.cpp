#include "devices/SwitchOnGroundManager.h"

// Placeholder until the kind's behaviour is built.
void SwitchOnGroundManager::SwitchOnGroundCalc() {
}

