// The game's own command line: its usage and version, and bad options refused with exit 2
// before any window is opened (so these run without a display).

#include "BuildSettings.h"
#include "app/ToolRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using test::RunTool;

// Help has to win over other arguments wherever it stands: after a valid option, after play, and
// even after an unknown flag that would otherwise exit with 2.
TEST(PlayCommand, HelpListsEveryOptionAndTheToolsAndVersionNamesTheBuild) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"-h"}, {"play", "--help"}, {"--stage", "3", "--help"}, {"--bogus", "--help"}}) {
        const auto r = RunTool(args);
        EXPECT_EQ(r.exitCode, 0) << args.front();
        EXPECT_TRUE(r.err.empty()) << r.err;
        for (const char* piece :
             {"--stage N", "1 to 21", "--lang en|ja", "--data-dir DIR", "save.db", "analytics.jsonl",
              "--fullscreen", "--ads", "--debug-log", "--version", "cratebound sim", "cratebound replay",
              "cratebound shot", "cratebound bench"}) {
            // Looks for fragments, so the help text can be reworded and laid out freely as long as
            // these pieces stay.
            EXPECT_NE(r.out.find(piece), std::string::npos) << piece;
        }
    }
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--version"}, {"play", "--version"}}) {
        const auto r = RunTool(args);
        EXPECT_EQ(r.exitCode, 0);
        // Compares the entire output, so an extra line or a missing newline fails.
        EXPECT_EQ(r.out, std::string("cratebound ") + CB_VERSION + "\n");
    }
}

TEST(PlayCommand, BadOptionsExitTwoWithAMessage) {
    // The arguments of one run and a piece of text its error output must contain.
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Both ends of the stage range are tried just outside, at 0 and 22. A number with trailing
    // letters, an empty value and a missing value are separate cases, as the last two give
    // different messages.
    const std::vector<Case> cases = {
        {{"--stage", "0"}, "--stage takes a number from 1 to 21, not '0'"},
        {{"--stage", "22"}, "--stage takes a number from 1 to 21, not '22'"},
        {{"--stage", "3x"}, "not '3x'"},
        {{"--stage", ""}, "not ''"},
        {{"--stage"}, "--stage needs a value"},
        {{"play", "--stage", "-1"}, "not '-1'"},
        {{"--lang", "fr"}, "--lang takes en or ja, not 'fr'"},
        {{"--lang"}, "--lang needs a value"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--ads", "sometimes"}, "--ads takes ok, fail-load, fail-show or never-load"},
        {{"--stage", "2", "--windowd"}, "unknown option: --windowd"},
        {{"--actions"}, "--actions needs a value"},
        {{"--actions", CB_SOURCE_DIR "/tests/app/no-such-actions.txt"}, "no-such-actions.txt"},
    };
    // The message labels the exit code check, to show which case failed.
    for (const auto& c : cases) {
        const auto r = RunTool(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.message;
        // A substring is enough, which lets some cases give just the end of the message.
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

} // namespace
