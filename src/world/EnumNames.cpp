// Names in declaration order, so a value indexes its own name.

#include "world/EnumNames.h"

#include <array>
#include <cstddef>

namespace {

// Looks a name up by the enum's numeric value, with N taken from the table. A value past the end
// gives "?", and so does a negative one, because the cast turns it into a huge index. For TYPE, 3
// gives "SHOT" and 17 gives "?".
template <class Enum, std::size_t N> const char* NameOf(Enum value, const std::array<const char*, N>& names) {
    const auto i = static_cast<std::size_t>(value);
    return i < N ? names[i] : "?";
}

// A new enumerator needs its name at the same position here, or every later name shifts by one.
// Raise the array size as well: too many names fail to compile, but too few leave null pointers at
// the end, which NameOf would return as they are.
constexpr std::array<const char*, 17> TYPE_NAMES = {
    "BLOCK",     "BOX",       "TRAP",  "SHOT",        "ENEMY_ATTACK",     "FLOAT_FLOOR",        "LIFT",
    "CONVEYOR",  "JUMP_RAMP", "LEVER", "LEVER_FLOOR", "SWITCH_ON_GROUND", "SWITCH_UPPER_PARTS", "DEVICE_DOOR",
    "GOAL_DOOR", "PLAYER",    "NONE",
};

constexpr std::array<const char*, 42> SUB_TYPE_NAMES = {
    "BLOCK_BRICK",
    "BLOCK_BRICK_MIDDLE_BOTTOM",
    "BLOCK_BRICK_BOTTOM",
    "BLOCK_BRICK_TOP",
    "BLOCK_BRICK_TOP_MIDDLE",
    "BLOCK_BRICK_TOP_LEFT_HALF",
    "BLOCK_BRICK_TOP_RIGHT_HALF",
    "BLOCK_BRICK_BOTTOM_LEFT_HALF",
    "BLOCK_BRICK_BOTTOM_RIGHT_HALF",
    "BLOCK_BRICK_MIDDLE",
    "BLOCK_BRICK_LEFT_HALF",
    "BLOCK_BRICK_RIGHT_HALF",
    "BLOCK_BRICK_CENTER",
    "BLOCK_BRICK_TOP_SHORT",
    "BLOCK_BRICK_TOP_LEFT_HALF_SHORT",
    "BLOCK_BRICK_BOTTOM_LEFT_HALF_SHORT",
    "BLOCK_DEVICE_DOOR_BASE",
    "BLOCK_SWITCH_IN_GROUND",
    "BOX_WOOD",
    "BOX_IRON",
    "BOX_HALF",
    "BOX_MAKE",
    "BOX_TEMP",
    "TRAP_NEEDLE",
    "SHOT_CANNON",
    "ENEMY_ATTACK_BULLET",
    "FLOAT_FLOOR_SINGLE_TOP",
    "FLOAT_FLOOR_LEFT_TOP",
    "FLOAT_FLOOR_CENTER_TOP",
    "FLOAT_FLOOR_RIGHT_TOP",
    "FLOAT_FLOOR_SINGLE_MIDDLE",
    "FLOAT_FLOOR_LEFT_MIDDLE",
    "FLOAT_FLOOR_CENTER_MIDDLE",
    "FLOAT_FLOOR_RIGHT_MIDDLE",
    "FLOAT_FLOOR_SINGLE_BOTTOM",
    "FLOAT_FLOOR_LEFT_BOTTOM",
    "FLOAT_FLOOR_CENTER_BOTTOM",
    "FLOAT_FLOOR_RIGHT_BOTTOM",
    "LIFT_SINGLE",
    "LIFT_DOUBLE",
    "LIFT_TRIPLE",
    "NONE",
};

// The same name can stand in several tables at different positions: "STOP" is 2 here and 0 among
// the move states, so a logged name alone does not tell which enum it came from.
constexpr std::array<const char*, 18> STATE_NAMES = {
    "STAND",
    "WALK",
    "STOP",
    "MOVE",
    "FLOAT",
    "FALL",
    "PLAYER_PUSH_TOP",
    "PLAYER_PUSH_MIDDLE",
    "PLAYER_PUSH_BOTTOM",
    "PLAYER_PUNCH",
    "PLAYER_MAKE",
    "PLAYER_MISS",
    "PLAYER_CLEAR",
    "CANNON_BREAK",
    "BULLET_BREAK",
    "LEVER_ON",
    "LEVER_OFF",
    "NONE",
};

constexpr std::array<const char*, 6> MOVE_STATE_NAMES = {
    "STOP", "UP", "DOWN", "LEFT", "RIGHT", "NONE",
};

constexpr std::array<const char*, 6> POSITION_TYPE_NAMES = {
    "TOP", "BOTTOM", "LEFT", "RIGHT", "MIDDLE_BOTTOM", "NONE",
};

} // namespace

// The overload is chosen by the enum's type, which pairs each value with its own table. The result
// points to a string literal, so it stays valid and must not be freed.
const char* ToString(TYPE value) {
    return NameOf(value, TYPE_NAMES);
}
const char* ToString(SUB_TYPE value) {
    return NameOf(value, SUB_TYPE_NAMES);
}
const char* ToString(STATE value) {
    return NameOf(value, STATE_NAMES);
}
const char* ToString(MOVE_STATE value) {
    return NameOf(value, MOVE_STATE_NAMES);
}
const char* ToString(POSITION_TYPE value) {
    return NameOf(value, POSITION_TYPE_NAMES);
}
