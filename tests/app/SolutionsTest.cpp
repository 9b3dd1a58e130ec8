// Every recorded solution clears its stage, and replaying one gives the same frames bit for bit.

#include "app/ToolRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<std::string> SolutionFiles() {
    std::vector<std::string> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(CB_SOURCE_DIR) + "/stages/solutions")) {
        if (entry.path().extension() == ".txt") {
            files.push_back(entry.path().string());
        }
    }
    // Directory iteration has no fixed order, so sorting keeps the replay order, and the file that
    // front() picks in the second test, the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

TEST(Solutions, EveryRecordedSolutionClearsItsStage) {
    const auto files = SolutionFiles();
    ASSERT_FALSE(files.empty());
    std::vector<std::string> args{"replay"};
    args.insert(args.end(), files.begin(), files.end());
    const auto r = test::RunTool(args);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    const auto lines = test::Lines(r.out);
    // The replay is expected to print one line per file in argument order. The loop below pairs
    // them by index, so a differing count has to end the test first.
    ASSERT_EQ(lines.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(lines[i].rfind(files[i] + ": cleared at frame ", 0), 0u) << lines[i];
    }
}

TEST(Solutions, ReplayingGivesTheSameFramesTwice) {
    const std::string file = SolutionFiles().front();
    const auto a = test::RunTool({"sim", "--input-file", file, "--check"});
    const auto b = test::RunTool({"sim", "--input-file", file, "--check"});
    ASSERT_EQ(a.exitCode, 0) << a.err;
    // Two empty outputs would also compare equal, so more than 100 printed lines are expected
    // before the comparison means anything.
    EXPECT_GT(test::Lines(a.out).size(), 100u);
    EXPECT_EQ(a.out, b.out);
}

} // namespace
