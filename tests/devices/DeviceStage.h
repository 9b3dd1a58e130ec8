#pragma once
// A tiny stage for device scenarios: an inline map in the real play scene, stepped one frame at
// a time with the invariant checker run after every frame, and a way to set an object down at
// an exact pixel (the map only places things at cell centres).

#include "support/HandFixture.h"
#include "support/StageFixture.h"
#include "world/InvariantChecker.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace devicetest {

using handfixture::CellX;
using handfixture::CellY;

// Layout cell codes used here.
constexpr int BLOCK = 1;
constexpr int BOX = 300;
constexpr int CANNON_FLOOR = 600;
constexpr int CANNON_LEFT_WALL = 603;
constexpr int FLOAT_FLOOR = 700;
constexpr int LIFT_RIGHT = 800;
constexpr int LIFT_UP = 803;
constexpr int LIFT_DOUBLE_DOWN = 813; // limits up 0, down 56
constexpr int JUMP_RAMP = 900;
constexpr int LEVER = 1000;
constexpr int LEVER_FLOOR = 1100;
constexpr int SWITCH_ON_GROUND = 1200;
constexpr int SWITCH_UPPER_PARTS = 1300;
constexpr int DEVICE_DOOR = 1400;
constexpr int CONVEYOR_RIGHT = 1500;
constexpr int CONVEYOR_LEFT = 1501;
constexpr int PLAYER = 9999;

// An empty layout with a floor of blocks along `floorRow` and the player at (row, column).
inline StageLayout FloorWithPlayer(int floorRow, int playerRow, int playerColumn) {
    StageLayout layout = test::EmptyLayout();
    test::Fill(layout, floorRow, 0, 19, BLOCK);
    test::Put(layout, playerRow, playerColumn, PLAYER);
    return layout;
}

class DeviceStage {
public:
    explicit DeviceStage(const StageLayout& layout) : fixture(layout) {}

    GameManager& gm() const { return fixture.gm(); }
    int frame() const { return fixture.frame(); }
    void Hold(const std::string& keys) { fixture.Hold(keys); }

    // One frame of the play scene, then the invariants.
    void Frame() {
        fixture.Step();
        const std::optional<std::string> fault = InvariantChecker::Check(gm());
        ASSERT_FALSE(fault.has_value()) << "frame " << frame() << ": " << *fault;
    }
    void Frames(int n) {
        for (int i = 0; i < n && !::testing::Test::HasFatalFailure(); ++i) {
            Frame();
        }
    }

    // Moves mb's marks with it (in its type's layer), as if it had always stood there.
    static void MoveTo(ManagerBase* mb, float x, float y) {
        const float oldX = mb->X();
        const float oldY = mb->Y();
        mb->SetPosition(x, y);
        Util::UpdateMapPass(mb, oldX, oldY);
    }

private:
    test::StageFixture fixture;
};

} // namespace devicetest
