/*
 * Sends title events through the JSON Lines writer into a temporary folder, then reads the file
 * back and compares content types and item ids in order. A second case deletes the folder first,
 * to check that a lost write does not keep a screen from opening.
 */
#include "services/JsonlAnalytics.h"
#include "support/TempDir.h"
#include "support/TitleTestFixture.h"

#include <sstream>

namespace {

class TitleAnalyticsFile : public TitleTestFixture {
protected:
    void SetUp() override {
        TitleTestFixture::SetUp();
        // Must follow the base SetUp, which points the service at the recording double.
        AnalyticsLogManager::service = &jsonl;
    }
    // The value of a text field of one JSON line written by the sink (no escapes in our events).
    static std::string Field(const std::string& line, const std::string& key) {
        // The pattern includes the value's opening quote: for item_id, "item_id":"Credit" gives
        // Credit. A numeric field such as value is therefore reported as missing.
        const std::string open = "\"" + key + "\":\"";
        const auto at = line.find(open);
        if (at == std::string::npos) {
            return "<no " + key + ">";
        }
        const auto start = at + open.size();
        return line.substr(start, line.find('"', start) - start);
    }
    std::vector<std::pair<std::string, std::string>> Lines() {
        std::vector<std::pair<std::string, std::string>> lines;
        std::istringstream in(TempDir::Read(jsonl.Path()));
        for (std::string line; std::getline(in, line);) {
            // EXPECT, not ASSERT, so a malformed line is reported and the remaining lines are
            // still collected.
            EXPECT_TRUE(line.starts_with("{\"timestamp\":\"")) << line;
            EXPECT_TRUE(line.ends_with(",\"value\":1}")) << line;
            lines.emplace_back(Field(line, "content_type"), Field(line, "item_id"));
        }
        return lines;
    }
    TempDir dir;
    // Declared after dir because it is built from dir's path; it is also destroyed first, before
    // the folder is removed.
    JsonlAnalytics jsonl{dir.Path()};
};

TEST_F(TitleAnalyticsFile, EveryTitleEventIsOneLineInTheOrderSent) {
    StartTitle();
    Frames(11);
    for (int i = 0; i < TitleManager::SECRET_COMMAND_TAP_COUNT; ++i) {
        ASSERT_TRUE(Click("ButtonScreenTap"));
        ASSERT_TRUE(Click("ButtonCloseMenu"));
    }
    ASSERT_TRUE(Click("ButtonScreenTap"));
    ASSERT_TRUE(Click("ButtonSetting"));
    ASSERT_TRUE(Click("ButtonCredit"));
    ASSERT_TRUE(Click("ButtonCloseCredit"));
    ASSERT_TRUE(Click("ButtonTwitter"));
    ASSERT_TRUE(Click("ButtonPrivacyPolicy"));
    ASSERT_TRUE(Click("ButtonOtherGames"));
    ASSERT_TRUE(Click("ButtonReview"));
    ClickTimes("ButtonDebugMode", DebugManager::DEBUG_MODE_FIRST_TAP_COUNT);
    ASSERT_TRUE(Click("ButtonClearData"));
    ASSERT_TRUE(Click("ButtonClearDataYes"));
    // Far fewer lines than clicks: the run of screen taps yields one event, as does the run of
    // debug taps, while ButtonSetting and ButtonReview yield none. The whole list is compared, so
    // an extra line fails too.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"secret_command", "SecretCommand"}, {"credit", "Credit"},          {"twitter", "Twitter"},
        {"privacy_policy", "PrivacyPolicy"}, {"other_games", "OtherGames"}, {"debug_mode", "DebugMode"},
        {"init_data", "InitData"},
    };
    EXPECT_EQ(Lines(), expected);
}

TEST_F(TitleAnalyticsFile, AnUnwritableFileLosesTheEventAndTheScreenStillOpens) {
    StartTitle();
    Frames(11);
    ASSERT_TRUE(Click("ButtonScreenTap"));
    ASSERT_TRUE(Click("ButtonSetting"));
    // Removed only now, so the credit click is the one that meets the missing folder.
    std::filesystem::remove_all(dir.Path());
    ASSERT_TRUE(Click("ButtonCredit"));
    EXPECT_TRUE(IsShown("CanvasCredit"));
}

} // namespace
