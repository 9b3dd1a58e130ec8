/*
 * Draws the stage as text by stamping each object's footprint onto a character grid. AsciiPicture
 * walks the GameManager's lists and picks a letter per object, and Canvas turns world coordinates
 * into clamped cell ranges. A later stamp overwrites an earlier one, so the order of the calls
 * decides what shows where objects overlap. Nothing in the game is changed by it.
 */
#include "app/AsciiView.h"

#include "scene/GameManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int CELL_W = 4;
constexpr int CELL_H = 8;
constexpr int PLAY_W = GameManager::MAP_WIDTH;
constexpr int PLAY_H = GameManager::MAPCHIP_SIZE * GameManager::MAP_HEIGHT_CHIP_NUM; // all 12 rows
// 640 pixels at 4 a character give 160 columns, and 384 at 8 give 48 rows, the size the legend
// states.
constexpr int COLUMNS = PLAY_W / CELL_W;
constexpr int ROWS = PLAY_H / CELL_H;

class Canvas {
public:
    Canvas() : cells(static_cast<std::size_t>(ROWS), std::string(COLUMNS, '.')) {}

    // Marks every character cell that the pixel rectangle [left, right] x [top, bottom] touches;
    // top and bottom are pixel rows counted downward from the stage's top edge.
    void Mark(int left, int top, int right, int bottom, char ch) {
        if (right < left || bottom < top) {
            return;
        }
        // Clamping trims a rectangle that is partly outside. One wholly outside ends with its
        // first index past its last, so the loops draw nothing.
        const int c0 = std::max(0, FloorDiv(left, CELL_W));
        const int c1 = std::min(COLUMNS - 1, FloorDiv(right, CELL_W));
        const int r0 = std::max(0, FloorDiv(top, CELL_H));
        const int r1 = std::min(ROWS - 1, FloorDiv(bottom, CELL_H));
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = ch;
            }
        }
    }

    // The object's footprint, as the collision layers hold it.
    void Mark(const ManagerBase& mb, char ch) {
        // World y grows upward and rows count downward, hence the negation; the 1 taken off makes
        // the far edges inclusive. With x 16, y -16 and every extent 16, the pixels are 0 to 31
        // both ways: columns 0 to 7, rows 0 to 3.
        const float x = mb.X(), y = mb.Y();
        const int left = static_cast<int>(std::floor(x - mb.HITSPACE_LEFT));
        const int right = static_cast<int>(std::floor(x + mb.HITSPACE_RIGHT - 1));
        const int top = -static_cast<int>(std::ceil(y + mb.HITSPACE_UP));
        const int bottom = -static_cast<int>(std::ceil(y - mb.HITSPACE_DOWN + 1));
        Mark(left, top, right, bottom, ch);
    }

    std::string Text() const {
        std::string out;
        for (const auto& row : cells) {
            out += row;
            out += '\n';
        }
        return out;
    }

private:
    // Rounds down for negatives too: -1 by 4 gives -1 and -5 gives -2. Plain division would turn
    // -1 into 0 and draw an object just off the left edge in column 0. The divisor must be
    // positive.
    static int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
    std::vector<std::string> cells;
};

char BoxChar(const BoxManager& box) {
    switch (box.subType) {
    case SUB_TYPE::BOX_WOOD:
        return 'W';
    case SUB_TYPE::BOX_IRON:
        return 'I';
    case SUB_TYPE::BOX_HALF:
        return 'H';
    case SUB_TYPE::BOX_MAKE:
        return 'M';
    default:
        return 'X';
    }
}

// The letter is asked for per object, so it can follow the object's state. Every pointer in the
// list is dereferenced and must not be null.
template <class T, class F> void MarkAll(Canvas& canvas, const std::vector<T*>& list, F charOf) {
    for (const T* mb : list) {
        canvas.Mark(*mb, charOf(*mb));
    }
}

} // namespace

std::string AsciiLegend() {
    return "legend: . empty  # block  C cannon  = lift  F lever floor (solid)  f lever floor (open)\n"
           "        D device door  W wooden box  I iron box  H half box  M made box  J jump ramp\n"
           "        S switch on the ground  s upper-parts switch  > < conveyor  ^ needle trap\n"
           "        - floating floor  l lever  G goal door  @ player  * bullet\n"
           "        (one character per 4 x 8 pixels; 160 x 48 for the 640 x 384 stage)\n";
}

std::string AsciiPicture(const GameManager& gm) {
    Canvas canvas;
    // Scenery first, then terrain, then what moves, so the things that matter stay visible.
    if (gm.goalDoorManager != nullptr) {
        canvas.Mark(*gm.goalDoorManager, 'G');
    }
    MarkAll(canvas, gm.leverManagerList, [](const auto&) { return 'l'; });
    MarkAll(canvas, gm.switchUpperPartsManagerList, [](const auto&) { return 's'; });
    // A lever floor changes its letter with onFlag, so solid and open floors can be told apart.
    MarkAll(canvas, gm.leverFloorManagerList,
            [](const LeverFloorManager& f) { return f.onFlag ? 'F' : 'f'; });
    MarkAll(canvas, gm.floatFloorManagerList, [](const auto&) { return '-'; });
    MarkAll(canvas, gm.trapManagerList, [](const auto&) { return '^'; });
    MarkAll(canvas, gm.blockManagerList, [](const auto&) { return '#'; });
    MarkAll(canvas, gm.cannonManagerList, [](const auto&) { return 'C'; });
    MarkAll(canvas, gm.liftManagerList, [](const auto&) { return '='; });
    MarkAll(canvas, gm.deviceDoorManagerList, [](const auto&) { return 'D'; });
    MarkAll(canvas, gm.boxManagerList, BoxChar);
    MarkAll(canvas, gm.jumpRampManagerList, [](const auto&) { return 'J'; });
    MarkAll(canvas, gm.switchOnGroundManagerList, [](const auto&) { return 'S'; });
    MarkAll(canvas, gm.conveyorManagerList,
            [](const ConveyorManager& c) { return c.moveState == MOVE_STATE::LEFT ? '<' : '>'; });
    // The player comes after the scenery and terrain so that it stays visible; only bullets can
    // cover it.
    if (gm.playerManager != nullptr) {
        canvas.Mark(*gm.playerManager, '@');
    }
    MarkAll(canvas, gm.bulletManagerList, [](const auto&) { return '*'; });
    return canvas.Text();
}
