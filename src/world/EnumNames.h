#pragma once
// The names of the record's enumeration members as the game calls them, for the headless sim's
// output and for failure messages. A value outside the enumeration gives "?".

#include "world/ManagerBase.h"

const char* ToString(TYPE value);
const char* ToString(SUB_TYPE value);
const char* ToString(STATE value);
const char* ToString(MOVE_STATE value);
const char* ToString(POSITION_TYPE value);
