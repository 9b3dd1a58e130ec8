// The stage builder: one pass over a layout, top row first and left to right, creating one
// object per cell code, registering it at the next slot of its kind and writing its ID into its
// collision layer. A kind whose table is full skips its cells silently.

#include "content/Pictures.h"
#include "scene/GameManager.h"
#include "scene/Templates.h"
#include "world/Util.h"

#include <cstddef>
#include <string>

// When set, this layout replaces the stage table in DrawMap. The pointer is only borrowed, so the
// layout has to live until the stage is built.
const StageLayout* GameManager::customMap = nullptr;

namespace {

// Sorting of the stage's pictures: terrain and devices behind the loose objects, the player on
// top, doors and switches set into the scenery behind everything that moves.
constexpr const char* LAYER_OBJECT = "Object";
constexpr const char* LAYER_BEHIND = "BehindObject";
constexpr int ORDER_BLOCK = 0;
constexpr int ORDER_DEVICE = 1;
constexpr int ORDER_LOOSE = 2;
constexpr int ORDER_PLAYER = 10;

// Distances from the object's centre to its edges, so height is up + down and width is left +
// right. A negative value puts an edge beyond the centre: up -5 and down 16 leave the 11 rows from
// 15 to 5 below it.
struct HitSpaces {
    float up, down, left, right;
};

void SetHitSpaces(ManagerBase* mb, HitSpaces h) {
    mb->HITSPACE_UP = h.up;
    mb->HITSPACE_DOWN = h.down;
    mb->HITSPACE_LEFT = h.left;
    mb->HITSPACE_RIGHT = h.right;
}

// Works for a T that has both a sprite and a sprites list. An index outside the list leaves the
// picture unchanged, as with the function of the same name for the player's pictures.
template <class T> void ShowPicture(T* mb, int picture) {
    if (mb->sprite != nullptr && picture >= 0 && static_cast<std::size_t>(picture) < mb->sprites.size()) {
        mb->sprite->picture = mb->sprites[static_cast<std::size_t>(picture)];
    }
}

// Slot = count, ID = base + slot, appended to the list; the caller writes the layer.
template <class T, std::size_t N>
void Register(T* mb, std::array<T*, N>& table, std::vector<T*>& list, int& num, int idBase) {
    // num serves as both the count and the next free slot, which holds only while a stage is built
    // from empty tables and nothing is removed. The caller must have checked it against the table
    // size. The third box, for example, gets index 2 and ID base + 2.
    mb->ID = idBase + num;
    mb->index = num;
    table[static_cast<std::size_t>(num)] = mb;
    list.push_back(mb);
    ++num;
}

// What tells one block code from another; BuildBlock gives the rest of the setup to each block
// alike.
struct BlockShape {
    SUB_TYPE subType;
    int picture;
    HitSpaces hit;
    float dx; // offset from the cell centre
};

struct BlockShapeEntry {
    int code;
    BlockShape shape;
};

// The hit spaces carve the solid part out of the cell: code 6 with 16, 0, 16, 0 is the upper left
// quarter. Codes 2 and 19 share a sub type but are 22 and 27 rows high, so the sub type alone does
// not give the shape. Codes 30 and 31 are code 13 moved 1 right and 3 left.
constexpr BlockShapeEntry BLOCK_SHAPES[] = {
    {1, {SUB_TYPE::BLOCK_BRICK, 0, {16, 16, 16, 16}, 0}},
    {2, {SUB_TYPE::BLOCK_BRICK_MIDDLE_BOTTOM, 1, {6, 16, 16, 16}, 0}},
    {3, {SUB_TYPE::BLOCK_BRICK_BOTTOM, 2, {-5, 16, 16, 16}, 0}},
    {4, {SUB_TYPE::BLOCK_BRICK_TOP, 3, {16, -5, 16, 16}, 0}},
    {5, {SUB_TYPE::BLOCK_BRICK_TOP_MIDDLE, 4, {16, 4, 16, 16}, 0}},
    {6, {SUB_TYPE::BLOCK_BRICK_TOP_LEFT_HALF, 5, {16, 0, 16, 0}, 0}},
    {7, {SUB_TYPE::BLOCK_BRICK_TOP_RIGHT_HALF, 6, {16, 0, 0, 16}, 0}},
    {8, {SUB_TYPE::BLOCK_BRICK_BOTTOM_LEFT_HALF, 7, {0, 16, 16, 0}, 0}},
    {9, {SUB_TYPE::BLOCK_BRICK_BOTTOM_RIGHT_HALF, 8, {0, 16, 0, 16}, 0}},
    {10, {SUB_TYPE::BLOCK_BRICK_MIDDLE, 9, {6, 5, 16, 16}, 0}},
    {11, {SUB_TYPE::BLOCK_BRICK_LEFT_HALF, 10, {16, 16, 16, 0}, 0}},
    {12, {SUB_TYPE::BLOCK_BRICK_RIGHT_HALF, 11, {16, 16, 0, 16}, 0}},
    {13, {SUB_TYPE::BLOCK_BRICK_CENTER, 12, {6, 6, 7, 7}, 0}},
    {14, {SUB_TYPE::BLOCK_SWITCH_IN_GROUND, 13, {16, 16, 16, 16}, 0}},
    {15, {SUB_TYPE::BLOCK_DEVICE_DOOR_BASE, 14, {16, 16, 16, 16}, 0}},
    {16, {SUB_TYPE::BLOCK_BRICK_TOP_SHORT, 15, {16, -5, 16, 11}, 0}},
    {17, {SUB_TYPE::BLOCK_BRICK_TOP_LEFT_HALF_SHORT, 16, {16, -5, 16, 0}, 0}},
    {18, {SUB_TYPE::BLOCK_BRICK_BOTTOM_LEFT_HALF_SHORT, 17, {-10, 16, 16, 0}, 0}},
    {19, {SUB_TYPE::BLOCK_BRICK_MIDDLE_BOTTOM, 18, {11, 16, 16, 16}, 0}},
    {30, {SUB_TYPE::BLOCK_BRICK_CENTER, 12, {6, 6, 7, 7}, 1}},
    {31, {SUB_TYPE::BLOCK_BRICK_CENTER, 12, {6, 6, 7, 7}, -3}},
};

// Returns false and leaves shape untouched for a code not in the table, which BuildCell uses to go
// on to the next kind. The first match wins, so a code should appear only once.
bool BlockShapeFor(int code, BlockShape& shape) {
    for (const auto& entry : BLOCK_SHAPES) {
        if (entry.code == code) {
            shape = entry.shape;
            return true;
        }
    }
    return false;
}

// Rotation turns only the picture; the hit spaces are listed separately for each direction and
// have to be changed along with it.
struct TrapShape {
    POSITION_TYPE positionType;
    int picture;
    HitSpaces hit;
    float rotation;
};

struct TrapShapeEntry {
    int code;
    TrapShape shape;
};

// The needles are four units deep against one side of the cell: code 500 fills the lowest four
// rows and code 502 the four rightmost columns. Code 504 fills rows 7 to 10 above the centre,
// exactly on top of the brick of code 2, which ends at 6.
constexpr TrapShapeEntry TRAP_SHAPES[] = {
    {500, {POSITION_TYPE::BOTTOM, 0, {-12, 16, 14, 14}, 0}},
    {501, {POSITION_TYPE::TOP, 0, {16, -12, 14, 14}, 180}},
    {502, {POSITION_TYPE::RIGHT, 0, {14, 14, -12, 16}, 90}},
    {503, {POSITION_TYPE::LEFT, 0, {14, 14, 16, -12}, -90}},
    {504, {POSITION_TYPE::MIDDLE_BOTTOM, 1, {10, -6, 14, 14}, 0}},
};

// As with blocks, false means that the code belongs to another kind and that shape is unchanged.
bool TrapShapeFor(int code, TrapShape& shape) {
    for (const auto& entry : TRAP_SHAPES) {
        if (entry.code == code) {
            shape = entry.shape;
            return true;
        }
    }
    return false;
}

// Scale and rotation place the picture and hit gives the solid part, so both have to describe the
// same side of the cell.
struct CannonShape {
    POSITION_TYPE positionType;
    HitSpaces hit;
    float scaleX, scaleY, rotation;
};

struct CannonShapeEntry {
    int code;
    CannonShape shape;
};

// Each cannon is 19 units deep and 20 across, standing against its side of the cell. The top one
// is flipped by a scale of -1, not rotated, and the right one is both mirrored and rotated.
constexpr CannonShapeEntry CANNON_SHAPES[] = {
    {600, {POSITION_TYPE::BOTTOM, {3, 16, 10, 10}, 1, 1, 0}},
    {601, {POSITION_TYPE::TOP, {16, 3, 10, 10}, 1, -1, 0}},
    {602, {POSITION_TYPE::RIGHT, {10, 10, 3, 16}, -1, 1, 90}},
    {603, {POSITION_TYPE::LEFT, {10, 10, 16, 3}, 1, 1, -90}},
};

bool CannonShapeFor(int code, CannonShape& shape) {
    for (const auto& entry : CANNON_SHAPES) {
        if (entry.code == code) {
            shape = entry.shape;
            return true;
        }
    }
    return false;
}

// Only the vertical extents vary; BuildFloatFloor gives each floor 16 to either side. dy moves the
// whole object, picture and hit row together.
struct FloatFloorShape {
    SUB_TYPE subType;
    int picture;
    float up, down;
    float dy;
};

struct FloatFloorShapeEntry {
    int code;
    FloatFloorShape shape;
};

// Each floor is a single row thick: up 16 and down -15 leave only row 16 above the centre, and up
// -5 and down 6 only row 5 below it. Code 712 is code 704 raised by 5, so its row lies 11 above
// the cell centre instead of 6.
constexpr FloatFloorShapeEntry FLOAT_FLOOR_SHAPES[] = {
    {700, {SUB_TYPE::FLOAT_FLOOR_SINGLE_TOP, 0, 16, -15, 0}},
    {701, {SUB_TYPE::FLOAT_FLOOR_LEFT_TOP, 1, 16, -15, 0}},
    {702, {SUB_TYPE::FLOAT_FLOOR_CENTER_TOP, 2, 16, -15, 0}},
    {703, {SUB_TYPE::FLOAT_FLOOR_RIGHT_TOP, 3, 16, -15, 0}},
    {704, {SUB_TYPE::FLOAT_FLOOR_SINGLE_MIDDLE, 4, 6, -5, 0}},
    {705, {SUB_TYPE::FLOAT_FLOOR_LEFT_MIDDLE, 5, 6, -5, 0}},
    {706, {SUB_TYPE::FLOAT_FLOOR_CENTER_MIDDLE, 6, 6, -5, 0}},
    {707, {SUB_TYPE::FLOAT_FLOOR_RIGHT_MIDDLE, 7, 6, -5, 0}},
    {708, {SUB_TYPE::FLOAT_FLOOR_SINGLE_BOTTOM, 8, -5, 6, 0}},
    {709, {SUB_TYPE::FLOAT_FLOOR_LEFT_BOTTOM, 9, -5, 6, 0}},
    {710, {SUB_TYPE::FLOAT_FLOOR_CENTER_BOTTOM, 10, -5, 6, 0}},
    {711, {SUB_TYPE::FLOAT_FLOOR_RIGHT_BOTTOM, 11, -5, 6, 0}},
    {712, {SUB_TYPE::FLOAT_FLOOR_SINGLE_MIDDLE, 4, 6, -5, 5}},
};

bool FloatFloorShapeFor(int code, FloatFloorShape& shape) {
    for (const auto& entry : FLOAT_FLOOR_SHAPES) {
        if (entry.code == code) {
            shape = entry.shape;
            return true;
        }
    }
    return false;
}

// The direction a lift sets off in; BuildLift turns it into moveState, dir and turn, which have to
// agree.
enum class LiftStart { RIGHT, UP, DOWN };

struct LiftShape {
    SUB_TYPE subType;
    LiftStart start;
    float limitLeft, limitRight, limitUp, limitDown;
};

struct LiftShapeEntry {
    int code;
    LiftShape shape;
};

// Codes 800 to 805 are the three widths going right and then up, with a limit of 100 on each side.
// From 806 on, each code carries limits of its own.
constexpr LiftShapeEntry LIFT_SHAPES[] = {
    {800, {SUB_TYPE::LIFT_SINGLE, LiftStart::RIGHT, 100, 100, 100, 100}},
    {801, {SUB_TYPE::LIFT_DOUBLE, LiftStart::RIGHT, 100, 100, 100, 100}},
    {802, {SUB_TYPE::LIFT_TRIPLE, LiftStart::RIGHT, 100, 100, 100, 100}},
    {803, {SUB_TYPE::LIFT_SINGLE, LiftStart::UP, 100, 100, 100, 100}},
    {804, {SUB_TYPE::LIFT_DOUBLE, LiftStart::UP, 100, 100, 100, 100}},
    {805, {SUB_TYPE::LIFT_TRIPLE, LiftStart::UP, 100, 100, 100, 100}},
    {806, {SUB_TYPE::LIFT_SINGLE, LiftStart::DOWN, 100, 100, 100, 10}},
    {807, {SUB_TYPE::LIFT_TRIPLE, LiftStart::RIGHT, 60, 90, 100, 100}},
    {808, {SUB_TYPE::LIFT_SINGLE, LiftStart::RIGHT, 272, 100, 100, 100}},
    {809, {SUB_TYPE::LIFT_SINGLE, LiftStart::RIGHT, 480, 480, 100, 100}},
    {810, {SUB_TYPE::LIFT_TRIPLE, LiftStart::RIGHT, 320, 320, 100, 100}},
    {811, {SUB_TYPE::LIFT_SINGLE, LiftStart::RIGHT, 224, 192, 100, 100}},
    {812, {SUB_TYPE::LIFT_SINGLE, LiftStart::UP, 100, 100, 84, 96}},
    {813, {SUB_TYPE::LIFT_DOUBLE, LiftStart::DOWN, 100, 100, 0, 56}},
};

bool LiftShapeFor(int code, LiftShape& shape) {
    for (const auto& entry : LIFT_SHAPES) {
        if (entry.code == code) {
            shape = entry.shape;
            return true;
        }
    }
    return false;
}

// Fills the separate list for each state, which PlayerSpriteChange reads. An empty list does no
// harm there, because ShowPicture then keeps the current picture.
void LoadPlayerPictures(PlayerManager* player) {
    player->spriteStand = content::PictureList("player.stand");
    player->spriteWalk = content::PictureList("player.walk");
    player->spriteJump = content::PictureList("player.jump");
    player->spriteFall = content::PictureList("player.fall");
    player->spritePushTop = content::PictureList("player.pushTop");
    player->spritePushMiddle = content::PictureList("player.pushMiddle");
    player->spritePushBottom = content::PictureList("player.pushBottom");
    player->spritePunch = content::PictureList("player.punch");
    player->spriteMakeBox = content::PictureList("player.makeBox");
    player->spriteMiss = content::PictureList("player.miss");
    player->spriteClear = content::PictureList("player.clear");
}

// Builds one cell. Kept apart from GameManager so that the per-kind steps read as the tables do.
class StageBuilder {
public:
    // Keeps a reference and fills the owner's tables directly, so the GameManager has to outlive
    // the builder.
    explicit StageBuilder(GameManager& owner) : gm(owner) {}

    // Tries the kinds in turn, and the first that knows the code builds the cell. The code ranges
    // do not overlap, so a new code must not fall into the range or table of an earlier kind.
    // Codes such as 20 to 29 pass through each test and build nothing.
    void BuildCell(int code, float x, float y) {
        BlockShape block{};
        TrapShape trap{};
        CannonShape cannon{};
        FloatFloorShape floor{};
        LiftShape lift{};
        if (BlockShapeFor(code, block)) {
            BuildBlock(block, x, y);
        } else if (code >= 300 && code <= 303) {
            BuildBox(code, x, y);
        } else if (TrapShapeFor(code, trap)) {
            BuildTrap(code, trap, x, y);
        } else if (CannonShapeFor(code, cannon)) {
            BuildCannon(cannon, x, y);
        } else if (FloatFloorShapeFor(code, floor)) {
            BuildFloatFloor(floor, x, y);
        } else if (LiftShapeFor(code, lift)) {
            BuildLift(lift, x, y);
        } else {
            BuildOther(code, x, y);
        }
    }

private:
    // Creates the object and links it to the GameManager, but does not register it. Each caller
    // therefore checks its table limit before calling this, so that no object is left without a
    // slot.
    template <class T>
    T* Make(const char* name, const char* listName, const char* layer, int order, float x, float y) {
        T* mb = Templates::Instantiate<T>(name, listName, layer, order, x, y);
        mb->gm = &gm;
        return mb;
    }

    void BuildBlock(const BlockShape& shape, float x, float y) {
        if (gm.blockNum >= GameManager::BLOCK_MAX) {
            return;
        }
        // dx moves the block itself, so its collision cells shift along with the picture.
        auto* mb = Make<BlockManager>("Block", "block", LAYER_OBJECT, ORDER_BLOCK, x + shape.dx, y);
        mb->type = TYPE::BLOCK;
        mb->subType = shape.subType;
        ShowPicture(mb, shape.picture);
        SetHitSpaces(mb, shape.hit);
        mb->weight = 999;
        // The order here holds for the other kinds too: position, hit spaces and ID have to be
        // final before the map update, because the ID is what goes into the layer.
        Register(mb, gm.blockManager, gm.blockManagerList, gm.blockNum, GameManager::BLOCK_ID_BASE);
        Util::UpdateMapPassMB_Fix(mb, -1);
    }

    void BuildBox(int code, float x, float y) {
        if (code == 300) {
            MakeBox(SUB_TYPE::BOX_WOOD, 0, 16, true, x, y);
        } else if (code == 301) {
            MakeBox(SUB_TYPE::BOX_IRON, 1, 16, false, x, y);
        } else {
            // A half box is 16 by 16. For code 303 the first covers x - 8 to x + 7 and the second
            // x + 8 to x + 23, so the pair touches without overlapping and reaches past the cell
            // on the right.
            MakeBox(SUB_TYPE::BOX_HALF, 2, 8, false, x, y);
            if (code == 303) {
                MakeBox(SUB_TYPE::BOX_HALF, 2, 8, false, x + 16, y);
            }
        }
    }

    // Checks the limit for each box, so code 303 with one slot left builds only its first half
    // box.
    void MakeBox(SUB_TYPE subType, int picture, float hitSpace, bool canBreak, float x, float y) {
        if (gm.boxNum >= GameManager::BOX_MAX) {
            return;
        }
        auto* mb = Make<BoxManager>("Box", "box", LAYER_OBJECT, ORDER_LOOSE, x, y);
        mb->gravity = gm.gravity;
        mb->type = TYPE::BOX;
        mb->subType = subType;
        mb->canBreak = canBreak;
        ShowPicture(mb, picture);
        SetHitSpaces(mb, {hitSpace, hitSpace, hitSpace, hitSpace});
        Register(mb, gm.boxManager, gm.boxManagerList, gm.boxNum, GameManager::BOX_ID_BASE);
        Util::UpdateMapPassMB_Object(mb, -1);
    }

    void BuildTrap(int code, const TrapShape& shape, float x, float y) {
        if (gm.trapNum >= GameManager::TRAP_MAX) {
            return;
        }
        // The needle-on-brick cell is both or nothing.
        if (code == 504 && gm.blockNum >= GameManager::BLOCK_MAX) {
            return;
        }
        auto* mb = Make<TrapManager>("Trap", "trap", LAYER_OBJECT, ORDER_DEVICE, x, y);
        mb->gravity = gm.gravity;
        mb->type = TYPE::TRAP;
        mb->subType = SUB_TYPE::TRAP_NEEDLE;
        mb->positionType = shape.positionType;
        ShowPicture(mb, shape.picture);
        mb->gameObject->transform.rotation = shape.rotation;
        SetHitSpaces(mb, shape.hit);
        Register(mb, gm.trapManager, gm.trapManagerList, gm.trapNum, GameManager::TRAP_ID_BASE);
        Util::UpdateMapPassMB_Trap(mb, -1);
        if (code == 504) {
            // The lookup result needs no check because code 2 is in the table, and the limit test
            // above has made sure that BuildBlock has a slot. The brick gets the trap's own
            // centre; their hit spaces keep them apart.
            BlockShape brick{};
            BlockShapeFor(2, brick);
            BuildBlock(brick, x, y);
        }
    }

    void BuildCannon(const CannonShape& shape, float x, float y) {
        if (gm.cannonNum >= GameManager::CANNON_MAX) {
            return;
        }
        auto* mb = Make<CannonManager>("Cannon", "cannon", LAYER_OBJECT, ORDER_DEVICE, x, y);
        // Make loads only the intact pictures, so the broken ones are fetched separately.
        mb->breakSprites = content::PictureList("cannon.broken");
        mb->gravity = gm.gravity;
        mb->type = TYPE::SHOT;
        mb->subType = SUB_TYPE::SHOT_CANNON;
        mb->positionType = shape.positionType;
        ShowPicture(mb, 0);
        mb->gameObject->transform.scale = {shape.scaleX, shape.scaleY};
        mb->gameObject->transform.rotation = shape.rotation;
        SetHitSpaces(mb, shape.hit);
        Register(mb, gm.cannonManager, gm.cannonManagerList, gm.cannonNum, GameManager::CANNON_ID_BASE);
        // A cannon goes into the fixed layer although its type is SHOT, so the range search in
        // PunchHit has to tell it from other hits by type and sub type.
        Util::UpdateMapPassMB_Fix(mb, -1);
    }

    void BuildFloatFloor(const FloatFloorShape& shape, float x, float y) {
        if (gm.floatFloorNum >= GameManager::FLOAT_FLOOR_MAX) {
            return;
        }
        auto* mb =
            Make<FloatFloorManager>("FloatFloor", "floatFloor", LAYER_OBJECT, ORDER_BLOCK, x, y + shape.dy);
        mb->type = TYPE::FLOAT_FLOOR;
        mb->subType = shape.subType;
        ShowPicture(mb, shape.picture);
        SetHitSpaces(mb, {shape.up, shape.down, 16, 16});
        mb->weight = 0;
        Register(mb, gm.floatFloorManager, gm.floatFloorManagerList, gm.floatFloorNum,
                 GameManager::FLOAT_FLOOR_ID_BASE);
        // Float floors have a layer of their own. The floor test at the end of PunchHit includes
        // it, so standing on one gives the punch back.
        Util::UpdateMapPassMB_BFloor(mb, -1);
    }

    void BuildLift(const LiftShape& shape, float x, float y) {
        if (gm.liftNum >= GameManager::LIFT_MAX) {
            return;
        }
        auto* mb = Make<LiftManager>("Lift", "lift", LAYER_OBJECT, ORDER_DEVICE, x, y);
        mb->type = TYPE::LIFT;
        mb->subType = shape.subType;
        mb->pushPower = 999;
        mb->weight = 999;
        // The lift is centred on its cell and grows to both sides: 32, 64 or 96 wide. A triple
        // lift in a cell centred at x 80 covers 32 to 127, so the layout needs free cells on
        // either side.
        int picture = 0;
        float halfWidth = 16;
        if (shape.subType == SUB_TYPE::LIFT_DOUBLE) {
            picture = 1;
            halfWidth = 32;
        } else if (shape.subType == SUB_TYPE::LIFT_TRIPLE) {
            picture = 2;
            halfWidth = 48;
        }
        ShowPicture(mb, picture);
        switch (shape.start) {
        case LiftStart::RIGHT:
            mb->moveState = MOVE_STATE::RIGHT;
            // dir is a code here, not a sign: 1 is right, 2 is up and 0 is down.
            mb->dir = 1;
            mb->turn = false;
            break;
        case LiftStart::UP:
            mb->moveState = MOVE_STATE::UP;
            mb->dir = 2;
            mb->turn = false;
            break;
        case LiftStart::DOWN:
            mb->moveState = MOVE_STATE::DOWN;
            mb->dir = 0;
            mb->turn = true;
            break;
        }
        mb->limitLeft = shape.limitLeft;
        mb->limitRight = shape.limitRight;
        mb->limitUp = shape.limitUp;
        mb->limitDown = shape.limitDown;
        // Taken after placement, so the cell centre becomes the lift's neutral point.
        mb->neutralX = mb->X();
        mb->neutralY = mb->Y();
        SetHitSpaces(mb, {6, 5, halfWidth, halfWidth});
        Register(mb, gm.liftManager, gm.liftManagerList, gm.liftNum, GameManager::LIFT_ID_BASE);
        Util::UpdateMapPassMB_Fix(mb, -1);
    }

    // Handles the kinds that need no shape table, one code for each variant.
    void BuildOther(int code, float x, float y) {
        switch (code) {
        case 900:
            BuildJumpRamp(x, y);
            break;
        case 1000:
            BuildLever(x, y);
            break;
        case 1100:
            BuildLeverFloor(x, y);
            break;
        case 1200:
            BuildSwitchOnGround(x, y);
            break;
        case 1300:
            BuildSwitchUpperParts(x, y);
            break;
        case 1400:
            BuildDeviceDoor(x, y);
            break;
        case 1500:
            BuildConveyor(false, x, y);
            break;
        case 1501:
            BuildConveyor(true, x, y);
            break;
        case 9800:
            BuildGoalDoor(0, x, y);
            break;
        case 9801:
            BuildGoalDoor(1, x, y);
            break;
        case 9999:
            BuildPlayer(false, x, y);
            break;
        case 9998:
            BuildPlayer(true, x, y);
            break;
        default:
            break; // 0, the 9001 corner mark and unknown codes build nothing
        }
    }

    // Sets no hit spaces, so they stay as Templates::Instantiate left them; the conveyor, device
    // door and lever floor do the same.
    void BuildJumpRamp(float x, float y) {
        if (gm.jumpRampNum >= GameManager::JUMP_RAMP_MAX) {
            return;
        }
        auto* mb = Make<JumpRampManager>("JumpRamp", "jumpRamp", LAYER_OBJECT, ORDER_LOOSE, x, y);
        mb->gravity = gm.gravity;
        mb->type = TYPE::JUMP_RAMP;
        ShowPicture(mb, 0);
        Register(mb, gm.jumpRampManager, gm.jumpRampManagerList, gm.jumpRampNum,
                 GameManager::JUMP_RAMP_ID_BASE);
        Util::UpdateMapPassMB_Object(mb, -1);
    }

    void BuildLever(float x, float y) {
        if (gm.leverNum >= GameManager::LEVER_MAX) {
            return;
        }
        auto* mb = Make<LeverManager>("Lever", "lever", LAYER_BEHIND, ORDER_DEVICE, x, y);
        mb->type = TYPE::LEVER;
        mb->state = STATE::LEVER_OFF;
        mb->positionNum = 0;
        // The picture follows positionNum, so the lever's look and its starting position cannot
        // drift apart.
        ShowPicture(mb, mb->positionNum);
        SetHitSpaces(mb, {11, 16, 16, 16});
        Register(mb, gm.leverManager, gm.leverManagerList, gm.leverNum, GameManager::LEVER_ID_BASE);
        Util::UpdateMapPassMB_BObj(mb, -1);
    }

    void BuildLeverFloor(float x, float y) {
        if (gm.leverFloorNum >= GameManager::LEVER_FLOOR_MAX) {
            return;
        }
        // Starts open: drawn behind the objects and in no layer until the lever flag turns it solid.
        auto* mb = Make<LeverFloorManager>("LeverFloor", "leverFloor", LAYER_BEHIND, 0, x, y);
        mb->type = TYPE::LEVER_FLOOR;
        ShowPicture(mb, 1);
        Register(mb, gm.leverFloorManager, gm.leverFloorManagerList, gm.leverFloorNum,
                 GameManager::LEVER_FLOOR_ID_BASE);
    }

    void BuildSwitchOnGround(float x, float y) {
        if (gm.switchOnGroundNum >= GameManager::SWITCH_ON_GROUND_MAX) {
            return;
        }
        auto* mb =
            Make<SwitchOnGroundManager>("SwitchOnGround", "switchOnGround", LAYER_OBJECT, ORDER_LOOSE, x, y);
        mb->gravity = gm.gravity;
        mb->type = TYPE::SWITCH_ON_GROUND;
        ShowPicture(mb, 0);
        // A low plate on the cell floor: 9 rows high and 24 wide.
        SetHitSpaces(mb, {-7, 16, 12, 12});
        Register(mb, gm.switchOnGroundManager, gm.switchOnGroundManagerList, gm.switchOnGroundNum,
                 GameManager::SWITCH_ON_GROUND_ID_BASE);
        Util::UpdateMapPassMB_Object(mb, -1);
    }

    void BuildSwitchUpperParts(float x, float y) {
        if (gm.switchUpperPartsNum >= GameManager::SWITCH_UPPER_PARTS_MAX) {
            return;
        }
        auto* mb = Make<SwitchUpperPartsManager>("SwitchUpperParts", "switchUpperParts", LAYER_BEHIND,
                                                 ORDER_DEVICE, x, y);
        mb->type = TYPE::SWITCH_UPPER_PARTS;
        ShowPicture(mb, 0);
        // Smaller than the ground switch, 5 rows high and 12 wide, and entered in the layer behind
        // the objects.
        SetHitSpaces(mb, {-11, 16, 6, 6});
        Register(mb, gm.switchUpperPartsManager, gm.switchUpperPartsManagerList, gm.switchUpperPartsNum,
                 GameManager::SWITCH_UPPER_PARTS_ID_BASE);
        Util::UpdateMapPassMB_BObj(mb, -1);
    }

    void BuildDeviceDoor(float x, float y) {
        if (gm.deviceDoorNum >= GameManager::DEVICE_DOOR_MAX) {
            return;
        }
        auto* mb = Make<DeviceDoorManager>("DeviceDoor", "deviceDoor", LAYER_OBJECT, ORDER_DEVICE, x, y);
        mb->type = TYPE::DEVICE_DOOR;
        ShowPicture(mb, 0);
        Register(mb, gm.deviceDoorManager, gm.deviceDoorManagerList, gm.deviceDoorNum,
                 GameManager::DEVICE_DOOR_ID_BASE);
        // The door starts in the fixed layer, so it is solid from the beginning, unlike the lever
        // floor.
        Util::UpdateMapPassMB_Fix(mb, -1);
    }

    void BuildConveyor(bool left, float x, float y) {
        if (gm.conveyorNum >= GameManager::CONVEYOR_MAX) {
            return;
        }
        auto* mb = Make<ConveyorManager>("Conveyor", "conveyor", LAYER_OBJECT, ORDER_LOOSE, x, y);
        mb->gravity = gm.gravity;
        mb->type = TYPE::CONVEYOR;
        // moveState, turn and dir describe the same direction and have to change together. The
        // left belt starts at picture 3, the right one at picture 0.
        mb->moveState = left ? MOVE_STATE::LEFT : MOVE_STATE::RIGHT;
        mb->pushPower = 999;
        mb->turn = left;
        mb->dir = left ? -1.0f : 1.0f;
        ShowPicture(mb, left ? 3 : 0);
        Register(mb, gm.conveyorManager, gm.conveyorManagerList, gm.conveyorNum,
                 GameManager::CONVEYOR_ID_BASE);
        Util::UpdateMapPassMB_Object(mb, -1);
    }

    // There is one pointer instead of a table, so no limit is tested, and with two door cells the
    // later one is the door that ClearCalc looks for. The hit area is only 6 wide and 16 high, so
    // the character has to reach the middle of the door.
    void BuildGoalDoor(int picture, float x, float y) {
        auto* mb = Make<GoalDoorManager>("GoalDoor", "goalDoor", LAYER_BEHIND, ORDER_BLOCK, x, y);
        mb->type = TYPE::GOAL_DOOR;
        mb->ID = GameManager::GOAL_DOOR_ID_BASE;
        mb->index = 0;
        ShowPicture(mb, picture);
        SetHitSpaces(mb, {0, 16, 3, 3});
        gm.goalDoorManager = mb;
        Util::UpdateMapPassMB_BObj(mb, -1);
    }

    // Sets the values that the player code works with: hit spaces 11, 16, 7 and 7 make a body 27
    // high and 14 wide, on which the push bands and the box placing depend. As with the goal door,
    // the last player cell becomes the one GameManager points to.
    void BuildPlayer(bool facesLeft, float x, float y) {
        auto* mb = Make<PlayerManager>("Player", "player.stand", LAYER_OBJECT, ORDER_PLAYER, x, y);
        LoadPlayerPictures(mb);
        mb->gravity = gm.gravity;
        mb->type = TYPE::PLAYER;
        mb->ID = GameManager::PLAYER_ID_BASE;
        mb->index = 0;
        mb->moveSpeed = 2;
        mb->jumpPower = 5.5f;
        mb->pushPower = 10;
        mb->pushSpeed = 1;
        mb->weight = 5;
        // Flip, turn and dir have to agree from the first step, since WalkCalc sets them only once
        // a direction is pressed.
        if (facesLeft) {
            mb->sprite->flipX = true;
            mb->turn = true;
            mb->dir = -1;
        }
        SetHitSpaces(mb, {11, 16, 7, 7});
        gm.playerManager = mb;
        Util::UpdateMapPassMB_Player(mb, -1);
    }

    GameManager& gm;
};

} // namespace

// A custom layout takes priority over the stage table. A stage number outside 0 to STAGE_NUM - 1,
// or a missing table, builds nothing. Since stageMap is cleared at the end, another call builds
// something only with a custom layout.
void GameManager::DrawMap() {
    if (customMap != nullptr) {
        DrawMap(*customMap);
    } else if (stageMap != nullptr && stageNo >= 0 && stageNo < STAGE_NUM) {
        DrawMap((*stageMap)[static_cast<std::size_t>(stageNo)]);
    }
    // The table is a constant; the scene needs it only for this pass.
    stageMap = nullptr;
}

// Reading order decides the slots and IDs, and also which cells are dropped once a table is full.
void GameManager::DrawMap(const StageLayout& layout) {
    StageBuilder builder(*this);
    for (int row = 0; row < MAP_HEIGHT_CHIP_NUM; ++row) {
        for (int column = 0; column < MAP_WIDTH_CHIP_NUM; ++column) {
            const int code = layout[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            // Cells are placed by their centres, and y falls as the row number rises. With a cell
            // size of 32, row 2 and column 3 give x 112 and y -80.
            const float x = static_cast<float>(MAPCHIP_SIZE * column + MAPCHIP_SIZE / 2);
            const float y = -static_cast<float>(MAPCHIP_SIZE * row + MAPCHIP_SIZE / 2);
            builder.BuildCell(code, x, y);
        }
    }
}
