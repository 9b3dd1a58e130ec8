/*
 * Maps the values of five enumerations to fixed text through one name table each. Every NameOf
 * overload hands its value and its table to a shared lookup, which uses the numeric value as the
 * index. The tables must therefore follow the order of the enumerators, and compile-time checks
 * tie their lengths to the last one, NONE. The returned pointers refer to string literals, so they
 * stay valid for the whole run and must not be freed.
 */
#include "app/StateNames.h"

#include <cstddef>
#include <iterator>

namespace {

// Taking the array by reference lets the compiler deduce its length N, so the bound cannot drift
// from the table when names are added.
template <class E, std::size_t N> const char* Lookup(E value, const char* const (&names)[N]) {
    // The cast to an unsigned type makes a negative value very large, so the single test against N
    // covers both ends of the range.
    const auto i = static_cast<std::size_t>(value);
    // A value outside the table gives "?" and not a null pointer, so callers can print the result
    // directly.
    return i < N ? names[i] : "?";
}

// Position is meaning here: a new enumerator needs its name at the same place, and all names after
// it shift by one.
constexpr const char* TYPE_NAMES[] = {
    "BLOCK",     "BOX",       "TRAP",  "SHOT",        "ENEMY_ATTACK",     "FLOAT_FLOOR",        "LIFT",
    "CONVEYOR",  "JUMP_RAMP", "LEVER", "LEVER_FLOOR", "SWITCH_ON_GROUND", "SWITCH_UPPER_PARTS", "DEVICE_DOOR",
    "GOAL_DOOR", "PLAYER",    "NONE"};

// The longest table, with 42 names, so NONE has to be 41. A comma left out between two names would
// join the literals into one and shorten the table, which the check below turns into a build
// error.
constexpr const char* SUB_TYPE_NAMES[] = {"BLOCK_BRICK",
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
                                          "NONE"};

// The same word can sit at different positions in different tables: "STOP" is index 2 here but 0
// among the move states, so a value must be looked up in the table of its own enumeration.
constexpr const char* STATE_NAMES[] = {"STAND",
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
                                       "NONE"};

constexpr const char* MOVE_STATE_NAMES[] = {"STOP", "UP", "DOWN", "LEFT", "RIGHT", "NONE"};
constexpr const char* POSITION_TYPE_NAMES[] = {"TOP", "BOTTOM", "LEFT", "RIGHT", "MIDDLE_BOTTOM", "NONE"};

// NONE is the last name in each table, so its value plus one must equal the length: six move
// states require MOVE_STATE::NONE to be 5. This catches a missing or extra name but not two names
// swapped, so the order has to be kept by hand.
static_assert(std::size(TYPE_NAMES) == static_cast<std::size_t>(TYPE::NONE) + 1);
static_assert(std::size(SUB_TYPE_NAMES) == static_cast<std::size_t>(SUB_TYPE::NONE) + 1);
static_assert(std::size(STATE_NAMES) == static_cast<std::size_t>(STATE::NONE) + 1);
static_assert(std::size(MOVE_STATE_NAMES) == static_cast<std::size_t>(MOVE_STATE::NONE) + 1);
static_assert(std::size(POSITION_TYPE_NAMES) == static_cast<std::size_t>(POSITION_TYPE::NONE) + 1);

} // namespace

const char* NameOf(TYPE value) {
    return Lookup(value, TYPE_NAMES);
}
const char* NameOf(SUB_TYPE value) {
    return Lookup(value, SUB_TYPE_NAMES);
}
const char* NameOf(STATE value) {
    return Lookup(value, STATE_NAMES);
}
const char* NameOf(MOVE_STATE value) {
    return Lookup(value, MOVE_STATE_NAMES);
}
const char* NameOf(POSITION_TYPE value) {
    return Lookup(value, POSITION_TYPE_NAMES);
}
