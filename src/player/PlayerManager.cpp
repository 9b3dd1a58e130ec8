#include "player/PlayerManager.h"

// Placeholder until the kind's behaviour is built.
void PlayerManager::PlayerCalc() {
}

void PlayerManager::PlayerMiss() {
}

