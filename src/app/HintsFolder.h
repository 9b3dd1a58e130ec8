#pragma once
// Where the game reads its hint pictures: the build folder's when this binary is the one in the
// build tree (so a fresh build shows the hints it just made), else the installed data folder.

#include <string>

std::string HintsFolder();
