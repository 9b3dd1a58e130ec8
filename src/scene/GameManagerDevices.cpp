#include "scene/GameManager.h"

// Placeholders until lifts and conveyors are built.
void GameManager::LiftCalc() {}
void GameManager::ConveyorCalc() {}
