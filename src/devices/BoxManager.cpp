#include "devices/BoxManager.h"

// Placeholder until the kind's behaviour is built.
void BoxManager::BreakBox() {
}

