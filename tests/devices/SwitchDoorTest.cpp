// Switches and device doors: the door flag is the or of every switch of both kinds; doors open
// and close two pixels per frame and never push.

#include "DeviceStage.h"
#include "devices/LandingBoxEffectManager.h"
#include "support/RecordingAudio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace devicetest;

// Sets a box (built in the cell above) down on the base of a switch on the ground: landed, and
// standing in the button's rows.
void SetOnSwitch(BoxManager* box, const SwitchOnGroundManager* button) {
    DeviceStage::MoveTo(box, button->X(), button->Y() + 9);
}

std::vector<engine::SceneObject*> Dust() {
    std::vector<engine::SceneObject*> found;
    for (const auto& obj : engine::Engine::Get().world.Objects()) {
        if (obj->GetComponent<LandingBoxEffectManager>() != nullptr) {
            found.push_back(obj.get());
        }
    }
    return found;
}

// Floor on row 10, the player on (9, 8), doors on (9, 12) and (7, 14).
StageLayout DoorMap() {
    StageLayout map = FloorWithPlayer(10, 9, 8);
    test::Put(map, 9, 12, DEVICE_DOOR);
    test::Put(map, 7, 14, DEVICE_DOOR);
    return map;
}

// A landed box presses one pixel per frame; the sixth press turns the switch on and every door
// starts opening in that frame. After the box is gone the button rises, and the doors start
// closing in the frame after it first rises above 0; shut, each door raises two puffs of dust.
TEST(SwitchOnGround, LandedBoxOpensEveryDoorInItsSixthFrameAndReleaseClosesThem) {
    StageLayout map = DoorMap();
    test::Put(map, 9, 3, SWITCH_ON_GROUND);
    test::Put(map, 8, 3, BOX);
    DeviceStage s(map);
    testsupport::RecordingAudio audio;
    GameManager& gm = s.gm();
    SwitchOnGroundManager* button = gm.switchOnGroundManagerList.at(0);
    BoxManager* box = gm.boxManagerList.at(0);
    DeviceDoorManager* door = gm.deviceDoorManagerList.at(1);
    DeviceDoorManager* otherDoor = gm.deviceDoorManagerList.at(0);
    SetOnSwitch(box, button);
    for (int k = 1; k <= 5 && !HasFatalFailure(); ++k) {
        s.Frame();
        ASSERT_EQ(button->buttonSpace, 6 - k);
        ASSERT_FALSE(gm.openDoorButtonFlag);
        ASSERT_EQ(door->HITSPACE_DOWN, 16);
    }
    s.Frame();
    EXPECT_EQ(button->buttonSpace, 0);
    EXPECT_TRUE(button->buttonOn);
    EXPECT_TRUE(gm.openDoorButtonFlag);
    EXPECT_EQ(door->HITSPACE_DOWN, 14);
    EXPECT_EQ(otherDoor->HITSPACE_DOWN, 14);
    EXPECT_EQ(audio.Count(audio.sounds->buttonSE), 1);

    s.Frames(15); // 16 frames from closed to open
    EXPECT_EQ(door->HITSPACE_DOWN, -16);
    EXPECT_EQ(handfixture::MarksOf(gm.mapPassFix, door->ID).count, 0);

    box->BreakBox();
    s.Frame();
    EXPECT_EQ(button->buttonSpace, 1);
    EXPECT_TRUE(gm.openDoorButtonFlag);
    s.Frame();
    EXPECT_EQ(button->buttonSpace, 2);
    EXPECT_FALSE(button->buttonOn);
    EXPECT_FALSE(gm.openDoorButtonFlag);
    EXPECT_EQ(audio.Count(audio.sounds->buttonSE), 2);
    EXPECT_EQ(door->HITSPACE_DOWN, -14);
    s.Frames(14);
    EXPECT_EQ(door->HITSPACE_DOWN, 14);
    EXPECT_TRUE(Dust().empty());
    s.Frame();
    EXPECT_EQ(door->HITSPACE_DOWN, 16);
    EXPECT_EQ(otherDoor->HITSPACE_DOWN, 16);
    EXPECT_EQ(handfixture::MarksOf(gm.mapPassFix, door->ID), handfixture::FootprintOf(door));
    // One cell to either side of each door, the left one mirrored.
    std::vector<std::string> puffs;
    for (engine::SceneObject* puff : Dust()) {
        puffs.push_back(std::to_string(static_cast<int>(puff->transform.position.x)) + "," +
                        std::to_string(static_cast<int>(puff->transform.position.y)) + "," +
                        std::to_string(static_cast<int>(puff->transform.scale.x)));
    }
    EXPECT_EQ(puffs, (std::vector<std::string>{"432,-240,-1", "496,-240,1", "368,-304,-1", "432,-304,1"}));
    s.Frames(4);
    EXPECT_EQ(button->buttonSpace, 6);
}

// A thing falling into the button presses it by its falling speed in whole pixels.
TEST(SwitchOnGround, FallingBoxPressesByItsSpeed) {
    StageLayout map = FloorWithPlayer(10, 9, 8);
    test::Put(map, 9, 3, SWITCH_ON_GROUND);
    test::Put(map, 8, 3, BOX);
    DeviceStage s(map);
    SwitchOnGroundManager* button = s.gm().switchOnGroundManagerList.at(0);
    BoxManager* box = s.gm().boxManagerList.at(0);
    while (button->buttonSpace == 6 && s.frame() < 100 && !HasFatalFailure()) {
        s.Frame();
    }
    ASSERT_LT(s.frame(), 100);
    ASSERT_FALSE(box->onGround);
    const int speed = static_cast<int>(std::fabs(box->addPower));
    EXPECT_GT(speed, 1);
    EXPECT_EQ(button->buttonSpace, std::max(0, 6 - speed));
}

enum class Kind { GROUND, UPPER };

struct TwoSwitchCase {
    const char* name;
    Kind first;
    Kind second;
};

class TwoSwitches : public ::testing::TestWithParam<TwoSwitchCase> {};

// With two switches pressed, releasing one keeps the doors open, whatever kind the other is;
// releasing both closes them.
TEST_P(TwoSwitches, OneReleaseKeepsTheDoorsOpen) {
    StageLayout map = DoorMap();
    const std::vector<Kind> kinds = {GetParam().first, GetParam().second};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const int column = 2 + 3 * static_cast<int>(i);
        test::Put(map, 9, column, kinds[i] == Kind::GROUND ? SWITCH_ON_GROUND : SWITCH_UPPER_PARTS);
        test::Put(map, 8, column, BOX);
    }
    DeviceStage s(map);
    testsupport::RecordingAudio audio;
    GameManager& gm = s.gm();
    std::vector<BoxManager*> boxes = gm.boxManagerList;
    std::size_t grounds = 0;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i] == Kind::GROUND) {
            SetOnSwitch(boxes[i], gm.switchOnGroundManagerList.at(grounds++));
        } else {
            // Standing on the floor, the box is inside the upper part's button.
            DeviceStage::MoveTo(boxes[i], boxes[i]->X(), CellY(9));
        }
    }
    DeviceDoorManager* door = gm.deviceDoorManagerList.at(1);
    s.Frames(25);
    ASSERT_TRUE(gm.openDoorButtonFlag);
    ASSERT_EQ(door->HITSPACE_DOWN, -16);
    boxes[0]->BreakBox();
    s.Frames(20);
    EXPECT_TRUE(gm.openDoorButtonFlag);
    EXPECT_EQ(door->HITSPACE_DOWN, -16);
    boxes[1]->BreakBox();
    s.Frames(20);
    EXPECT_FALSE(gm.openDoorButtonFlag);
    EXPECT_EQ(door->HITSPACE_DOWN, 16);
    EXPECT_EQ(audio.Count(audio.sounds->buttonSE), 4);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TwoSwitches,
                         ::testing::Values(TwoSwitchCase{"GroundGround", Kind::GROUND, Kind::GROUND},
                                           TwoSwitchCase{"GroundUpper", Kind::GROUND, Kind::UPPER},
                                           TwoSwitchCase{"UpperGround", Kind::UPPER, Kind::GROUND}),
                         [](const auto& info) { return std::string(info.param.name); });

// The upper part sinks a pixel per frame under a box, shows nothing while fully sunk, and
// reappears as it rises.
TEST(SwitchUpperParts, SinksUnderABoxAndHidesWhileFullySunk) {
    StageLayout map = FloorWithPlayer(10, 9, 8);
    test::Put(map, 9, 3, SWITCH_UPPER_PARTS);
    test::Put(map, 8, 3, BOX);
    DeviceStage s(map);
    SwitchUpperPartsManager* button = s.gm().switchUpperPartsManagerList.at(0);
    button->sprites = {10, 11, 12, 13, 14};
    BoxManager* box = s.gm().boxManagerList.at(0);
    DeviceStage::MoveTo(box, box->X(), CellY(9));
    for (int k = 1; k <= 5 && !HasFatalFailure(); ++k) {
        s.Frame();
        ASSERT_EQ(button->HITSPACE_UP, -11 - k);
    }
    EXPECT_TRUE(button->buttonOn);
    EXPECT_EQ(button->sprite->picture, engine::NO_PICTURE);
    box->BreakBox();
    s.Frame();
    EXPECT_EQ(button->HITSPACE_UP, -15);
    EXPECT_EQ(button->sprite->picture, 14);
    EXPECT_TRUE(button->buttonOn);
    s.Frame();
    EXPECT_EQ(button->HITSPACE_UP, -14);
    EXPECT_FALSE(button->buttonOn);
    s.Frames(3);
    EXPECT_EQ(button->HITSPACE_UP, -11);
    EXPECT_EQ(button->sprite->picture, 10);
}

// A closing door stops above the player and finishes after the player has gone.
TEST(DeviceDoor, WaitsAboveThePlayer) {
    StageLayout map = DoorMap();
    test::Put(map, 9, 3, SWITCH_ON_GROUND);
    test::Put(map, 8, 3, BOX);
    DeviceStage s(map);
    GameManager& gm = s.gm();
    BoxManager* box = gm.boxManagerList.at(0);
    DeviceDoorManager* door = gm.deviceDoorManagerList.at(1);
    SetOnSwitch(box, gm.switchOnGroundManagerList.at(0));
    s.Frames(22);
    ASSERT_EQ(door->HITSPACE_DOWN, -16);
    DeviceStage::MoveTo(gm.playerManager, door->X(), CellY(9));
    box->BreakBox();
    s.Frames(30);
    // The door's top row is 16 above its centre, the player's top 11 above its own: 5 rows.
    EXPECT_EQ(door->HITSPACE_UP + door->HITSPACE_DOWN, 5);
    DeviceStage::MoveTo(gm.playerManager, CellX(8), CellY(9));
    s.Frames(13);
    EXPECT_EQ(door->HITSPACE_DOWN, 15);
    s.Frame();
    EXPECT_EQ(door->HITSPACE_DOWN, 16);
    EXPECT_EQ(Dust().size(), 2u);
}

} // namespace
