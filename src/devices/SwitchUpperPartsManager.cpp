#include "devices/SwitchUpperPartsManager.h"

// Placeholder until the kind's behaviour is built.
void SwitchUpperPartsManager::SwitchUpperPartsCalc() {
}

