/*
 * Starts the outside services and then leaves the boot scene, at once when a language is stored,
 * otherwise after a button press. Service failures never block this path: they are only logged or
 * kept as flags on TitleManager. Both buttons end in ChooseLanguage, which stores the choice and
 * loads the title.
 */
#include "boot/LanguageSettingManager.h"

#include "boot/AnalyticsLogManager.h"
#include "engine/Engine.h"
#include "title/SaveData.h"
#include "title/SaveKeys.h"
#include "title/TitleManager.h"
#include "title/TitleScene.h"

bool LanguageSettingManager::checkIDFA = false;

void LanguageSettingManager::Start() {
    // Animations count frames, so this rate sets their real speed: a star's round of 120 frames
    // lasts two seconds at 60.
    engine::Engine::Get().platform.screen.targetFrameRate = FRAME_RATE;
    CheckAnalyticsDependencies();
    InitializeAdsService();
    // Comes after the service calls, so a service missing here has already raised its flag when
    // the title is requested.
    if (SaveData::Get(SaveKeys::LANGUAGE, SaveKeys::LANGUAGE_DEFAULT) != SaveKeys::LANGUAGE_NOT_CHOSEN) {
        engine::Engine::Get().world.LoadScene(TitleScene::NAME);
    }
}

void LanguageSettingManager::CheckAnalyticsDependencies() {
    engine::AnalyticsService* service = AnalyticsLogManager::service;
    if (service == nullptr) {
        TitleManager::errorAnalytics = true;
        engine::Engine::Get().platform.ErrorLog("analytics: no analytics service");
        return;
    }
    // The callback captures nothing, so a late answer does not depend on this object still
    // existing.
    try {
        // The answer may come on another thread: it touches only the flag and the platform log.
        service->CheckDependencies([](bool available) {
            if (!available) {
                engine::Engine::Get().platform.ErrorLog(
                    "analytics: could not resolve all dependencies: unavailable");
                TitleManager::errorAnalytics = true;
            }
        });
    } catch (...) {
        TitleManager::errorAnalytics = true;
    }
}

void LanguageSettingManager::InitializeAdsService() {
    engine::AdService* ads = engine::Engine::Get().ads;
    if (ads == nullptr) {
        TitleManager::errorAds = true;
        engine::Engine::Get().platform.ErrorLog("ads: no ad service");
        return;
    }
    try {
        // Nothing waits for the answer: ads that cannot load are handled where they are shown.
        ads->Initialize([](bool) {});
    } catch (...) {
        // Only a missing service or a throw raises this flag; a negative answer to Initialize does
        // not.
        TitleManager::errorAds = true;
    }
}

void LanguageSettingManager::ChooseLanguage(int language) {
    if (needCheckIDFA && !checkIDFA) {
        return;
    }
    // Once stored, the choice makes later runs of Start go straight to the title.
    SaveData::Set(SaveKeys::LANGUAGE, language);
    engine::Engine::Get().world.LoadScene(TitleScene::NAME);
}

void LanguageSettingManager::PushButtonEnglish() {
    ChooseLanguage(SaveKeys::LANGUAGE_ENGLISH);
}

void LanguageSettingManager::PushButtonJapanese() {
    ChooseLanguage(SaveKeys::LANGUAGE_JAPANESE);
}

void LanguageSettingManager::ResetForTests() {
    checkIDFA = false;
}
