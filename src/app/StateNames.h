#pragma once
// The names of the record's enumerations as the headless tools print them.

#include "world/ManagerBase.h"

const char* NameOf(TYPE value);
const char* NameOf(SUB_TYPE value);
const char* NameOf(STATE value);
const char* NameOf(MOVE_STATE value);
const char* NameOf(POSITION_TYPE value);
