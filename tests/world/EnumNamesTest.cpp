// Names by the numbers the stored values carry, ends of every enumeration included.

#include "world/EnumNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The members are reached by casting numbers, not by name, so inserting or reordering one fails
// here even though the code still compiles. NONE closes each of the five enumerations: a member
// added to TYPE before it would move it away from 16. The "?" cases include the number directly
// after NONE, such as 17 for TYPE and 6 for MOVE_STATE, as well as a negative one.
TEST(EnumNames, ValuesNameTheirMembers) {
    struct {
        // Held as std::string so that the comparison below is by text and not by pointer.
        std::string got, want;
    } const cases[] = {
        {ToString(static_cast<TYPE>(0)), "BLOCK"},
        {ToString(static_cast<TYPE>(3)), "SHOT"},
        {ToString(static_cast<TYPE>(4)), "ENEMY_ATTACK"},
        {ToString(static_cast<TYPE>(12)), "SWITCH_UPPER_PARTS"},
        {ToString(static_cast<TYPE>(15)), "PLAYER"},
        {ToString(static_cast<TYPE>(16)), "NONE"},
        {ToString(static_cast<SUB_TYPE>(0)), "BLOCK_BRICK"},
        {ToString(static_cast<SUB_TYPE>(15)), "BLOCK_BRICK_BOTTOM_LEFT_HALF_SHORT"},
        {ToString(static_cast<SUB_TYPE>(16)), "BLOCK_DEVICE_DOOR_BASE"},
        {ToString(static_cast<SUB_TYPE>(21)), "BOX_MAKE"},
        {ToString(static_cast<SUB_TYPE>(25)), "ENEMY_ATTACK_BULLET"},
        {ToString(static_cast<SUB_TYPE>(37)), "FLOAT_FLOOR_RIGHT_BOTTOM"},
        {ToString(static_cast<SUB_TYPE>(40)), "LIFT_TRIPLE"},
        {ToString(static_cast<SUB_TYPE>(41)), "NONE"},
        {ToString(static_cast<STATE>(0)), "STAND"},
        {ToString(static_cast<STATE>(7)), "PLAYER_PUSH_MIDDLE"},
        {ToString(static_cast<STATE>(12)), "PLAYER_CLEAR"},
        {ToString(static_cast<STATE>(16)), "LEVER_OFF"},
        {ToString(static_cast<STATE>(17)), "NONE"},
        {ToString(static_cast<MOVE_STATE>(0)), "STOP"},
        {ToString(static_cast<MOVE_STATE>(4)), "RIGHT"},
        {ToString(static_cast<MOVE_STATE>(5)), "NONE"},
        {ToString(static_cast<POSITION_TYPE>(0)), "TOP"},
        {ToString(static_cast<POSITION_TYPE>(4)), "MIDDLE_BOTTOM"},
        {ToString(static_cast<POSITION_TYPE>(5)), "NONE"},
        // Values outside an enumeration name nothing.
        {ToString(static_cast<TYPE>(17)), "?"},
        {ToString(static_cast<SUB_TYPE>(-1)), "?"},
        {ToString(static_cast<STATE>(18)), "?"},
        {ToString(static_cast<MOVE_STATE>(6)), "?"},
        {ToString(static_cast<POSITION_TYPE>(100)), "?"},
    };
    for (const auto& c : cases) {
        // Does not stop at a mismatch, so one run lists every wrong name after a shift in
        // numbering.
        EXPECT_EQ(c.got, c.want);
    }
}

} // namespace
