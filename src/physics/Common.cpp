#include "physics/Common.h"

GameManager* Common::gm = nullptr;

// Placeholders until the gravity step and pushing are built.
void Common::MoveCalc(ManagerBase*) {}
void Common::OutFrameCalc(ManagerBase*, int) {}
// Placeholders so the player links until pushing and removal are built.
bool Common::PushAction(ManagerBase*, float) { return false; }
void Common::DestroyProcess(ManagerBase*, int) {}
