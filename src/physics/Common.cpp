#include "physics/Common.h"

GameManager* Common::gm = nullptr;

// Placeholders until the gravity step and pushing are built.
void Common::MoveCalc(ManagerBase*) {}
void Common::OutFrameCalc(ManagerBase*, int) {}
