#pragma once
// The built-in stage layouts: cell codes by [layout][row][column], 22 layouts of 12 rows by 20
// columns. The layout index is the stage number; layout 0 is a test floor with no goal door.

#include <array>

constexpr int STAGE_LAYOUT_NUM = 22;
constexpr int STAGE_ROW_NUM = 12;
constexpr int STAGE_COLUMN_NUM = 20;

using StageLayout = std::array<std::array<int, STAGE_COLUMN_NUM>, STAGE_ROW_NUM>;
using StageMapTable = std::array<StageLayout, STAGE_LAYOUT_NUM>;

extern const StageMapTable stageMap;
