// Input of the play scene: the keyboard, the press counters, the on-screen button handlers and
// pause.

#include "audio/MusicManager.h"
#include "engine/Engine.h"
#include "scene/GameManager.h"

namespace {

constexpr engine::Color PRESSED_TINT = engine::Color::FromBytes(164, 164, 164, 180);

// Frames held so far: a press kept for three frames gives 1, 2, 3, and the first frame without it
// gives 0.
int Counted(bool held, int count) {
    return held ? count + 1 : 0;
}

// UnPause is called only on music that is really paused; a missing source is skipped.
void ResumeMusicIfPaused() {
    auto* music = MusicManager::audioSourceMusic;
    if (music != nullptr && music->IsPaused()) {
        music->UnPause();
    }
}

} // namespace

// The arrows are read as held keys, so their flags come back on the next update after PushPause or
// OnFocus cleared them. Jump, punch and box react only to the moment of pressing and need a new
// press. Releases are tested as events, so an idle keyboard does not cancel an on-screen button.
void GameManager::PlayKeyBoard() {
    const auto& input = engine::Engine::Get().input;
    using engine::Key;
    // For each key the press (or hold) test runs before the release test, so a key pressed and
    // released inside one frame leaves its flag clear.
    if (input.GetKey(Key::Left)) {
        PushLeftButton();
    }
    if (input.GetKeyUp(Key::Left)) {
        ReleaseLeftButton();
    }
    if (input.GetKey(Key::Right)) {
        PushRightButton();
    }
    if (input.GetKeyUp(Key::Right)) {
        ReleaseRightButton();
    }
    if (input.GetKeyDown(Key::Space)) {
        pushJump = true;
    }
    if (input.GetKeyUp(Key::Space)) {
        pushJump = false;
    }
    if (input.GetKeyDown(Key::Z)) {
        pushPunch = true;
    }
    if (input.GetKeyUp(Key::Z)) {
        pushPunch = false;
    }
    if (input.GetKeyDown(Key::X)) {
        pushMakeBox = true;
    }
    if (input.GetKeyUp(Key::X)) {
        pushMakeBox = false;
    }
    // Goes straight to RetryScene, not through CheckInterstitial, so retryCount is not raised
    // here. The return leaves only this method; Update still runs its remaining steps.
    if (input.GetKey(Key::R)) {
        RetryScene();
        return;
    }
}

// Runs after PlayKeyBoard and before the player's step, so a key pressed in this frame already
// counts as 1 there. Update stops before this while paused, which freezes the counts.
void GameManager::CountButton() {
    pushLeftCount = Counted(pushLeft, pushLeftCount);
    pushRightCount = Counted(pushRight, pushRightCount);
    pushJumpCount = Counted(pushJump, pushJumpCount);
    pushPunchCount = Counted(pushPunch, pushPunchCount);
    pushMakeBoxCount = Counted(pushMakeBox, pushMakeBoxCount);
}

// Runs every frame while the key is held, so it may only do things that are harmless to repeat.
void GameManager::PushLeftButton() {
    pushLeft = true;
    if (buttonLeftImage != nullptr) {
        buttonLeftImage->color = PRESSED_TINT;
    }
}

void GameManager::ReleaseLeftButton() {
    pushLeft = false;
    if (buttonLeftImage != nullptr) {
        buttonLeftImage->color = buttonLeftColor;
    }
}

void GameManager::PushRightButton() {
    pushRight = true;
    if (buttonRightImage != nullptr) {
        buttonRightImage->color = PRESSED_TINT;
    }
}

void GameManager::ReleaseRightButton() {
    pushRight = false;
    if (buttonRightImage != nullptr) {
        buttonRightImage->color = buttonRightColor;
    }
}

void GameManager::PushJumpButton() {
    pushJump = true;
}
void GameManager::ReleaseJumpButton() {
    pushJump = false;
}
void GameManager::PushPunchButton() {
    pushPunch = true;
}
void GameManager::ReleasePunchButton() {
    pushPunch = false;
}
void GameManager::PushMakeBoxButton() {
    pushMakeBox = true;
}
void GameManager::ReleaseMakeBoxButton() {
    pushMakeBox = false;
}

// The flags are cleared because PlayKeyBoard does not run during a pause: a key let go meanwhile
// would go unnoticed and its flag would stay set afterwards.
void GameManager::PushPause() {
    pushLeft = false;
    pushRight = false;
    pushJump = false;
    pushPunch = false;
    pushMakeBox = false;
    pause = true;
    if (canvasPause != nullptr) {
        canvasPause->SetActive(true);
    }
}

void GameManager::ClosePause() {
    pause = false;
    if (canvasPause != nullptr) {
        canvasPause->SetActive(false);
    }
    // An ad may have paused the music.
    ResumeMusicIfPaused();
}
