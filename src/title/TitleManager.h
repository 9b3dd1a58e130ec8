#pragma once
// The single controller of "TitleScene": the animated title in three versions by progress, the
// stage-select menu, the hidden unlock of every stage, and every handler of the settings,
// credits, data-reset and link screens. It lives as long as the scene; what it needs between
// visits is in the store or in its static fields.

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Ui.h"

#include <array>
#include <atomic>
#include <vector>

class TitleManager : public engine::Behaviour {
public:
    static constexpr int STAGE_BUTTON_NUM = 20;
    static constexpr int FINAL_STAGE_NO = 21;
    static constexpr int VOLUME_METER_NUM = 5;
    // Menu openings in one visit that unlock every stage. Not shown to the user.
    static constexpr int SECRET_COMMAND_TAP_COUNT = 10;

    // Title pictures and their lists (index = titleVersion - 1; the logo list interleaves
    // Japanese and English: 2 x (titleVersion - 1) is Japanese, one more is English).
    engine::SceneObject* titleBack = nullptr;
    engine::SpriteRenderer* spriteTitleBack = nullptr;
    std::vector<engine::PictureId> spritesTitleBack;
    engine::SceneObject* titleChara = nullptr;
    engine::SpriteRenderer* spriteTitleChara = nullptr;
    std::vector<engine::PictureId> spritesTitleChara;
    engine::SceneObject* titleLogo = nullptr;
    engine::SpriteRenderer* spriteTitleLogo = nullptr;
    std::vector<engine::PictureId> spritesTitleLogo;

    engine::SceneObject* canvasTitle = nullptr;
    engine::SceneObject* canvasMenu = nullptr;
    engine::SceneObject* canvasSetting = nullptr;
    engine::SceneObject* canvasCredit = nullptr;
    engine::SceneObject* canvasClearDataConfirm = nullptr;
    engine::SceneObject* canvasClearDataOK = nullptr;
    engine::SceneObject* imageTextStart = nullptr;
    engine::Image* imageImageTextStart = nullptr;
    engine::SceneObject* buttonScreenTap = nullptr;
    engine::Button* buttonButtonScreenTap = nullptr;
    std::array<engine::Button*, STAGE_BUTTON_NUM> stageButtons{};
    engine::SceneObject* buttonStageEnd = nullptr;
    engine::SceneObject* canvasDebugManager = nullptr;

    // Settings screen.
    engine::SceneObject* buttonButtonMusic = nullptr;
    engine::SceneObject* buttonButtonMusicMute = nullptr;
    engine::SceneObject* buttonButtonSound = nullptr;
    engine::SceneObject* buttonButtonSoundMute = nullptr;
    std::array<engine::Button*, VOLUME_METER_NUM> buttonMusicVolumes{};
    std::array<engine::Button*, VOLUME_METER_NUM> buttonSoundVolumes{};
    std::array<engine::Image*, VOLUME_METER_NUM> imageMusicVolumes{};
    std::array<engine::Image*, VOLUME_METER_NUM> imageSoundVolumes{};
    std::array<engine::PictureId, 2> volumeSprites{engine::NO_PICTURE, engine::NO_PICTURE}; // lit, unlit
    engine::Image* imageButtonEnglish = nullptr;
    engine::Image* imageButtonJapanese = nullptr;
    engine::Text* textPrivacyPolicy = nullptr;
    engine::Text* textClearData = nullptr;
    engine::Text* textCredit = nullptr;
    engine::Text* textClearDataConfirm = nullptr;
    engine::Text* textClearDataConfirmYes = nullptr;
    engine::Text* textClearDataConfirmNo = nullptr;
    engine::Text* textClearDataOK = nullptr;
    engine::Text* textTwitter = nullptr;
    engine::Text* textReview = nullptr;
    engine::Text* textOtherGames = nullptr;
    engine::SceneObject* TextCreditHeaderJ = nullptr;
    engine::SceneObject* TextCreditHeaderE = nullptr;

    // True when the title should open straight on the stage-select menu.
    static bool changeSceneFlag;
    // Start-up failures of the outside services. The analytics check may finish on another thread.
    static std::atomic<bool> errorAnalytics;
    static bool errorAds;

    void Start() override;
    void Update() override;

    // Title and stage select.
    void TapTitle();
    void CloseMenu();
    void PushSelectStageButton(int stageNo);
    void CheckTitleVersion();
    void ChangeTitleImage();
    void InitTitleData();
    void CheckStageButton();
    void SecretCommand();
    void InitGameManagerReference();

    // Settings, credits, data reset, language and links.
    void PushSetting();
    void CloseSetting();
    void PushCredit();
    void CloseCredit();
    void PushClearData();
    void PushClearDataYes();
    void PushClearDataNo();
    void PushClearDataOK();
    void PushButtonEnglish();
    void PushButtonJapanese();
    void PushButtonTwitter();
    void PushButtonPrivacyPolicy();
    void PushButtonReview();
    void PushButtonOtherGames();
    void PushButtonMusic();
    void PushButtonMusicMute();
    void PushButtonSound();
    void PushButtonSoundMute();
    void PushMusicVolumeMeter(int volume);
    void PushSoundVolumeMeter(int volume);
    void PushMusicVolumeMeterDown();
    void PushMusicVolumeMeterUp();
    void PushSoundVolumeMeterDown();
    void PushSoundVolumeMeterUp();
    void PushDebugMode();
    void ChangeLanguage();
    void CheckMusicMute();
    void CheckSoundMute();
    void MusicControl();
    void SoundControl();

    int TitleVersion() const { return titleVersion; }
    int Count() const { return count; }

    static void ResetForTests();

private:
    void ApplyStoredMutes();
    void OpenLink(const std::string& url);

    int count = 0;
    float transLogo = 0;
    float transChara = 0;
    float floatPower = 0;
    float floatSpeed = 0.02f;
    int titleVersion = 1;
    int clearStageNo = 0;
    int countSecretCommand = 0;
};
