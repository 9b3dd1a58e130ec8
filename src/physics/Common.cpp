/*
 * Holds the shared stage pointer, null until other code sets it.
 */
#include "physics/Common.h"

GameManager* Common::gm = nullptr;
