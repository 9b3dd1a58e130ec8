#include "physics/Common.h"

// Placeholder so the player links until pushing is built.
bool Common::PushAction(ManagerBase*, float) { return false; }
