#include "devices/BulletManager.h"

// Placeholder until the kind's behaviour is built.
void BulletManager::BulletCalc(int listIndex) {
    (void)listIndex;
}

