/*
 * Gives Util's statics their storage; gm is null until assigned.
 */
#include "world/Util.h"

GameManager* Util::gm = nullptr;
int Util::ulx = 0;
int Util::uly = 0;
int Util::drx = 0;
int Util::dry = 0;
int Util::px = 0;
int Util::py = 0;
