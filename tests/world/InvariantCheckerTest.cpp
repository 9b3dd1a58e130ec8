// The checker passes a consistent stage and names the first thing wrong in a corrupted one.

#include "world/InvariantChecker.h"
#include "support/HandFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using handfixture::CellX;
using handfixture::CellY;
using handfixture::HandStage;

// One object of every kind, as a stage would hold them.
struct Everything {
    // Places the objects in cells of their own above a floor in row 11. The members are plain
    // pointers to what the stage created, kept for the objects that the tests alter, so the stage
    // has to outlive this struct.
    explicit Everything(HandStage& stage) {
        stage.AddBlockRow(11, 0, 19);
        box = stage.AddBox(CellX(2), CellY(10));
        stage.AddTrap(CellX(3), CellY(10));
        cannon = stage.AddCannon(CellX(4), CellY(10));
        stage.AddBullet(CellX(4), CellY(9) + 3.5f);
        stage.AddFloatFloor(CellX(5), CellY(8));
        stage.AddLift(CellX(6), CellY(6));
        stage.AddJumpRamp(CellX(7), CellY(10));
        stage.AddLever(CellX(8), CellY(10));
        leverFloor = stage.AddLeverFloor(CellX(9), CellY(7));
        stage.AddSwitchOnGround(CellX(10), CellY(10));
        stage.AddSwitchUpperParts(CellX(11), CellY(11));
        door = stage.AddDeviceDoor(CellX(12), CellY(10));
        stage.AddConveyor(CellX(13), CellY(10));
        stage.AddGoalDoor(CellX(15), CellY(10));
        player = stage.AddPlayer(CellX(16), CellY(10));
    }
    BoxManager* box;
    CannonManager* cannon;
    LeverFloorManager* leverFloor;
    DeviceDoorManager* door;
    PlayerManager* player;
};

TEST(InvariantChecker, AConsistentStagePasses) {
    HandStage stage;
    Everything e(stage);
    EXPECT_EQ(InvariantChecker::Check(*stage.gm), std::nullopt);

    // States in which marks are taken away or reshaped on purpose.
    Util::UpdateMapPassMB_Fix(e.leverFloor, -1); // a lever floor turned solid
    EXPECT_EQ(InvariantChecker::Check(*stage.gm), std::nullopt);
    Util::UpdateMapPassMBdirInnerClear_Fix(e.door, 0); // a door opening one row
    // The door's lower extent shrinks by the row just cleared, so footprint and marks agree again.
    e.door->HITSPACE_DOWN -= 1;
    EXPECT_EQ(InvariantChecker::Check(*stage.gm), std::nullopt);
    Util::UpdateMapPassMBclear_Fix(e.cannon);
    // A broken cannon is expected to have no marks, which is why it can then be moved freely. A
    // player who has missed is treated the same way below.
    e.cannon->state = STATE::CANNON_BREAK;
    e.cannon->SetPosition(e.cannon->X() + 10, e.cannon->Y() + 10);
    Util::UpdateMapPassMBclear_Player(e.player);
    e.player->state = STATE::PLAYER_MISS;
    EXPECT_EQ(InvariantChecker::Check(*stage.gm), std::nullopt);
    // A box removed the way the game removes it leaves nothing behind.
    Util::UpdateMapPassMBclear_Object(e.box);
    Common::DestroyProcess(e.box, 0);
    EXPECT_EQ(InvariantChecker::Check(*stage.gm), std::nullopt);
}

TEST(InvariantChecker, NamesTheFirstThingWrong) {
    struct Case {
        const char* what;
        std::function<void(HandStage&, Everything&)> corrupt;
        std::vector<std::string> mentions;
    };
    // The expected cells follow from x + 320 for the column and 270 - y for the row, so the box at
    // 80, -336 is centred on column 400, row 606. Its footprint begins 16 cells earlier, at column
    // 384, row 590. Moved up by one it should begin at row 589, which is still empty, and that is
    // the cell named.
    const std::vector<Case> cases = {
        {"a footprint cell cleared",
         [](HandStage&, Everything& e) {
             // Both corners are the same point, so a single cell at the centre of the box is
             // cleared.
             Util::UpdateMapPassRange_Object(e.box->X(), e.box->Y(), e.box->X(), e.box->Y(), 0);
         },
         {"ID 300 (BOX at 80, -336)", "mapPassObject column 400 row 606 holds 0, expected 300"}},
        {"marks left behind by a move",
         [](HandStage&, Everything& e) { e.box->SetPosition(e.box->X(), e.box->Y() + 1); },
         {"ID 300 (BOX at 80, -335)", "column 384 row 589 holds 0, expected 300"}},
        {"a mark of an unregistered ID",
         [](HandStage&, Everything&) { Util::UpdateMapPassRange_Object(300, -200, 300, -200, 345); },
         {"unregistered ID 345", "mapPassObject column 620 row 470"}},
        {"a registered ID in the wrong layer",
         [](HandStage&, Everything& e) { Util::UpdateMapPassRange_Fix(e.box->X(), 0, e.box->X(), 0, 300); },
         {"ID 300 (BOX", "wrong layer", "mapPassObject", "mapPassFix column 400 row 270"}},
        {"a mark beside the footprint",
         [](HandStage&, Everything& e) { Util::UpdateMapPassMBdir_Object(e.box, 2); },
         {"ID 300 (BOX", "outside its footprint", "mapPassObject column 384 row 589"}},
        {"a lever floor half solid",
         [](HandStage&, Everything& e) {
             // Fills only the quarter to the right of and below the centre. The top left cell,
             // column 608, row 494, stays 0 and is the first to be reported.
             Util::UpdateMapPassRange_Fix(e.leverFloor->X(), e.leverFloor->Y(), e.leverFloor->X() + 15,
                                          e.leverFloor->Y() - 15, e.leverFloor->ID);
         },
         {"ID 1100 (LEVER_FLOOR", "mapPassFix column 608 row 494 holds 0, expected 1100"}},
        {"a count out of step",
         [](HandStage& s, Everything&) { ++s.gm->boxNum; },
         {"boxManager: count is 2 but 1 slots are filled"}},
        {"a list missing its entry",
         [](HandStage& s, Everything&) { s.gm->conveyorManagerList.clear(); },
         {"conveyorManager slot 0", "ID 1500 (CONVEYOR", "in conveyorManagerList 0 times"}},
        {"a list entry twice",
         [](HandStage& s, Everything& e) { s.gm->boxManagerList.push_back(e.box); },
         {"boxManager slot 0", "in boxManagerList 2 times"}},
        {"a slot emptied without its list entry",
         [](HandStage& s, Everything&) {
             // The count is lowered along with the slot, so that the two agree and the leftover
             // list entry is the fault that gets named.
             s.gm->boxManager[0] = nullptr;
             s.gm->boxNum = 0;
         },
         {"boxManagerList holds 1 entries but 0 slots are filled"}},
        {"an index out of step",
         [](HandStage&, Everything& e) { e.box->index = 4; },
         {"boxManager slot 0", "its index is 4"}},
        {"an ID out of step",
         [](HandStage&, Everything& e) { e.door->ID = 1401; },
         {"deviceDoorManager slot 0", "its ID should be 1400"}},
        {"the player's marks gone while it plays",
         [](HandStage&, Everything& e) { Util::UpdateMapPassMBclear_Player(e.player); },
         {"ID 9999 (PLAYER", "mapPassPlayer", "expected 9999"}},
        {"the player's marks kept after a miss",
         [](HandStage&, Everything& e) { e.player->state = STATE::PLAYER_MISS; },
         {"ID 9999 (PLAYER", "outside its footprint", "mapPassPlayer"}},
        {"a mark far below the stage",
         [](HandStage&, Everything&) { Util::UpdateMapPassRange_Fix(100, -497, 100, -497, 5000); },
         {"unregistered ID 5000", "mapPassFix column 420 row 767"}},
    };
    for (const auto& c : cases) {
        // Each case gets its own stage, since a corruption left over from the case before could be
        // reported first.
        HandStage stage;
        Everything e(stage);
        c.corrupt(stage, e);
        const auto failure = InvariantChecker::Check(*stage.gm);
        // Has to be an ASSERT because the message is dereferenced below; a corruption that goes
        // unnoticed therefore ends the whole test.
        ASSERT_TRUE(failure.has_value()) << c.what;
        for (const auto& m : c.mentions) {
            // Only fragments have to appear, so the rest of the message may be reworded.
            EXPECT_NE(failure->find(m), std::string::npos)
                << c.what << ": \"" << *failure << "\" lacks \"" << m << "\"";
        }
    }
}

} // namespace
