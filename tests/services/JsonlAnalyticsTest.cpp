/*
 * Checks the analytics log that appends one JSON object per line to analytics.jsonl in the data
 * directory. The tests compare the exact file content under a fixed clock, the shape of the real
 * time stamp, and how an unwritable directory shows up in the start-up check and when an event is
 * logged.
 */
#include "services/JsonlAnalytics.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

TEST(JsonlAnalytics, AppendsOneEscapedLinePerEvent) {
    TempDir dir;
    TempDir::Write(dir / "analytics.jsonl", "{\"earlier\":true}\n");
    JsonlAnalytics analytics(dir.Path(), [] { return std::string("T"); });
    analytics.LogSelectContent("ステージクリア", "stage_01", 1);
    analytics.LogSelectContent("say \"hi\"\\", "line\nbreak\ttab\x01", -42);
    // This is 2^53 + 1, which a double cannot hold; passed through one it would end in 992.
    analytics.LogSelectContent("", "", 9007199254740993LL);
    // Read while analytics still exists, so each line must be in the file once its call returns.
    EXPECT_EQ(
        TempDir::Read(dir / "analytics.jsonl"),
        "{\"earlier\":true}\n"
        "{\"timestamp\":\"T\",\"content_type\":\"ステージクリア\",\"item_id\":\"stage_01\",\"value\":1}\n"
        "{\"timestamp\":\"T\",\"content_type\":\"say \\\"hi\\\"\\\\\",\"item_id\":"
        "\"line\\nbreak\\ttab\\u0001\",\"value\":-42}\n"
        "{\"timestamp\":\"T\",\"content_type\":\"\",\"item_id\":\"\",\"value\":9007199254740993}\n");
}

TEST(JsonlAnalytics, TheDefaultTimeStampIsUtcWithMilliseconds) {
    const std::string stamp = JsonlAnalytics::UtcTimeStamp();
    const std::string shape = "dddd-dd-ddTdd:dd:dd.dddZ";
    // Stops here on a wrong length, as the loop indexes both strings by the size of shape.
    ASSERT_EQ(stamp.size(), shape.size()) << stamp;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] == 'd') {
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(stamp[i]))) << stamp;
        } else {
            EXPECT_EQ(stamp[i], shape[i]) << stamp;
        }
    }
}

TEST(JsonlAnalytics, TheStartUpCheckFailsAndEventsThrowWhereNothingCanBeWritten) {
    TempDir dir;
    bool reported = true;
    JsonlAnalytics fine(dir.Path());
    fine.CheckDependencies([&](bool ok) { reported = ok; });
    EXPECT_TRUE(reported);

    TempDir::Write(dir / "file", "x");
    JsonlAnalytics broken(dir / "file"); // a data directory that is a plain file
    broken.CheckDependencies([&](bool ok) { reported = ok; });
    // reported was true before, so false shows that the callback ran before CheckDependencies
    // returned.
    EXPECT_FALSE(reported);
    EXPECT_THROW(broken.LogSelectContent("a", "b", 1), std::runtime_error);
    EXPECT_EQ(TempDir::Read(dir / "file"), "x");
}

} // namespace
