// The settings screen's handlers: screens, credits, mute and volume, language, data reset,
// links and the hidden debug unlock. Every setting is stored at once; closing the screen flushes.

#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "boot/AnalyticsLogManager.h"
#include "debug/DebugManager.h"
#include "engine/Engine.h"
#include "title/SaveData.h"
#include "title/SaveKeys.h"
#include "title/TitleLinks.h"
#include "title/TitleManager.h"
#include "title/TitleTexts.h"
#include "title/TitleWidgets.h"

namespace {

// These tints multiply nothing by themselves: ChangeLanguage gives one to each language button, so
// exactly one of the two looks selected.
const engine::Color LANGUAGE_SELECTED = engine::Color::FromBytes(255, 224, 182, 255);
const engine::Color LANGUAGE_OTHER = engine::Color::FromBytes(183, 163, 163, 255);

// A null object is skipped, so a handler can switch several canvases or panels without checking
// each pointer, and one missing widget does not stop the rest of the handler.
void SetActive(engine::SceneObject* obj, bool value) {
    if (obj != nullptr) {
        obj->SetActive(value);
    }
}

void SetText(engine::Text* text, const std::string& value) {
    if (text != nullptr) {
        text->text = value;
    }
}

void PlaySoundTest() {
    if (SoundManager::sounds != nullptr) {
        SoundManager::PlayOneShot(SoundManager::sounds->soundTest);
    }
}

// Mute buttons: the one shown tells what pressing it does; meter buttons work only while audible.
void ShowMuteState(engine::AudioSource* source, engine::SceneObject* buttonOn,
                   engine::SceneObject* buttonMuted,
                   const std::array<engine::Button*, TitleManager::VOLUME_METER_NUM>& meterButtons) {
    // A missing source counts as audible: the "on" button is shown and the meter buttons stay
    // clickable.
    const bool muted = source != nullptr && source->Mute();
    SetActive(buttonOn, !muted);
    SetActive(buttonMuted, muted);
    for (auto* button : meterButtons) {
        TitleWidgets::SetClickable(button, !muted);
    }
}

// Levels 0 to 5 set the volume; any other stored value leaves it as it was. The meter lights
// the cells below the stored value either way.
void ShowVolume(const char* key, int defaultLevel, engine::AudioSource* source,
                const std::array<engine::Image*, TitleManager::VOLUME_METER_NUM>& cells,
                const std::array<engine::PictureId, 2>& volumeSprites) {
    const int level = SaveData::Get(key, defaultLevel);
    if (source != nullptr && level >= 0 && level <= SaveKeys::VOLUME_LEVEL_MAX) {
        source->SetVolume(static_cast<float>(level) * SaveKeys::VOLUME_PER_LEVEL);
    }
    // A level of 3 gives cells 0, 1 and 2 the first sprite and the rest the second. The index is
    // cast to int so that the comparison stays signed; compared as unsigned, a negative stored
    // level would become huge and light every cell.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] != nullptr) {
            cells[i]->picture = static_cast<int>(i) < level ? volumeSprites[0] : volumeSprites[1];
        }
    }
}

} // namespace

void TitleManager::PushSetting() {
    SetActive(canvasSetting, true);
    SetActive(canvasMenu, false);
}

// Changes made on the screen have already been stored one by one, so a single flush here covers
// them all.
void TitleManager::CloseSetting() {
    SaveData::Flush();
    SetActive(canvasSetting, false);
    SetActive(canvasMenu, true);
}

// Credits take the place of the settings canvas, not of the menu. CloseCredit therefore goes back
// to the settings, and the flush is left to CloseSetting.
void TitleManager::PushCredit() {
    AnalyticsLogManager::AnalyticsLog("credit", "Credit", 1);
    SetActive(canvasCredit, true);
    SetActive(canvasSetting, false);
}

void TitleManager::CloseCredit() {
    SetActive(canvasCredit, false);
    SetActive(canvasSetting, true);
}

// CheckMusicMute redraws from the source's own mute flag, not from the stored value, so SetMute
// has to come before it. Called the other way round, the buttons would show the previous state.
void TitleManager::PushButtonMusic() {
    SaveData::Set(SaveKeys::MUSIC_MUTE, 1);
    if (MusicManager::audioSourceMusic != nullptr) {
        MusicManager::audioSourceMusic->SetMute(true);
    }
    CheckMusicMute();
}

void TitleManager::PushButtonMusicMute() {
    SaveData::Set(SaveKeys::MUSIC_MUTE, 0);
    if (MusicManager::audioSourceMusic != nullptr) {
        MusicManager::audioSourceMusic->SetMute(false);
    }
    CheckMusicMute();
}

void TitleManager::PushButtonSound() {
    SaveData::Set(SaveKeys::SOUND_MUTE, 1);
    if (SoundManager::audioSourceSound != nullptr) {
        SoundManager::audioSourceSound->SetMute(true);
    }
    CheckSoundMute();
}

// Mirrors PushButtonSound: this button is the one visible while the sound is muted, so pressing it
// stores 0 and lifts the mute.
void TitleManager::PushButtonSoundMute() {
    SaveData::Set(SaveKeys::SOUND_MUTE, 0);
    if (SoundManager::audioSourceSound != nullptr) {
        SoundManager::audioSourceSound->SetMute(false);
    }
    CheckSoundMute();
}

void TitleManager::CheckMusicMute() {
    ShowMuteState(MusicManager::audioSourceMusic, buttonButtonMusic, buttonButtonMusicMute,
                  buttonMusicVolumes);
}

void TitleManager::CheckSoundMute() {
    ShowMuteState(SoundManager::audioSourceSound, buttonButtonSound, buttonButtonSoundMute,
                  buttonSoundVolumes);
}

void TitleManager::MusicControl() {
    ShowVolume(SaveKeys::MUSIC_VOLUME, SaveKeys::MUSIC_VOLUME_DEFAULT, MusicManager::audioSourceMusic,
               imageMusicVolumes, volumeSprites);
}

void TitleManager::SoundControl() {
    ShowVolume(SaveKeys::SOUND_VOLUME, SaveKeys::SOUND_VOLUME_DEFAULT, SoundManager::audioSourceSound,
               imageSoundVolumes, volumeSprites);
}

// MusicControl takes its level from SaveData, not from an argument, so the new level must be
// stored first; otherwise the meter and the source would keep the old one.
void TitleManager::PushMusicVolumeMeter(int volume) {
    SaveData::Set(SaveKeys::MUSIC_VOLUME, volume);
    MusicControl();
}

void TitleManager::PushSoundVolumeMeter(int volume) {
    SaveData::Set(SaveKeys::SOUND_VOLUME, volume);
    SoundControl();
    // The test sound comes last, after SoundControl has given the source its new volume, so that
    // the player can judge the level just chosen.
    PlaySoundTest();
}

void TitleManager::PushMusicVolumeMeterDown() {
    const int level = SaveData::Get(SaveKeys::MUSIC_VOLUME, SaveKeys::MUSIC_VOLUME_DEFAULT);
    // At 0 nothing is stored or redrawn, which keeps the level from going negative.
    if (level > 0) {
        SaveData::Set(SaveKeys::MUSIC_VOLUME, level - 1);
        MusicControl();
    }
}

void TitleManager::PushMusicVolumeMeterUp() {
    const int level = SaveData::Get(SaveKeys::MUSIC_VOLUME, SaveKeys::MUSIC_VOLUME_DEFAULT);
    // Level 4 still steps up to 5, while at the maximum the press does nothing.
    if (level <= SaveKeys::VOLUME_LEVEL_MAX - 1) {
        SaveData::Set(SaveKeys::MUSIC_VOLUME, level + 1);
        MusicControl();
    }
}

void TitleManager::PushSoundVolumeMeterDown() {
    const int level = SaveData::Get(SaveKeys::SOUND_VOLUME, SaveKeys::SOUND_VOLUME_DEFAULT);
    // The test sound is inside the check too, so a press at level 0 gives no sound, just as a
    // press at the maximum does in PushSoundVolumeMeterUp.
    if (level > 0) {
        SaveData::Set(SaveKeys::SOUND_VOLUME, level - 1);
        SoundControl();
        PlaySoundTest();
    }
}

void TitleManager::PushSoundVolumeMeterUp() {
    const int level = SaveData::Get(SaveKeys::SOUND_VOLUME, SaveKeys::SOUND_VOLUME_DEFAULT);
    if (level <= SaveKeys::VOLUME_LEVEL_MAX - 1) {
        SaveData::Set(SaveKeys::SOUND_VOLUME, level + 1);
        SoundControl();
        PlaySoundTest();
    }
}

void TitleManager::PushButtonEnglish() {
    SaveData::Set(SaveKeys::LANGUAGE, SaveKeys::LANGUAGE_ENGLISH);
    ChangeLanguage();
}

void TitleManager::PushButtonJapanese() {
    SaveData::Set(SaveKeys::LANGUAGE, SaveKeys::LANGUAGE_JAPANESE);
    ChangeLanguage();
}

// Redraws everything on the title that depends on the language, reading the choice back from
// SaveData; callers must store it first. Any stored value other than LANGUAGE_JAPANESE shows
// English.
void TitleManager::ChangeLanguage() {
    const bool japanese =
        SaveData::Get(SaveKeys::LANGUAGE, SaveKeys::LANGUAGE_DEFAULT) == SaveKeys::LANGUAGE_JAPANESE;
    // Logos are stored in pairs per title version, Japanese before English: version 1 uses indexes
    // 0 and 1, version 2 uses 2 and 3. A version of 0 would give -2 or -1, which becomes a huge
    // std::size_t, so the size check below leaves the logo as it is.
    const auto logoIndex = static_cast<std::size_t>(2 * (titleVersion - 1) + (japanese ? 0 : 1));
    if (spriteTitleLogo != nullptr && logoIndex < spritesTitleLogo.size()) {
        spriteTitleLogo->picture = spritesTitleLogo[logoIndex];
    }
    if (imageButtonEnglish != nullptr) {
        imageButtonEnglish->color = japanese ? LANGUAGE_OTHER : LANGUAGE_SELECTED;
    }
    if (imageButtonJapanese != nullptr) {
        imageButtonJapanese->color = japanese ? LANGUAGE_SELECTED : LANGUAGE_OTHER;
    }
    const TitleLabels& labels = japanese ? TitleTexts::Japanese() : TitleTexts::English();
    SetText(textPrivacyPolicy, labels.privacyPolicy);
    SetText(textClearData, labels.clearData);
    SetText(textCredit, labels.credit);
    // Unlike the fixed labels around it, the question is composed on each call, with the failure
    // flags as they stand at that moment.
    SetText(textClearDataConfirm, TitleTexts::ClearDataConfirm(japanese, errorAnalytics.load(), errorAds));
    SetText(textClearDataConfirmYes, labels.clearDataConfirmYes);
    SetText(textClearDataConfirmNo, labels.clearDataConfirmNo);
    SetText(textClearDataOK, labels.clearDataOK);
    SetText(textTwitter, labels.twitter);
    SetText(textReview, labels.review);
    SetText(textOtherGames, labels.otherGames);
    // The credits header is two separate objects, one per language, so it is switched by
    // visibility instead of by text.
    SetActive(TextCreditHeaderJ, japanese);
    SetActive(TextCreditHeaderE, !japanese);
}

void TitleManager::PushClearData() {
    SetActive(canvasClearDataConfirm, true);
}

// Resets the save data but keeps the player's settings. DeleteAll makes no exceptions here, so the
// five settings are read before it and written back after it. A setting that was never stored
// comes back as its default, now stored explicitly.
void TitleManager::PushClearDataYes() {
    AnalyticsLogManager::AnalyticsLog("init_data", "InitData", 1);
    const int language = SaveData::Get(SaveKeys::LANGUAGE, SaveKeys::LANGUAGE_DEFAULT);
    const int musicMute = SaveData::Get(SaveKeys::MUSIC_MUTE, SaveKeys::MUSIC_MUTE_DEFAULT);
    const int soundMute = SaveData::Get(SaveKeys::SOUND_MUTE, SaveKeys::SOUND_MUTE_DEFAULT);
    const int musicVolume = SaveData::Get(SaveKeys::MUSIC_VOLUME, SaveKeys::MUSIC_VOLUME_DEFAULT);
    const int soundVolume = SaveData::Get(SaveKeys::SOUND_VOLUME, SaveKeys::SOUND_VOLUME_DEFAULT);
    SaveData::DeleteAll();
    SaveData::Set(SaveKeys::LANGUAGE, language);
    SaveData::Set(SaveKeys::MUSIC_MUTE, musicMute);
    SaveData::Set(SaveKeys::SOUND_MUTE, soundMute);
    SaveData::Set(SaveKeys::MUSIC_VOLUME, musicVolume);
    SaveData::Set(SaveKeys::SOUND_VOLUME, soundVolume);
    // Flushed here without waiting for CloseSetting, so the wipe and the restored settings are
    // written out together.
    SaveData::Flush();
    // The rest of the title is brought in line with the emptied data. ChangeLanguage picks the
    // logo by titleVersion, so the version check comes ahead of it, and it needs the language
    // restored above.
    CheckTitleVersion();
    ChangeLanguage();
    ChangeTitleImage();
    InitTitleData();
    CheckStageButton();
    MusicManager::PlayMusic();
    changeSceneFlag = true;
    // The question gives way to the "initialized" notice, which stays up until PushClearDataOK.
    SetActive(canvasClearDataConfirm, false);
    SetActive(canvasClearDataOK, true);
}

void TitleManager::PushClearDataNo() {
    // Leaving the dialog drops the tap count of PushDebugMode, so taps made before and after it do
    // not add up. PushClearDataOK does the same.
    DebugManager::countDebugMode = 0;
    SetActive(canvasClearDataConfirm, false);
}

void TitleManager::PushClearDataOK() {
    DebugManager::countDebugMode = 0;
    SetActive(canvasClearDataOK, false);
}

// An unset opener and one that reports failure end in the same log line. The unset case is tested
// first, because calling an empty opener is not an option. Callers get no result.
void TitleManager::OpenLink(const std::string& url) {
    const auto& openUrl = engine::Engine::Get().platform.openUrl;
    // A link that cannot be opened is not the player's problem to solve, but a maintainer's to see.
    if (!openUrl || !openUrl(url)) {
        engine::Engine::Get().platform.ErrorLog("could not open link: " + url);
    }
}

void TitleManager::PushButtonTwitter() {
    AnalyticsLogManager::AnalyticsLog("twitter", "Twitter", 1);
    OpenLink(TitleLinks::AuthorPage());
}

void TitleManager::PushButtonPrivacyPolicy() {
    AnalyticsLogManager::AnalyticsLog("privacy_policy", "PrivacyPolicy", 1);
    OpenLink(TitleLinks::PrivacyPolicy());
}

void TitleManager::PushButtonOtherGames() {
    AnalyticsLogManager::AnalyticsLog("other_games", "OtherGames", 1);
    OpenLink(TitleLinks::OtherGames());
}

// Whether this should open a store review page is not settled; it stays a no-op.
void TitleManager::PushButtonReview() {}

// Counts taps, and each time the needed number is reached moves the debug display on one step:
// first unlock, then info panel, log panel, closed, reopened with the debug panel, info panel
// again and so on.
void TitleManager::PushDebugMode() {
    ++DebugManager::countDebugMode;
    // The test is for equality, so a count that got past the needed number would never match.
    // Zeroing it at the end of each step, after the needed number may have changed, prevents that.
    if (DebugManager::countDebugMode != DebugManager::countDebugModeNecessary) {
        return;
    }
    AnalyticsLogManager::AnalyticsLog("debug_mode", "DebugMode", 1);
    // This manager's own canvas takes precedence; the one held by DebugManager is the fallback.
    engine::SceneObject* canvas =
        canvasDebugManager != nullptr ? canvasDebugManager : DebugManager::canvasDebugManager;
    auto shown = [](engine::SceneObject* obj) { return obj != nullptr && obj->active; };
    if (!DebugManager::showDebug) {
        DebugManager::debugMode = true;
        DebugManager::showDebug = true;
        SetActive(canvas, true);
        // From the second step on, this tap count applies in place of the initial one.
        DebugManager::countDebugModeNecessary = DebugManager::DEBUG_MODE_NEXT_TAP_COUNT;
        DebugManager::Log("DebugMode 開始");
    } else if (!DebugManager::debugMode) {
        // Reached after a close: showDebug is still true but debugMode is false. Info and log are
        // hidden so that the cycle starts again from the debug panel alone.
        DebugManager::debugMode = true;
        SetActive(canvas, true);
        SetActive(DebugManager::panelDebug, true);
        SetActive(DebugManager::panelInfo, false);
        SetActive(DebugManager::panelLog, false);
    } else if (!shown(DebugManager::panelInfo) && !shown(DebugManager::panelLog)) {
        SetActive(DebugManager::panelInfo, true);
    } else if (shown(DebugManager::panelInfo)) {
        DebugManager::ShowLog();
        SetActive(DebugManager::panelInfo, false);
        SetActive(DebugManager::panelLog, true);
    } else {
        SetActive(DebugManager::panelDebug, false);
        SetActive(DebugManager::panelInfo, false);
        SetActive(DebugManager::panelLog, false);
        SetActive(canvas, false);
        // showDebug is left true on purpose of the branches above: the next full count reopens the
        // display instead of running the first unlock again.
        DebugManager::debugMode = false;
        DebugManager::RestartFrameMeter();
    }
    DebugManager::countDebugMode = 0;
}
