#pragma once
// The record every stage object shares: identity in the collision layers, extent, kind and
// state, and the movement fields the gravity step and pushing work on. Kinds derive from it one
// level deep and add no virtual operations; their per-frame steps are called by GameManager.

#include "engine/Component.h"
#include "engine/SceneObject.h"

#include <cstdint>

class GameManager;

class ManagerBase : public engine::Behaviour {
public:
    enum class TYPE : std::int32_t {
        BLOCK, BOX, TRAP, SHOT, ENEMY_ATTACK, FLOAT_FLOOR, LIFT, CONVEYOR, JUMP_RAMP, LEVER,
        LEVER_FLOOR, SWITCH_ON_GROUND, SWITCH_UPPER_PARTS, DEVICE_DOOR, GOAL_DOOR, PLAYER, NONE
    };
    enum class SUB_TYPE : std::int32_t {
        BLOCK_BRICK, BLOCK_BRICK_MIDDLE_BOTTOM, BLOCK_BRICK_BOTTOM, BLOCK_BRICK_TOP, BLOCK_BRICK_TOP_MIDDLE,
        BLOCK_BRICK_TOP_LEFT_HALF, BLOCK_BRICK_TOP_RIGHT_HALF, BLOCK_BRICK_BOTTOM_LEFT_HALF,
        BLOCK_BRICK_BOTTOM_RIGHT_HALF, BLOCK_BRICK_MIDDLE, BLOCK_BRICK_LEFT_HALF, BLOCK_BRICK_RIGHT_HALF,
        BLOCK_BRICK_CENTER, BLOCK_BRICK_TOP_SHORT, BLOCK_BRICK_TOP_LEFT_HALF_SHORT,
        BLOCK_BRICK_BOTTOM_LEFT_HALF_SHORT, BLOCK_DEVICE_DOOR_BASE, BLOCK_SWITCH_IN_GROUND, BOX_WOOD, BOX_IRON,
        BOX_HALF, BOX_MAKE, BOX_TEMP, TRAP_NEEDLE, SHOT_CANNON, ENEMY_ATTACK_BULLET, FLOAT_FLOOR_SINGLE_TOP,
        FLOAT_FLOOR_LEFT_TOP, FLOAT_FLOOR_CENTER_TOP, FLOAT_FLOOR_RIGHT_TOP, FLOAT_FLOOR_SINGLE_MIDDLE,
        FLOAT_FLOOR_LEFT_MIDDLE, FLOAT_FLOOR_CENTER_MIDDLE, FLOAT_FLOOR_RIGHT_MIDDLE, FLOAT_FLOOR_SINGLE_BOTTOM,
        FLOAT_FLOOR_LEFT_BOTTOM, FLOAT_FLOOR_CENTER_BOTTOM, FLOAT_FLOOR_RIGHT_BOTTOM, LIFT_SINGLE, LIFT_DOUBLE,
        LIFT_TRIPLE, NONE
    };
    enum class STATE : std::int32_t {
        STAND, WALK, STOP, MOVE, FLOAT, FALL, PLAYER_PUSH_TOP, PLAYER_PUSH_MIDDLE, PLAYER_PUSH_BOTTOM,
        PLAYER_PUNCH, PLAYER_MAKE, PLAYER_MISS, PLAYER_CLEAR, CANNON_BREAK, BULLET_BREAK, LEVER_ON, LEVER_OFF,
        NONE
    };
    enum class MOVE_STATE : std::int32_t { STOP, UP, DOWN, LEFT, RIGHT, NONE };
    enum class POSITION_TYPE : std::int32_t { TOP, BOTTOM, LEFT, RIGHT, MIDDLE_BOTTOM, NONE };

    int ID = -1;
    int index = -1;
    float HITSPACE_UP = 16;
    float HITSPACE_DOWN = 16;
    float HITSPACE_LEFT = 16;
    float HITSPACE_RIGHT = 16;
    TYPE type = TYPE::NONE;
    SUB_TYPE subType = SUB_TYPE::NONE;
    STATE state = STATE::NONE;
    MOVE_STATE moveState = MOVE_STATE::NONE;
    POSITION_TYPE positionType = POSITION_TYPE::NONE;
    float weight = 10;
    float gravity = 0;
    float moveSpeed = 0;
    float jumpPower = 0;
    float pushPower = 0;
    float pushSpeed = 0;
    bool onGround = true;
    float addPower = 0;
    float addPowerMax = 10;
    int airJumpNum = 0;
    int notOnGoundConut = 0;
    bool canPunch = false;
    bool canBreak = false;
    float moveX = 0;
    float moveY = 0;
    bool turn = false;
    float dir = 1;
    bool checkIsPushAndAddListFlag = false;
    bool getTotalWeightFlag = false;
    bool pushObjectCalcFlag = false;
    bool conveyorPushBaseFlag = false;
    int count = 0;

    // The per-frame movement step of a loose object: the gravity step, then the out-of-frame test
    // that may remove it at listIndex of its kind's list.
    void MoveCalc(int listIndex);

    // The position is the scene object's; stage objects always sit at depth 0.
    float X() const { return gameObject->transform.position.x; }
    float Y() const { return gameObject->transform.position.y; }
    void SetPosition(float x, float y) { gameObject->transform.position = {x, y, 0}; }
};

using TYPE = ManagerBase::TYPE;
using SUB_TYPE = ManagerBase::SUB_TYPE;
using STATE = ManagerBase::STATE;
using MOVE_STATE = ManagerBase::MOVE_STATE;
using POSITION_TYPE = ManagerBase::POSITION_TYPE;
