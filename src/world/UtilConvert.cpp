// World coordinates to layer cells, and the rectangles derived from an object.

#include "scene/GameManager.h"
#include "world/Util.h"

#include <cmath>

namespace {

constexpr int COLUMN_OF_X0 = 320; // layer column of world x = 0
constexpr int ROW_OF_Y0 = 270;    // layer row of world y = 0

// floor/ceil to int without the undefined cast of a huge or NaN float: anything beyond a
// million pixels lies far outside the layers either way.
int ToCell(float v) {
    constexpr float LIMIT = 1.0e6f;
    // Written as a negation so that NaN, for which the comparison is false, also ends here and
    // becomes -1000000.
    if (!(v > -LIMIT)) {
        return -static_cast<int>(LIMIT);
    }
    if (!(v < LIMIT)) {
        return static_cast<int>(LIMIT);
    }
    return static_cast<int>(v);
}

// Rounding goes down, not toward zero: x = -0.5 gives -1 and column 319, where a plain cast would
// give 320.
int ColumnOf(float x) {
    return ToCell(std::floor(x)) + COLUMN_OF_X0;
}
// Rows count downward while y grows upward, hence the subtraction: y = 0.5 rounds up to 1 and
// lands in row 269.
int RowOf(float y) {
    return ROW_OF_Y0 - ToCell(std::ceil(y));
}

} // namespace

// Leaves its result in the shared ulx, uly, drx and dry, so the next call overwrites it; on false
// they hold unclamped values.
bool Util::AdjustParameterRange(float ulxf, float ulyf, float drxf, float dryf) {
    ulx = ColumnOf(ulxf);
    uly = RowOf(ulyf);
    drx = ColumnOf(drxf);
    dry = RowOf(dryf);
    if (drx < 0 || dry < 0 || ulx >= GameManager::MAP_HIT_WIDTH || uly >= GameManager::MAP_HIT_HEIGHT) {
        return false;
    }
    if (ulx < 0) {
        ulx = 0;
    }
    if (uly < 0) {
        uly = 0;
    }
    if (drx > GameManager::MAP_HIT_WIDTH - 1) {
        drx = GameManager::MAP_HIT_WIDTH - 1;
    }
    if (dry > GameManager::MAP_HIT_HEIGHT - 1) {
        dry = GameManager::MAP_HIT_HEIGHT - 1;
    }
    return true;
}

bool Util::AdjustParameterPoint(float pxf, float pyf) {
    px = ColumnOf(pxf);
    py = RowOf(pyf);
    return px >= 0 && px < GameManager::MAP_HIT_WIDTH && py >= 0 && py < GameManager::MAP_HIT_HEIGHT;
}

Util::RectF Util::SetParameterMB(ManagerBase* mb) {
    return SetParameterMBat(mb, mb->X(), mb->Y());
}

// Right and bottom are pulled in by one so that both ends are inclusive cells: with extents of 20
// at x = 0, -20 to 19 covers 40 columns.
Util::RectF Util::SetParameterMBat(ManagerBase* mb, float x, float y) {
    return {x - mb->HITSPACE_LEFT, y + mb->HITSPACE_UP, x + mb->HITSPACE_RIGHT - 1,
            y - mb->HITSPACE_DOWN + 1};
}

// The strip lies one pixel outside the object: -1 is left, 1 right, 0 below, 2 above. With extents
// of 20 at x = 0, the right strip is x = 20.
Util::RectF Util::SetDirParameter(ManagerBase* mb, float dir) {
    const float x = mb->X();
    const float y = mb->Y();
    const float u = mb->HITSPACE_UP;
    const float d = mb->HITSPACE_DOWN;
    const float l = mb->HITSPACE_LEFT;
    const float r = mb->HITSPACE_RIGHT;
    if (dir == -1) {
        return {x - l - 1, y + u, x - l - 1, y - d + 1};
    }
    if (dir == 1) {
        return {x + r, y + u, x + r, y - d + 1};
    }
    if (dir == 0) {
        return {x - l, y - d, x + r - 1, y - d};
    }
    if (dir == 2) {
        return {x - l, y + u + 1, x + r - 1, y + u + 1};
    }
    // Not a direction code: an inverted rectangle, which covers no cell.
    return {1, -1, 0, 0};
}

// Takes the same codes, but the strip is the object's own outermost row or column.
Util::RectF Util::SetDirParameterInner(ManagerBase* mb, float dir) {
    const float x = mb->X();
    const float y = mb->Y();
    const float u = mb->HITSPACE_UP;
    const float d = mb->HITSPACE_DOWN;
    const float l = mb->HITSPACE_LEFT;
    const float r = mb->HITSPACE_RIGHT;
    if (dir == -1) {
        return {x - l, y + u, x - l, y - d + 1};
    }
    if (dir == 1) {
        return {x + r - 1, y + u, x + r - 1, y - d + 1};
    }
    if (dir == 0) {
        return {x - l, y - d + 1, x + r - 1, y - d + 1};
    }
    if (dir == 2) {
        return {x - l, y + u, x + r - 1, y + u};
    }
    return {1, -1, 0, 0};
}

// Without the one-pixel correction, touching neighbours have the same edge value, which the strict
// range test counts as no overlap.
Util::RectF Util::SetParameterMBforCol(ManagerBase* mb) {
    const float x = mb->X();
    const float y = mb->Y();
    return {x - mb->HITSPACE_LEFT, y + mb->HITSPACE_UP, x + mb->HITSPACE_RIGHT, y - mb->HITSPACE_DOWN};
}
