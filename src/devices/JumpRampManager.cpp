#include "devices/JumpRampManager.h"

// Placeholder until the kind's behaviour is built.
void JumpRampManager::JumpRampCalc() {
}

