#pragma once
// Map files of the headless tools: 12 lines of 20 integer cell codes separated by spaces or
// commas; '#' starts a comment, blank lines are ignored; exactly one player cell.

#include "scene/StageMap.h"

#include <string>

// Throws UsageError "FILE:LINE: what is wrong".
StageLayout ReadMapFile(const std::string& path);
