#include "debug/DebugManager.h"
#include "debug/DebugOverlay.h"
#include "support/TitleTestFixture.h"

#include <regex>

namespace {

class DebugOverlayTest : public TitleTestFixture {
protected:
    void CreateOverlay(int width = 1280, int height = 720) {
        auto& screen = engine::Engine::Get().platform.screen;
        screen.resolutionWidth = width;
        screen.resolutionHeight = height;
        DebugOverlay::Create();
        World().EndFrame();
    }
    // The overlay as the unlock leaves it: on, canvas shown.
    void SwitchOn() {
        DebugManager::debugMode = true;
        DebugManager::canvasDebugManager->SetActive(true);
    }
    std::string Slot(const std::string& name) { return TextOf(name); }
};

TEST_F(DebugOverlayTest, SeventeenthLineDropsTheFirst) {
    DebugManager::SetDebugLogMode(true);
    CreateOverlay();
    SwitchOn();
    for (int i = 1; i <= 17; ++i) {
        DebugManager::Log("line " + std::to_string(i));
    }
    EXPECT_EQ(DebugManager::countLog, 17);
    const std::regex stamped(R"(\d\d:\d\d:\d\d : line (\d+))");
    for (int slot = 0; slot < DebugManager::LOG_LINE_NUM; ++slot) {
        char name[16];
        std::snprintf(name, sizeof name, "TextLog%02d", slot);
        std::smatch m;
        const std::string text = Slot(name);
        ASSERT_TRUE(std::regex_match(text, m, stamped)) << text;
        EXPECT_EQ(std::stoi(m[1]), slot + 2);
    }
}

TEST_F(DebugOverlayTest, LogDoesNothingWhileItsSwitchIsOff) {
    CreateOverlay();
    SwitchOn();
    DebugManager::Log("ignored");
    EXPECT_EQ(DebugManager::countLog, 0);
    EXPECT_EQ(DebugManager::stringLogArray[0], "");
    // The slots stay hidden as well.
    EXPECT_FALSE(World().FindIncludingInactive("TextLog00")->active);
}

TEST_F(DebugOverlayTest, LinesLoggedBeforeTheOverlayIsOnAppearWhenItIs) {
    DebugManager::SetDebugLogMode(true);
    CreateOverlay();
    DebugManager::Log("early");
    EXPECT_EQ(Slot("TextLog00"), "");
    SwitchOn();
    DebugManager::ShowLog();
    EXPECT_TRUE(Slot("TextLog00").ends_with(" : early"));
}

TEST_F(DebugOverlayTest, AspectRatioIsReducedByTheGreatestCommonDivisor) {
    struct Case {
        int width, height;
        const char* ratio;
        const char* scale;
    };
    for (const Case c : {Case{1920, 1080, "16 : 9", "1.777778"}, Case{1280, 800, "8 : 5", "1.600000"},
                         Case{2560, 1080, "64 : 27", "2.370370"}, Case{1080, 1920, "9 : 16", "1.777778"},
                         Case{1366, 768, "683 : 384", "1.778646"}}) {
        SCOPED_TRACE(c.ratio);
        FreshCase();
        CreateOverlay(c.width, c.height);
        EXPECT_EQ(Slot("TextAspectRatio"), c.ratio);
        EXPECT_EQ(Slot("TextAspectRatioScale"), c.scale);
        EXPECT_EQ(Slot("TextScreenCurrentResolutionWidth"), std::to_string(c.width));
    }
}

TEST_F(DebugOverlayTest, NothingRunsWhileTheOverlayIsOff) {
    CreateOverlay();
    DebugManager* dm = DebugManager::debugManager;
    Frames(5);
    EXPECT_EQ(dm->count, 0);
    EXPECT_EQ(Slot("TextMemory"), "-");
    // Shown but switched off: still nothing.
    DebugManager::canvasDebugManager->SetActive(true);
    Frames(5);
    EXPECT_EQ(dm->count, 0);
    DebugManager::debugMode = true;
    Frames(3);
    EXPECT_EQ(dm->count, 3);
    EXPECT_TRUE(Slot("TextMemory").ends_with(" MB"));
    EXPECT_EQ(Slot("TextScreenWidth"), "1280");
}

TEST_F(DebugOverlayTest, MetersKeepTheirUnfinishedBatchAcrossOffAndOn) {
    CreateOverlay();
    DebugManager* dm = DebugManager::debugManager;
    SwitchOn();
    Frames(31); // the first frame starts the stopwatch, then 30 samples
    EXPECT_EQ(dm->countFPS, 30);
    for (int i = 0; i < 30; ++i) {
        DebugManager::StopWatchStart();
        DebugManager::StopWatchStop();
    }
    // Off and on again: the step after the gap restarts the stopwatch instead of sampling the gap.
    DebugManager::debugMode = false;
    DebugManager::RestartFrameMeter();
    DebugManager::canvasDebugManager->SetActive(false);
    Frames(10);
    SwitchOn();
    Frames(30);
    EXPECT_EQ(dm->countFPS, 59);
    EXPECT_EQ(Slot("TextFPS"), "-");
    Frames(1);
    EXPECT_EQ(dm->countFPS, 0);
    EXPECT_NE(Slot("TextFPS"), "-");
    EXPECT_EQ(DebugManager::countProcessSpeed, 30);
    for (int i = 0; i < 30; ++i) {
        DebugManager::StopWatchStart();
        DebugManager::StopWatchStop();
    }
    EXPECT_EQ(DebugManager::countProcessSpeed, 0);
    EXPECT_TRUE(std::regex_match(Slot("TextProcessSpeed"), std::regex(R"(\d+\.\d{7})")));
}

} // namespace
