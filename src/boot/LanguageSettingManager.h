#pragma once
// The boot scene's controller: fixes the frame rate, starts the analytics and ads services and
// remembers whether either failed, then goes on to the title, or on the very first run waits for
// the language buttons.

#include "engine/Component.h"

class LanguageSettingManager : public engine::Behaviour {
public:
    static constexpr int FRAME_RATE = 60;
    // The advertising-identifier step of other platforms; nothing here sets it.
    static bool checkIDFA;

    void Start() override;
    void PushButtonEnglish();
    void PushButtonJapanese();

    static void ResetForTests();

private:
    void CheckAnalyticsDependencies();
    void InitializeAdsService();
    void ChooseLanguage(int language);

    // Must stay false on this platform: with it on the buttons would wait for checkIDFA forever.
    bool needCheckIDFA = false;
};
