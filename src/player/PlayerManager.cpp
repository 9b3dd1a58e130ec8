/*
 * Runs the character one step at a time through PlayerCalc, with state as the hub. MainCalc picks
 * a punch, box making or normal movement, MissCalc and ClearCalc detect the two endings, and
 * PlayerSpriteChange turns the state and its counters into a picture. A miss and a clear exclude
 * each other: MissCalc does nothing in PLAYER_CLEAR, and ClearCalc does nothing in PLAYER_MISS.
 */
#include "player/PlayerManager.h"

#include "audio/SoundManager.h"
#include "boot/AnalyticsLogManager.h"
#include "engine/Engine.h"
#include "physics/Common.h"
#include "player/SpritePicture.h"
#include "scene/GameManager.h"
#include "title/SaveKeys.h"
#include "title/TitleManager.h"
#include "title/TitleScene.h"
#include "world/Util.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

constexpr float MISS_FLOOR_Y = -360;   // fallen below the screen
constexpr float MISS_RESTART_Y = -400; // the fall-away is out of sight
constexpr int CLEAR_PANEL_FRAME = 60;  // frames after the touch before the panel or the exit
constexpr int FINAL_STAGE_NO = 21;
constexpr int LATE_JUMP_FRAMES = 5; // airborne frames in which a jump is still allowed

// Takes a pointer to a member instead of a clip, so the sound table is read only after the null
// check.
void PlaySound(engine::ClipId Sounds::*clip) {
    if (SoundManager::sounds != nullptr) {
        SoundManager::PlayOneShot(SoundManager::sounds->*clip);
    }
}

} // namespace

// alpha is narrowed to a byte, so it has to be within 0 to 255; MakeBox passes 0 and the
// appearance effect passes 255.
engine::Color PlayerManager::MadeBoxColor(int stageNo, int alpha) {
    const auto a = static_cast<std::uint8_t>(alpha);
    return stageNo >= 14 ? engine::Color::FromBytes(50, 245, 246, a)
                         : engine::Color::FromBytes(54, 207, 86, a);
}

// The order matters. MissCalc comes before ClearCalc, so a miss wins when both would happen in one
// step. The picture is chosen before ClearCalc advances clearCount, so clear picture 0 gets its
// turn on the step after the door is touched.
void PlayerManager::PlayerCalc() {
    MainCalc();
    MissCalc();
    PlayerSpriteChange();
    ClearCalc();
}

void PlayerManager::InitActionCount() {
    punchCount = 0;
    makeBoxCount = 0;
}

// Punching and box making return early, which skips walking, jumping, Common::MoveCalc and pushing
// for that step.
void PlayerManager::MainCalc() {
    if (state == STATE::PLAYER_MISS || state == STATE::PLAYER_CLEAR) {
        return;
    }
    // A new press restarts the punch from count 0 even while one is running, provided PunchHit has
    // given canPunch back. During box making the press is ignored and control falls through to the
    // box code below.
    if (canPunch && gm->pushPunch && gm->pushPunchCount == 1) {
        if (state != STATE::PLAYER_MAKE) {
            punchCount = 0;
            PunchAction();
            return;
        }
    } else if (state == STATE::PLAYER_PUNCH) {
        PunchAction();
        return;
    }
    if (gm->pushMakeBox && gm->pushMakeBoxCount == 1) {
        if (state == STATE::PLAYER_MAKE) {
            MakeBoxAction();
            return;
        }
        // On success this sets the state to PLAYER_MAKE, so the test below creates the box in this
        // same step.
        CheckMakeBox();
    }
    if (state == STATE::PLAYER_MAKE) {
        MakeBoxAction();
        return;
    }
    // WalkCalc and JumpCalc set moveX and addPower before the move. PushCalc comes last because
    // its pushing pose has to replace the WALK state set by WalkCalc.
    WalkCalc();
    JumpCalc();
    Common::MoveCalc(this);
    PushCalc();
}

void PlayerManager::WalkCalc() {
    if (gm->pushLeft || gm->pushRight) {
        // Rounding up gives whole-unit steps: a moveSpeed of 1.5 moves 2 units. When both
        // directions are held, left wins.
        const float speed = std::ceil(moveSpeed);
        if (gm->pushLeft) {
            moveX = -speed;
            dir = -1;
            turn = true;
        } else {
            moveX = speed;
            dir = 1;
            turn = false;
        }
        if (sprite != nullptr) {
            sprite->flipX = turn;
        }
        state = STATE::WALK;
        walkCount = (walkCount + 1) & 0x7fffffff;
    } else {
        walkCount = 0;
        moveX = 0;
        state = STATE::STAND;
    }
}

void PlayerManager::JumpCalc() {
    if (!gm->pushJump || gm->pushJumpCount != 1) {
        return;
    }
    // A late jump needs an airJumpNum left and fewer than five airborne steps. A jump from the
    // ground uses one up too, so with airJumpNum at 1 a second press in the air is refused.
    if (onGround || (airJumpNum >= 1 && notOnGoundConut < LATE_JUMP_FRAMES)) {
        onGround = false;
        addPower = jumpPower;
        airJumpNum -= 1;
    }
}

void PlayerManager::PushCalc() {
    if (!onGround) {
        return;
    }
    if (!((gm->pushLeft && turn) || (gm->pushRight && !turn))) {
        return;
    }
    // A fixed thing in front rules out pushing even when an object is there as well.
    if (Util::CheckHitMBdir_Fix(this, dir, -1) || !Util::CheckHitMBdir_Object(this, dir, -1)) {
        return;
    }
    SetPushSpriteType();
    // Pushes in single steps, the character following after each one, and stops at the first that
    // fails. A pushSpeed of 1 gives one step, 1.5 gives two.
    for (int i = 0; static_cast<float>(i) < pushSpeed; ++i) {
        if (!Common::PushAction(this, dir)) {
            break;
        }
        Util::UpdateMapPassMBdirMove_Player(this, dir, false);
    }
}

// Scans the column just in front of the body from the feet up and picks the pose from the height
// at which something is met. With hit spaces 11 and 16 there are 27 rows, j 0 to 26, so the three
// bands are the lowest, middle and highest three rows.
void PlayerManager::SetPushSpriteType() {
    const int height = static_cast<int>(HITSPACE_UP + HITSPACE_DOWN);
    if (height <= 0) {
        return;
    }
    const float columnX = turn ? X() - HITSPACE_LEFT - 1 : X() + HITSPACE_RIGHT;
    const float bottomY = Y() - HITSPACE_DOWN + 1;
    bool top = false;
    bool middle = false;
    bool bottom = false;
    int runs = 0;
    bool below = false;
    for (int j = 0; j < height; ++j) {
        const bool occupied = Util::GetHitPointID_Object(columnX, bottomY + static_cast<float>(j)) != 0;
        // A run starts where an occupied row follows an empty one, so one tall object counts once,
        // however many rows it fills.
        if (occupied && !below) {
            ++runs;
            if (runs >= 2) {
                return; // two separate things in front: keep the walking pose
            }
        }
        if (occupied) {
            top = top || (j >= 24 && j <= 26);
            middle = middle || (j >= 9 && j <= 11);
            bottom = bottom || (j >= 0 && j <= 2);
        }
        below = occupied;
    }
    // Middle is tested first: a full-size box on the same floor fills the three bands and gets the
    // middle pose. If no band is met, the state stays as WalkCalc left it.
    if (middle) {
        state = STATE::PLAYER_PUSH_MIDDLE;
    } else if (top) {
        state = STATE::PLAYER_PUSH_TOP;
    } else if (bottom) {
        state = STATE::PLAYER_PUSH_BOTTOM;
    }
}

void PlayerManager::MissCalc() {
    if (state == STATE::PLAYER_CLEAR) {
        return;
    }
    if (state == STATE::PLAYER_MISS) {
        // The fall-away starts with the addPower that PlayerMiss set, so the character hops up
        // first, then drops ever faster while drifting left. It moves the transform directly,
        // without collision tests.
        addPower = addPower - gravity;
        gameObject->transform.position = {X() - 1, Y() + addPower, 0};
        if (Y() < MISS_RESTART_Y) {
            gm->CheckInterstitial();
        }
        return;
    }
    if (Y() < MISS_FLOOR_Y) {
        PlayerMiss();
    }
    if (gm->trapNum != 0 && Util::CheckHitMB_Trap(this, -1)) {
        PlayerMiss();
    }
}

// Starts the miss for falls and traps here and for callers outside the class. A character that has
// reached the goal can no longer miss.
void PlayerManager::PlayerMiss() {
    if (state == STATE::PLAYER_CLEAR) {
        return;
    }
    ShowPicture(sprite, spriteMiss, 0);
    PlaySound(&Sounds::missSE);
    state = STATE::PLAYER_MISS;
    // MissCalc does not update the collision map during the fall-away, so the character's entry
    // has to be cleared here.
    Util::UpdateMapPassMBclear_Player(this);
    addPower = jumpPower;
}

void PlayerManager::PlayerSpriteChange() {
    switch (state) {
    case STATE::STAND:
        ShowPicture(sprite, spriteStand, 0);
        break;
    case STATE::WALK:
        // Six pictures, each held for walkRate steps: with a rate of 4 the cycle is 24 steps, and
        // walkCount 33 gives 9 / 4, picture 2.
        ShowPicture(sprite, spriteWalk, static_cast<std::size_t>((walkCount % (walkRate * 6)) / walkRate));
        break;
    case STATE::FLOAT:
        ShowPicture(sprite, spriteJump, 0);
        break;
    case STATE::FALL:
        ShowPicture(sprite, spriteFall, 0);
        break;
    case STATE::PLAYER_PUSH_TOP:
    case STATE::PLAYER_PUSH_MIDDLE:
    case STATE::PLAYER_PUSH_BOTTOM: {
        const auto& pictures = state == STATE::PLAYER_PUSH_TOP      ? spritePushTop
                               : state == STATE::PLAYER_PUSH_MIDDLE ? spritePushMiddle
                                                                    : spritePushBottom;
        // walkCount still advances while pushing, since WalkCalc runs before PushCalc. With a rate
        // of 6 the cycle is 36 steps, and count 20 shows picture 3.
        ShowPicture(sprite, pictures, static_cast<std::size_t>((walkCount % (pushRate * 6)) / pushRate));
        break;
    }
    case STATE::PLAYER_PUNCH:
        // Later counts leave the last punch picture in place until the state changes.
        if (punchCount >= 0 && punchCount <= 2) {
            ShowPicture(sprite, spritePunch, static_cast<std::size_t>(punchCount));
        }
        break;
    case STATE::PLAYER_MAKE:
        // Counts without a case keep the picture before them, so picture 1 holds through count 3
        // and picture 2 through count 5.
        switch (makeBoxCount) {
        case 0:
            ShowPicture(sprite, spriteMakeBox, 0);
            break;
        case 1:
            ShowPicture(sprite, spriteMakeBox, 1);
            break;
        case 4:
            ShowPicture(sprite, spriteMakeBox, 2);
            break;
        case 6:
            ShowPicture(sprite, spriteMakeBox, 3);
            break;
        default:
            break;
        }
        break;
    case STATE::PLAYER_MISS:
        ShowPicture(sprite, spriteMiss, 0);
        break;
    case STATE::PLAYER_CLEAR:
        if (clearCount >= 0 && clearCount <= 10) {
            ShowPicture(sprite, spriteClear, static_cast<std::size_t>(clearCount));
        }
        break;
    default:
        break;
    }
}

void PlayerManager::ClearCalc() {
    if (state == STATE::PLAYER_MISS) {
        return;
    }
    if (state == STATE::PLAYER_CLEAR) {
        // Movement goes on after the goal is touched, even once the count has ended, with moveX
        // held at 0.
        Common::MoveCalc(this);
        if (clearCount > CLEAR_PANEL_FRAME) {
            return;
        }
        // The count then moves on to 61 and stops there, so the sequence end runs only once.
        if (clearCount == CLEAR_PANEL_FRAME) {
            ClearSequenceEnd();
        }
        clearCount += 1;
        return;
    }
    if (gm->goalDoorManager != nullptr && Util::CheckHitCol_MBtoGoalDoor(this, nullptr)) {
        state = STATE::PLAYER_CLEAR;
        punchCount = 0;
        makeBoxCount = 0;
        clearCount = 0;
        moveX = 0;
        if (engine::KeyValueStore* store = engine::Engine::Get().store) {
            // The saved stage number only rises: replaying stage 3 with 7 stored changes nothing.
            // Without a store the clear still goes on, unsaved.
            if (store->GetInt(SaveKeys::CLEAR_STAGE_NO, SaveKeys::CLEAR_STAGE_NO_DEFAULT) <
                GameManager::stageNo) {
                store->SetInt(SaveKeys::CLEAR_STAGE_NO, GameManager::stageNo);
                store->Flush();
            }
        }
        PlaySound(&Sounds::clearSE);
    }
}

// Logs a stage's first clear, then either returns to the title after the final stage or opens the
// clear panel. The stored flag of 1 keeps later clears from being logged; with no store there is
// no such memory, so each clear is logged.
void PlayerManager::ClearSequenceEnd() {
    engine::KeyValueStore* store = engine::Engine::Get().store;
    if (GameManager::stageNo == FINAL_STAGE_NO) {
        if (store == nullptr ||
            store->GetInt(SaveKeys::STAGE_END_FIRST_CLEAR, SaveKeys::STAGE_END_FIRST_CLEAR_DEFAULT) != 1) {
            if (store != nullptr) {
                store->SetInt(SaveKeys::STAGE_END_FIRST_CLEAR, 1);
            }
            AnalyticsLogManager::AnalyticsLog("stage_first_clear", "stage_first_clear_StageEnd", 1);
            AnalyticsLogManager::AnalyticsLog("all_stage_clear", "AllStageClear", 1);
        }
        gm->InitChangeScene();
        GameManager::retryCount = 0;
        // The title opens on its title screen, not on the stage menu.
        TitleManager::changeSceneFlag = false;
        engine::Engine::Get().world.LoadScene(TitleScene::NAME);
        return;
    }
    const std::string key = SaveKeys::StageFirstClear(GameManager::stageNo);
    if (store == nullptr || store->GetInt(key, SaveKeys::STAGE_FIRST_CLEAR_DEFAULT) != 1) {
        if (store != nullptr) {
            store->SetInt(key, 1);
        }
        AnalyticsLogManager::AnalyticsLog(
            "stage_first_clear", "stage_first_clear_Stage" + SaveKeys::TwoDigits(GameManager::stageNo), 1);
    }
    GameManager::retryCount = 0;
    if (gm->canvasClear != nullptr) {
        gm->canvasClear->SetActive(true);
    }
}
