#include "devices/CannonManager.h"

// Placeholder until the kind's behaviour is built.
void CannonManager::CannonCalc(int listIndex) {
    (void)listIndex;
}

void CannonManager::BreakCannon(bool turn) {
    (void)turn;
}

