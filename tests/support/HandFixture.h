/*
 * Builds small stages for collision tests without loading a scene. An Add method makes its object
 * through Create or Register, sets the fields of its kind and, where the kind leaves marks, writes
 * the footprint into a collision layer last, so whatever shapes the footprint must be set before.
 * MarksOf reads a layer back, FootprintOf computes what should be there, and the two results can
 * be compared with ==. The engine, Util::gm and Common::gm are global, so only one HandStage may
 * exist at a time.
 */
#pragma once
// A stage built by hand for tests: a fresh GameManager on the heap (its six layers are 3.9 MB
// each), objects created in the engine's world, registered in their kind's table, list and
// count with the fields the stage builder gives them, and written into their layer.

#include "audio/SoundManager.h"
#include "engine/Engine.h"
#include "physics/Common.h"
#include "scene/GameManager.h"
#include "world/Util.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace handfixture {

// Where a value lies in a layer: how many cells, and their bounding rows and columns.
struct Marks {
    int count = 0;
    // A maximum below the minimum is an empty range, so a value found nowhere gives the same Marks
    // as an empty footprint.
    int minRow = 0, maxRow = -1, minColumn = 0, maxColumn = -1;
    // Compared with a result of FootprintOf, equal count and equal bounds together mean that the
    // rectangle is filled without gaps.
    bool operator==(const Marks&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Marks& m) {
    return os << m.count << " cells, rows " << m.minRow << "-" << m.maxRow << ", columns " << m.minColumn
              << "-" << m.maxColumn;
}

inline Marks MarksOf(const CollisionLayer& layer, int value) {
    Marks m;
    for (int row = 0; row < CollisionLayer::ROWS; ++row) {
        const std::int32_t* line = layer.Row(row);
        for (int column = 0; column < CollisionLayer::COLUMNS; ++column) {
            if (line[column] != value) {
                continue;
            }
            // The first hit sets all four bounds; left at row 0 and column 0, the minimums could
            // never rise to the real ones.
            if (m.count == 0) {
                m.minRow = m.maxRow = row;
                m.minColumn = m.maxColumn = column;
            }
            ++m.count;
            m.minRow = std::min(m.minRow, row);
            m.maxRow = std::max(m.maxRow, row);
            m.minColumn = std::min(m.minColumn, column);
            m.maxColumn = std::max(m.maxColumn, column);
        }
    }
    return m;
}

// The marks a whole-pixel object's footprint should leave (a full rectangle).
inline Marks FootprintOf(const ManagerBase* mb) {
    // Columns are x + 320 and rows are 270 - y. A player at (16, -16) with hit spaces 11, 16, 7, 7
    // covers columns 329 to 342 and rows 275 to 301, which is 14 * 27 = 378 cells. The casts cut
    // towards zero, so positions and hit spaces must be whole numbers.
    const int left = static_cast<int>(mb->X() - mb->HITSPACE_LEFT) + 320;
    const int right = static_cast<int>(mb->X() + mb->HITSPACE_RIGHT - 1) + 320;
    const int top = 270 - static_cast<int>(mb->Y() + mb->HITSPACE_UP);
    const int bottom = 270 - static_cast<int>(mb->Y() - mb->HITSPACE_DOWN + 1);
    if (left > right || top > bottom) {
        return {};
    }
    return {(right - left + 1) * (bottom - top + 1), top, bottom, left, right};
}

// Centre of the stage cell in column c, row r (row 0 at the top).
inline float CellX(int column) {
    return static_cast<float>(32 * column + 16);
}
inline float CellY(int row) {
    // The row number rises as y falls: row 0 gives -16, row 2 gives -80.
    return static_cast<float>(-(32 * row + 16));
}

class HandStage {
public:
    HandStage() {
        engine::Engine::Reset();
        SoundManager::ResetForTests();
        gmOwner = std::make_unique<GameManager>();
        gm = gmOwner.get();
        Util::gm = gm;
        Common::gm = gm;
    }
    ~HandStage() {
        // gmOwner is a member and is freed only after this body, so the manager still exists while
        // the engine is reset with objects that point to it.
        Util::gm = nullptr;
        Common::gm = nullptr;
        engine::Engine::Reset();
        SoundManager::ResetForTests();
    }
    // A second stage would share the globals, and the end of one would clear them for the other.
    HandStage(const HandStage&) = delete;
    HandStage& operator=(const HandStage&) = delete;

    // Borrowed from gmOwner and valid as long as the stage.
    GameManager* gm = nullptr;

    BlockManager* AddBlock(float x, float y) {
        auto* mb = Register<BlockManager>("Block", TYPE::BLOCK, x, y, gm->blockManager, gm->blockManagerList,
                                          gm->blockNum, GameManager::BLOCK_ID_BASE);
        mb->subType = SUB_TYPE::BLOCK_BRICK;
        mb->weight = 999;
        return Write(mb);
    }
    // A row of blocks from column c0 to c1 in row r: a floor or a ceiling.
    void AddBlockRow(int row, int c0, int c1) {
        // Both ends are included: c0 = 0 and c1 = 3 give four blocks, at x 16, 48, 80 and 112.
        // With c1 below c0 nothing is added.
        for (int c = c0; c <= c1; ++c) {
            AddBlock(CellX(c), CellY(row));
        }
    }
    void AddBlockColumn(int column, int r0, int r1) {
        for (int r = r0; r <= r1; ++r) {
            AddBlock(CellX(column), CellY(r));
        }
    }

    BoxManager* AddBox(float x, float y, SUB_TYPE subType = SUB_TYPE::BOX_WOOD) {
        auto* mb = Register<BoxManager>("Box", TYPE::BOX, x, y, gm->boxManager, gm->boxManagerList,
                                        gm->boxNum, GameManager::BOX_ID_BASE);
        mb->subType = subType;
        mb->gravity = gm->gravity;
        mb->canBreak = subType == SUB_TYPE::BOX_WOOD;
        if (subType == SUB_TYPE::BOX_HALF) {
            // Half a cell each way, 16 by 16 pixels. It comes before Write because the marks
            // follow the hit spaces of that moment.
            SetHitSpaces(mb, 8, 8, 8, 8);
        }
        return Write(mb);
    }

    TrapManager* AddTrap(float x, float y) {
        auto* mb = Register<TrapManager>("Trap", TYPE::TRAP, x, y, gm->trapManager, gm->trapManagerList,
                                         gm->trapNum, GameManager::TRAP_ID_BASE);
        mb->subType = SUB_TYPE::TRAP_NEEDLE;
        mb->positionType = POSITION_TYPE::BOTTOM;
        // A negative value for up puts the top edge below the object's position: -12 + 16 leaves 4
        // rows, and 14 + 14 gives 28 columns.
        SetHitSpaces(mb, -12, 16, 14, 14);
        return Write(mb);
    }

    CannonManager* AddCannon(float x, float y) {
        // The type is SHOT, which Write sends to the same layer as blocks.
        auto* mb = Register<CannonManager>("Cannon", TYPE::SHOT, x, y, gm->cannonManager,
                                           gm->cannonManagerList, gm->cannonNum, GameManager::CANNON_ID_BASE);
        mb->subType = SUB_TYPE::SHOT_CANNON;
        mb->positionType = POSITION_TYPE::BOTTOM;
        SetHitSpaces(mb, 3, 16, 10, 10);
        return Write(mb);
    }

    // Bullets have no ID and no marks; they sit in the lowest free slot.
    BulletManager* AddBullet(float x, float y) {
        // Made with Create and not Register, so gm is not assigned here either.
        auto* mb = Create<BulletManager>("Bullet", TYPE::ENEMY_ATTACK, x, y);
        mb->subType = SUB_TYPE::ENEMY_ATTACK_BULLET;
        mb->weight = 0;
        const int slot = FreeSlot(gm->bulletManager);
        gm->bulletManager[static_cast<std::size_t>(slot)] = mb;
        gm->bulletManagerList.push_back(mb);
        ++gm->bulletNum;
        mb->index = slot;
        return mb;
    }

    // A one-way ledge as the top-of-cell kind builds it (16 / -15: one pixel high at the top).
    FloatFloorManager* AddFloatFloor(float x, float y) {
        auto* mb = Register<FloatFloorManager>("FloatFloor", TYPE::FLOAT_FLOOR, x, y, gm->floatFloorManager,
                                               gm->floatFloorManagerList, gm->floatFloorNum,
                                               GameManager::FLOAT_FLOOR_ID_BASE);
        mb->subType = SUB_TYPE::FLOAT_FLOOR_SINGLE_TOP;
        mb->weight = 0;
        // 16 - 15 = 1 row: at y -16 top and bottom both come out as row 270.
        SetHitSpaces(mb, 16, -15, 16, 16);
        return Write(mb);
    }

    LiftManager* AddLift(float x, float y, float dir = 1) {
        auto* mb = Register<LiftManager>("Lift", TYPE::LIFT, x, y, gm->liftManager, gm->liftManagerList,
                                         gm->liftNum, GameManager::LIFT_ID_BASE);
        mb->subType = SUB_TYPE::LIFT_SINGLE;
        mb->pushPower = 999;
        mb->weight = 999;
        SetHitSpaces(mb, 6, 5, 16, 16);
        mb->dir = dir;
        // A lift with dir 0 counts as turned too, unlike a conveyor, where only -1 does.
        mb->turn = dir == -1 || dir == 0;
        mb->neutralX = x;
        mb->neutralY = y;
        return Write(mb);
    }

    JumpRampManager* AddJumpRamp(float x, float y) {
        auto* mb = Register<JumpRampManager>("JumpRamp", TYPE::JUMP_RAMP, x, y, gm->jumpRampManager,
                                             gm->jumpRampManagerList, gm->jumpRampNum,
                                             GameManager::JUMP_RAMP_ID_BASE);
        mb->gravity = gm->gravity;
        return Write(mb);
    }

    LeverManager* AddLever(float x, float y) {
        auto* mb = Register<LeverManager>("Lever", TYPE::LEVER, x, y, gm->leverManager, gm->leverManagerList,
                                          gm->leverNum, GameManager::LEVER_ID_BASE);
        mb->state = STATE::LEVER_OFF;
        SetHitSpaces(mb, 11, 16, 16, 16);
        return Write(mb);
    }

    // Lever floors start open: registered, not written.
    LeverFloorManager* AddLeverFloor(float x, float y) {
        return Register<LeverFloorManager>("LeverFloor", TYPE::LEVER_FLOOR, x, y, gm->leverFloorManager,
                                           gm->leverFloorManagerList, gm->leverFloorNum,
                                           GameManager::LEVER_FLOOR_ID_BASE);
    }

    SwitchOnGroundManager* AddSwitchOnGround(float x, float y) {
        auto* mb = Register<SwitchOnGroundManager>(
            "SwitchOnGround", TYPE::SWITCH_ON_GROUND, x, y, gm->switchOnGroundManager,
            gm->switchOnGroundManagerList, gm->switchOnGroundNum, GameManager::SWITCH_ON_GROUND_ID_BASE);
        mb->gravity = gm->gravity;
        // Again a top edge below the position: -7 + 16 gives 9 rows, and 12 + 12 gives 24 columns.
        SetHitSpaces(mb, -7, 16, 12, 12);
        return Write(mb);
    }

    SwitchUpperPartsManager* AddSwitchUpperParts(float x, float y) {
        auto* mb = Register<SwitchUpperPartsManager>("SwitchUpperParts", TYPE::SWITCH_UPPER_PARTS, x, y,
                                                     gm->switchUpperPartsManager,
                                                     gm->switchUpperPartsManagerList, gm->switchUpperPartsNum,
                                                     GameManager::SWITCH_UPPER_PARTS_ID_BASE);
        // 5 rows high and 12 columns wide, reaching from 11 to 16 pixels below the position.
        SetHitSpaces(mb, -11, 16, 6, 6);
        return Write(mb);
    }

    // Device doors have no layer by type; the builder writes them into mapPassFix.
    DeviceDoorManager* AddDeviceDoor(float x, float y) {
        auto* mb = Register<DeviceDoorManager>("DeviceDoor", TYPE::DEVICE_DOOR, x, y, gm->deviceDoorManager,
                                               gm->deviceDoorManagerList, gm->deviceDoorNum,
                                               GameManager::DEVICE_DOOR_ID_BASE);
        // Written by a direct call, since Write has no case for this type and would leave no
        // marks.
        Util::UpdateMapPassMB_Fix(mb, -1);
        return mb;
    }

    ConveyorManager* AddConveyor(float x, float y, float dir = 1) {
        auto* mb = Register<ConveyorManager>("Conveyor", TYPE::CONVEYOR, x, y, gm->conveyorManager,
                                             gm->conveyorManagerList, gm->conveyorNum,
                                             GameManager::CONVEYOR_ID_BASE);
        mb->gravity = gm->gravity;
        mb->pushPower = 999;
        mb->dir = dir;
        mb->turn = dir == -1;
        // A dir other than -1, even 0, sets the state to RIGHT, while dir itself keeps the value
        // given.
        mb->moveState = dir == -1 ? MOVE_STATE::LEFT : MOVE_STATE::RIGHT;
        return Write(mb);
    }

    // The goal door has no layer by type; the builder writes it into mapPassBObj.
    GoalDoorManager* AddGoalDoor(float x, float y) {
        // The manager holds a single goal door, so no table, list or count is filled. A second
        // call would replace the pointer while the first door's object stays in the world.
        auto* mb = Create<GoalDoorManager>("GoalDoor", TYPE::GOAL_DOOR, x, y);
        mb->gm = gm;
        mb->ID = GameManager::GOAL_DOOR_ID_BASE;
        mb->index = 0;
        SetHitSpaces(mb, 0, 16, 3, 3);
        gm->goalDoorManager = mb;
        Util::UpdateMapPassMB_BObj(mb, -1);
        return mb;
    }

    PlayerManager* AddPlayer(float x, float y, float dir = 1) {
        // A single object like the goal door, so the fields that Register would fill are set by
        // hand.
        auto* mb = Create<PlayerManager>("Player", TYPE::PLAYER, x, y);
        mb->gm = gm;
        mb->ID = GameManager::PLAYER_ID_BASE;
        mb->index = 0;
        mb->gravity = gm->gravity;
        mb->moveSpeed = 2;
        mb->jumpPower = 5.5f;
        mb->pushPower = 10;
        mb->pushSpeed = 1;
        mb->weight = 5;
        mb->dir = dir;
        mb->turn = dir == -1;
        // 14 columns by 27 rows, set before the player's marks are written.
        SetHitSpaces(mb, 11, 16, 7, 7);
        gm->playerManager = mb;
        Util::UpdateMapPassMB_Player(mb, -1);
        return mb;
    }

    static void SetHitSpaces(ManagerBase* mb, float up, float down, float left, float right) {
        mb->HITSPACE_UP = up;
        mb->HITSPACE_DOWN = down;
        mb->HITSPACE_LEFT = left;
        mb->HITSPACE_RIGHT = right;
    }

    // Index of mb in its kind's list (what the frame loop passes as listIndex).
    template <class List> static int ListIndexOf(const List& list, const ManagerBase* mb) {
        // The result can differ from mb->index, the slot in the table: a new object goes to the
        // end of the list even when it takes a low free slot.
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i] == mb) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

private:
    template <class T> T* Create(const std::string& name, TYPE type, float x, float y) {
        auto& world = engine::Engine::Get().world;
        engine::SceneObject* obj = world.CreateObject(name);
        obj->transform.position = {x, y, 0};
        // The world keeps the component and the caller only borrows it, so the pointer must not be
        // used after the stage has ended.
        T* mb = world.AddComponent<T>(obj);
        mb->type = type;
        return mb;
    }

    template <class Table> static int FreeSlot(const Table& table) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (table[i] == nullptr) {
                return static_cast<int>(i);
            }
        }
        // No slot is free. Callers use the result as an index at once, so a test must not add more
        // objects of a kind than its table holds.
        return -1;
    }

    // Lowest free slot, as objects made in play take it (the builder's slot = count is the same
    // while nothing has been removed).
    template <class T, class Table, class List>
    T* Register(const std::string& name, TYPE type, float x, float y, Table& table, List& list, int& count,
                int idBase) {
        T* mb = Create<T>(name, type, x, y);
        mb->gm = gm;
        const int slot = FreeSlot(table);
        table[static_cast<std::size_t>(slot)] = mb;
        list.push_back(mb);
        ++count;
        mb->index = slot;
        // In an empty table the first object gets idBase and the next idBase + 1. Once slot 0 has
        // been freed, the next object takes that slot and its ID again.
        mb->ID = idBase + slot;
        return mb;
    }

    template <class T> static T* Write(T* mb) {
        // Marks the cells for the object as it stands now; changing its hit spaces afterwards does
        // not touch the layer by itself.
        switch (mb->type) {
        case TYPE::BLOCK:
        case TYPE::SHOT:
        case TYPE::LIFT:
        case TYPE::LEVER_FLOOR:
            Util::UpdateMapPassMB_Fix(mb, -1);
            break;
        case TYPE::BOX:
        case TYPE::CONVEYOR:
        case TYPE::JUMP_RAMP:
        case TYPE::SWITCH_ON_GROUND:
            Util::UpdateMapPassMB_Object(mb, -1);
            break;
        case TYPE::TRAP:
            Util::UpdateMapPassMB_Trap(mb, -1);
            break;
        case TYPE::FLOAT_FLOOR:
            Util::UpdateMapPassMB_BFloor(mb, -1);
            break;
        case TYPE::LEVER:
        case TYPE::SWITCH_UPPER_PARTS:
            Util::UpdateMapPassMB_BObj(mb, -1);
            break;
        // Other types pass through unmarked; the doors and the player are written by their own Add
        // methods.
        default:
            break;
        }
        return mb;
    }

    std::unique_ptr<GameManager> gmOwner;
};

} // namespace handfixture
