/*
 * Runs the title from two entry points: Start sets the scene up from the saved progress, and
 * Update plays the animation from a frame counter. The order in Start matters, because the title
 * version must be known before pictures are chosen, and the cleared stage must be read before the
 * menu can open. Static fields carry requests between visits, while the counters and opacities
 * start over with each controller.
 */
#include "title/TitleManager.h"

#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "boot/AnalyticsLogManager.h"
#include "debug/DebugManager.h"
#include "engine/Engine.h"
#include "physics/Common.h"
#include "scene/GameManager.h"
#include "title/SaveData.h"
#include "title/SaveKeys.h"
#include "title/TitleWidgets.h"
#include "world/Util.h"

#include <string>

bool TitleManager::changeSceneFlag = false;
std::atomic<bool> TitleManager::errorAnalytics{false};
bool TitleManager::errorAds = false;

namespace {

// The background travels 240 units at 0.1 a frame, so the drift lasts about 2400 frames.
constexpr float BACK_START_X = -120;
constexpr float BACK_END_X = 120;
constexpr float DRIFT_PER_FRAME = 0.1f;
constexpr float FLOAT_POWER_LIMIT = 0.6f;
constexpr int TAP_ENABLE_FRAME = 10;
// Blinking prompt: shown while count mod 90 is at most 60 (61 frames on, 29 off).
constexpr int BLINK_PERIOD = 90;
constexpr int BLINK_ON_LAST = 60;

const engine::Color PROMPT_COLOR = engine::Color::FromBytes(243, 241, 219, 255);

void SetOpacity(engine::SpriteRenderer* sprite, float opacity) {
    if (sprite != nullptr) {
        sprite->color = engine::Color{1, 1, 1, opacity};
    }
}

// Adds step until 1 is reached, never past it.
void FadeIn(float& opacity, float step) {
    if (opacity < 1) {
        opacity += step;
        if (opacity > 1) {
            opacity = 1;
        }
    }
}

void SetActive(engine::SceneObject* obj, bool value) {
    if (obj != nullptr) {
        obj->SetActive(value);
    }
}

void SetPicture(engine::SpriteRenderer* sprite, const std::vector<engine::PictureId>& pictures,
                std::size_t index) {
    if (sprite != nullptr && index < pictures.size()) {
        sprite->picture = pictures[index];
    }
}

} // namespace

// CheckTitleVersion comes first because ChangeTitleImage indexes by its result. The stored mutes
// are applied before PlayMusic, so muted music is not heard for a moment. TapTitle is last because
// SecretCommand reads the clearStageNo that CheckStageButton loads.
void TitleManager::Start() {
    CheckTitleVersion();
    ChangeLanguage();
    ChangeTitleImage();
    InitTitleData();
    CheckStageButton();
    ApplyStoredMutes();
    CheckMusicMute();
    CheckSoundMute();
    MusicControl();
    SoundControl();
    MusicManager::PlayMusic();
    InitGameManagerReference();
    if (changeSceneFlag) {
        TapTitle();
    }
}

void TitleManager::ApplyStoredMutes() {
    if (MusicManager::audioSourceMusic != nullptr) {
        MusicManager::audioSourceMusic->SetMute(
            SaveData::Get(SaveKeys::MUSIC_MUTE, SaveKeys::MUSIC_MUTE_DEFAULT) == 1);
    }
    if (SoundManager::audioSourceSound != nullptr) {
        SoundManager::audioSourceSound->SetMute(
            SaveData::Get(SaveKeys::SOUND_MUTE, SaveKeys::SOUND_MUTE_DEFAULT) == 1);
    }
}

// In versions 1 and 2 the logo fades in from frame 61 over 200 frames, the character from 181 over
// 100, and the prompt starts at 241. In version 3 the character comes first at 61, the logo at 301
// and the prompt at 601.
void TitleManager::Update() {
    const int c = count;
    // Equality makes this a single event. After a direct opening of the menu the counter is still
    // 0, so the screen button wakes ten frames after the menu closes.
    if (c == TAP_ENABLE_FRAME && buttonButtonScreenTap != nullptr) {
        buttonButtonScreenTap->enabled = true;
    }
    if (titleBack != nullptr && titleBack->transform.position.x < BACK_END_X) {
        titleBack->transform.position.x += DRIFT_PER_FRAME;
        // In version 3 the character moves in step with the background, keeping the offset it was
        // given at the start.
        if (titleVersion == 3 && titleChara != nullptr) {
            titleChara->transform.position.x += DRIFT_PER_FRAME;
        }
    }
    if (c >= 61) {
        if (titleVersion == 3) {
            FadeIn(transChara, 0.01f);
            SetOpacity(spriteTitleChara, transChara);
        } else {
            FadeIn(transLogo, 0.005f);
            SetOpacity(spriteTitleLogo, transLogo);
        }
    }
    if (c >= 181 && titleVersion != 3) {
        FadeIn(transChara, 0.01f);
        SetOpacity(spriteTitleChara, transChara);
        if (titleChara != nullptr) {
            titleChara->transform.position.y += floatPower;
        }
        // floatPower is the character's speed per frame and floatSpeed its change. The speed
        // climbs by 0.02 to about 0.6, then falls to about -0.6, which carries y roughly 18 units
        // from its start and back. The sign tests let a value just past the limit turn round once
        // instead of flipping again on the next frame.
        floatPower += floatSpeed;
        if ((floatSpeed > 0 && floatPower > FLOAT_POWER_LIMIT) ||
            (floatSpeed < 0 && floatPower < -FLOAT_POWER_LIMIT)) {
            floatSpeed = -floatSpeed;
        }
    }
    if (c >= 241 && titleVersion != 3) {
        // 241 mod 90 is 61, so the prompt begins in its hidden phase and first appears at frame
        // 270. Version 3 does the same from 601, appearing at 630.
        SetActive(imageTextStart, c % BLINK_PERIOD <= BLINK_ON_LAST);
    }
    if (c >= 301 && titleVersion == 3) {
        FadeIn(transLogo, 0.005f);
        SetOpacity(spriteTitleLogo, transLogo);
    }
    if (c >= 601 && titleVersion == 3) {
        SetActive(imageTextStart, c % BLINK_PERIOD <= BLINK_ON_LAST);
    }
    // While the menu was opened directly the animation waits, so it starts afresh on closing.
    if (!changeSceneFlag) {
        ++count;
    }
}

void TitleManager::CheckTitleVersion() {
    const int lastPlay = SaveData::Get(SaveKeys::LAST_PLAY_STAGE_NO, SaveKeys::LAST_PLAY_STAGE_NO_DEFAULT);
    // Anything outside 14 to 21, a fresh save's 0 included, falls to version 1, so the version
    // stays within 1 to 3.
    if (lastPlay >= 14 && lastPlay <= 20) {
        titleVersion = 2;
    } else if (lastPlay == 21) {
        titleVersion = 3;
    } else {
        titleVersion = 1;
    }
}

void TitleManager::ChangeTitleImage() {
    const auto index = static_cast<std::size_t>(titleVersion - 1);
    SetPicture(spriteTitleBack, spritesTitleBack, index);
    SetPicture(spriteTitleChara, spritesTitleChara, index);
    // Version 3 starts centred because it drifts sideways from there; the others start at the
    // point they bob from.
    if (titleChara != nullptr) {
        titleChara->transform.position.x = titleVersion == 3 ? 0.0f : 36.0f;
        titleChara->transform.position.y = titleVersion == 3 ? 0.0f : -66.0f;
    }
    const engine::Color prompt = titleVersion == 3 ? engine::Color{1, 1, 1, 1} : PROMPT_COLOR;
    // The prompt is either a picture or a child text, so both are tinted when present.
    if (imageImageTextStart != nullptr) {
        imageImageTextStart->color = prompt;
        if (auto* text = imageTextStart->GetComponentInChildren<engine::Text>()) {
            text->color = prompt;
        }
    }
}

// The opacity fields and the sprites are zeroed together, since Update fades the fields and copies
// them to the sprites.
void TitleManager::InitTitleData() {
    SetOpacity(spriteTitleLogo, 0);
    SetOpacity(spriteTitleChara, 0);
    if (titleBack != nullptr) {
        titleBack->transform.position.x = BACK_START_X;
        titleBack->transform.position.y = 0;
    }
    SetActive(imageTextStart, false);
    count = 0;
    transLogo = 0;
    transChara = 0;
    floatPower = 0;
    floatSpeed = 0.02f;
    if (SoundManager::audioSourceSound != nullptr) {
        SoundManager::audioSourceSound->clip = engine::NO_CLIP;
    }
}

void TitleManager::CheckStageButton() {
    clearStageNo = SaveData::Get(SaveKeys::CLEAR_STAGE_NO, SaveKeys::CLEAR_STAGE_NO_DEFAULT);
    // Button i belongs to stage i + 1, which opens once stage i is cleared: with clearStageNo 3,
    // stages 1 to 4 are clickable, and with 0 only stage 1.
    for (int i = 0; i < STAGE_BUTTON_NUM; ++i) {
        TitleWidgets::SetClickable(stageButtons[static_cast<std::size_t>(i)], clearStageNo >= i);
    }
    SetActive(buttonStageEnd, clearStageNo == 20 || clearStageNo == 21);
}

// Each opening counts toward the secret command, including the direct one made by Start.
void TitleManager::TapTitle() {
    SecretCommand();
    SetActive(canvasMenu, true);
    SetActive(buttonScreenTap, false);
}

void TitleManager::CloseMenu() {
    SetActive(canvasMenu, false);
    SetActive(buttonScreenTap, true);
    // Clearing the flag lets Update count again; left set, the prompt and fades would stay frozen.
    changeSceneFlag = false;
}

void TitleManager::PushSelectStageButton(int stageNo) {
    // The number is static, so it outlives this scene; it is set before the load is requested.
    GameManager::stageNo = stageNo;
    engine::Engine::Get().world.LoadScene("GameMainScene");
}

void TitleManager::SecretCommand() {
    // From stage 20 on every button is already available, so there is nothing to unlock.
    if (clearStageNo == 20 || clearStageNo == 21) {
        return;
    }
    ++countSecretCommand;
    DebugManager::Log(std::to_string(countSecretCommand));
    if (countSecretCommand == SECRET_COMMAND_TAP_COUNT) {
        AnalyticsLogManager::AnalyticsLog("secret_command", "SecretCommand", 1);
        // The store is written before CheckStageButton reads it back. That refreshes clearStageNo
        // to 21, opens the buttons and makes later calls return early.
        SaveData::Set(SaveKeys::CLEAR_STAGE_NO, FINAL_STAGE_NO);
        SaveData::Flush();
        if (SoundManager::sounds != nullptr) {
            SoundManager::PlayOneShot(SoundManager::sounds->soundTest);
        }
        CheckStageButton();
        countSecretCommand = 0;
    }
}

void TitleManager::InitGameManagerReference() {
    // These pointers are static and outlast the scene that set them, so they are emptied on each
    // title visit.
    Util::gm = nullptr;
    Common::gm = nullptr;
    DebugManager::gm = nullptr;
}

void TitleManager::ResetForTests() {
    changeSceneFlag = false;
    errorAnalytics = false;
    errorAds = false;
}
