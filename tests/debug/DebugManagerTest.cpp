/*
 * Drives the debug overlay and reads its results back from named text objects: log lines, screen
 * ratio, and the frame and process meters. Much of the state is static in DebugManager, and three
 * switches act separately: debugMode, the canvas being active, and the log mode. A test creates
 * the overlay first and then switches it on, since SwitchOn needs the canvas to exist; tests that
 * expect log lines set the log mode before both.
 */
#include "debug/DebugManager.h"
#include "debug/DebugOverlay.h"
#include "support/TitleTestFixture.h"

#include <cctype>

namespace {

class DebugOverlayTest : public TitleTestFixture {
protected:
    // The screen size is set before Create because the ratio texts are expected right after this
    // helper, with no further frame run.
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
    // "HH:MM:SS : text"
    static bool IsStamped(const std::string& line, const std::string& text) {
        // Each 0 stands for any digit and the rest must match as written, so 12:34:56 : early
        // passes for the text early. The digits are not range-checked: 99:99:99 passes too.
        const std::string pattern = "00:00:00 : ";
        if (line.size() != pattern.size() + text.size() || line.substr(pattern.size()) != text) {
            return false;
        }
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            const bool digit = std::isdigit(static_cast<unsigned char>(line[i])) != 0;
            if (pattern[i] == '0' ? !digit : line[i] != pattern[i]) {
                return false;
            }
        }
        return true;
    }
    // Digits, one point, then exactly `decimals` digits.
    static bool IsFixed(const std::string& text, std::size_t decimals) {
        const auto point = text.find('.');
        // For 7 decimals, 12.3456789 has its point at 2 and length 10, and 10 - 2 - 1 is 7. A
        // point at 0 is refused, and a second point fails the digit test below.
        if (point == std::string::npos || point == 0 || text.size() - point - 1 != decimals) {
            return false;
        }
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (i != point && std::isdigit(static_cast<unsigned char>(text[i])) == 0) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(DebugOverlayTest, SeventeenthLineDropsTheFirst) {
    DebugManager::SetDebugLogMode(true);
    CreateOverlay();
    SwitchOn();
    for (int i = 1; i <= 17; ++i) {
        DebugManager::Log("line " + std::to_string(i));
    }
    EXPECT_EQ(DebugManager::countLog, 17);
    for (int slot = 0; slot < DebugManager::LOG_LINE_NUM; ++slot) {
        char name[16];
        std::snprintf(name, sizeof name, "TextLog%02d", slot);
        EXPECT_TRUE(IsStamped(Slot(name), "line " + std::to_string(slot + 2))) << Slot(name);
    }
}

TEST_F(DebugOverlayTest, LogDoesNothingWhileItsSwitchIsOff) {
    CreateOverlay();
    SwitchOn();
    DebugManager::Log("ignored");
    EXPECT_EQ(DebugManager::countLog, 0);
    // The array stays empty too, so the line is not kept for a later ShowLog.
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
    EXPECT_TRUE(IsStamped(Slot("TextLog00"), "early")) << Slot("TextLog00");
}

TEST_F(DebugOverlayTest, AspectRatioIsReducedByTheGreatestCommonDivisor) {
    struct Case {
        int width, height;
        // 1366 by 768 has the greatest common divisor 2, which gives 683 : 384.
        const char* ratio;
        // The longer side over the shorter, so 1080 by 1920 gives 1.777778 and not 0.5625.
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
    // The first of these frames only restarts the stopwatch, so 29 samples join the 30 kept: 59,
    // one short of a full batch.
    Frames(30);
    EXPECT_EQ(dm->countFPS, 59);
    EXPECT_EQ(Slot("TextFPS"), "-");
    // The 60th sample completes the batch: the text is written and the count returns to 0.
    Frames(1);
    EXPECT_EQ(dm->countFPS, 0);
    EXPECT_NE(Slot("TextFPS"), "-");
    // The 30 start and stop pairs from before the gap still count, and the next 30 fill this
    // meter's batch of 60.
    EXPECT_EQ(DebugManager::countProcessSpeed, 30);
    for (int i = 0; i < 30; ++i) {
        DebugManager::StopWatchStart();
        DebugManager::StopWatchStop();
    }
    EXPECT_EQ(DebugManager::countProcessSpeed, 0);
    EXPECT_TRUE(IsFixed(Slot("TextProcessSpeed"), 7)) << Slot("TextProcessSpeed");
}

} // namespace
