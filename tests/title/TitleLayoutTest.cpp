/*
 * Walks the title's screens in the order a player would and checks that the centre of each listed
 * button resolves to that button and not to something lying over it. A lookup by name finds the
 * object, its canvas rectangle gives the point, and the engine's hit test answers with a button or
 * null. The test is a single path: a click opens the screen whose buttons are checked next, so the
 * steps cannot be reordered.
 */
#include "engine/UiLayout.h"
#include "support/TitleTestFixture.h"
#include "title/SaveKeys.h"

namespace {

class TitleLayout : public TitleTestFixture {
protected:
    // A pointer at the middle of the named button lands on it, not on a panel above it.
    ::testing::AssertionResult ReachableByPointer(const std::string& name) {
        engine::SceneObject* obj = World().Find(name);
        if (obj == nullptr) {
            return ::testing::AssertionFailure() << name << " is not shown";
        }
        const engine::Button* hit = engine::ButtonAt(World(), engine::CanvasRect(*obj).Center());
        // Comparing component pointers tells the wanted button from another one at the same point;
        // a null hit is reported as a panel.
        if (hit != obj->GetComponent<engine::Button>()) {
            return ::testing::AssertionFailure()
                   << name << " is covered by " << (hit != nullptr ? hit->gameObject->name : "a panel");
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(TitleLayout, EveryButtonOfEachScreenCanBeTapped) {
    // Twenty cleared stages open all twenty stage buttons and also show ButtonStageEnd, which the
    // menu checks below need.
    store.SetInt(SaveKeys::CLEAR_STAGE_NO, 20);
    StartTitle();
    Frames(11);
    EXPECT_TRUE(ReachableByPointer("ButtonScreenTap"));
    ASSERT_TRUE(Click("ButtonScreenTap"));
    for (int stage = 1; stage <= 20; ++stage) {
        char name[32];
        std::snprintf(name, sizeof name, "ButtonStage%02d", stage);
        EXPECT_TRUE(ReachableByPointer(name));
    }
    for (const char* name : {"ButtonStageEnd", "ButtonCloseMenu", "ButtonSetting"}) {
        EXPECT_TRUE(ReachableByPointer(name));
    }
    ASSERT_TRUE(Click("ButtonSetting"));
    for (const char* name :
         {"ButtonMusic", "ButtonSound", "ButtonMusicVolumeDown", "ButtonMusicVolume1", "ButtonMusicVolume5",
          "ButtonMusicVolumeUp", "ButtonSoundVolumeDown", "ButtonSoundVolume3", "ButtonSoundVolumeUp",
          "ButtonEnglish", "ButtonJapanese", "ButtonCredit", "ButtonClearData", "ButtonPrivacyPolicy",
          "ButtonTwitter", "ButtonOtherGames", "ButtonReview", "ButtonCloseSetting", "ButtonDebugMode"}) {
        EXPECT_TRUE(ReachableByPointer(name));
    }
    ASSERT_TRUE(Click("ButtonClearData"));
    EXPECT_TRUE(ReachableByPointer("ButtonClearDataYes"));
    EXPECT_TRUE(ReachableByPointer("ButtonClearDataNo"));
    // The dialog keeps the settings behind it out of reach.
    EXPECT_EQ(engine::ButtonAt(World(), engine::CanvasRect(*World().Find("ButtonCredit")).Center()), nullptr);
    ASSERT_TRUE(Click("ButtonClearDataNo"));
    ASSERT_TRUE(Click("ButtonCredit"));
    EXPECT_TRUE(ReachableByPointer("ButtonCloseCredit"));
}

} // namespace
