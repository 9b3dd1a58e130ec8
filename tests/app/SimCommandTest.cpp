// The headless sim and replay through the real executable: the frames they print, the headers
// and flags of input scripts, and every kind of bad input (FILE:LINE: message, exit 2, no state).

#include "app/ToolRunner.h"
#include "services/SqliteStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using test::Lines;
using test::RunTool;
using test::ScratchDir;

// A floor with the player on it: 12 rows of 20 codes; goal doors at the columns given.
std::string MapText(int playerCells = 1, int shortRow = -1, std::vector<int> doorColumns = {}) {
    std::string text = "# a small test map\n";
    for (int r = 0; r < 12; ++r) {
        std::string row;
        // A row index from 0 to 11 makes that row one code short; the default of -1 matches none.
        const int columns = r == shortRow ? 19 : 20;
        for (int c = 0; c < columns; ++c) {
            int code = 0;
            // Fourteen floor cells, columns 3 to 16, in the row below the player. The script
            // header test counts on that number.
            if (r == 7 && c >= 3 && c <= 16) {
                code = 1;
            } else if (r == 6 && c == 4 && playerCells >= 1) {
                // The player cell is tested before the doors, so a door asked for at column 4
                // would be dropped.
                code = 9999;
            } else if (r == 6 && c == 10 && playerCells >= 2) {
                // A second player cell, for the case that must be refused. It differs in code from
                // the first.
                code = 9998;
            } else if (r == 6 && std::find(doorColumns.begin(), doorColumns.end(), c) != doorColumns.end()) {
                code = 9800;
            }
            // Puts a space before odd columns and a comma before even ones, as in "0 0,0 0", so
            // that each map read in these tests uses both separators.
            row += (c == 0 ? "" : (c % 2 ? " " : ",")) + std::to_string(code);
        }
        text += row + "\n";
        if (r == 5) {
            text += "\n"; // blank lines are ignored
        }
    }
    return text;
}

// With zero frames the stage is built and printed once, before a step is run.
TEST(Sim, FrameZeroOfStageOneIsTheBuiltStage) {
    const auto r = RunTool({"sim", "--stage", "1", "--frames", "0"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 1u);
    const std::string& json = lines[0];
    // Searching backwards from position 0 can match at the start alone, so this is a starts-with
    // test. It also fixes the order of the first fields.
    EXPECT_EQ(json.rfind("{\"frame\":0,\"stage\":1,\"player\":{\"id\":9999,", 0), 0u) << json;
    EXPECT_NE(json.find("\"goalDoor\":{\"id\":9800,"), std::string::npos);
    EXPECT_NE(json.find("\"counts\":{\"block\":27,\"box\":4,"), std::string::npos);
    EXPECT_NE(json.find("{\"id\":27,\"type\":\"BLOCK\""), std::string::npos);
    // Together with the two checks above: the count is 27, ID 27 is there and ID 28 is not, so the
    // blocks' numbering ends at their count.
    EXPECT_EQ(json.find("{\"id\":28,"), std::string::npos);
    EXPECT_NE(json.find("{\"id\":303,\"type\":\"BOX\",\"subType\":\"BOX_IRON\""), std::string::npos);
    EXPECT_NE(json.find("\"flags\":{\"leverFlag\":false,\"openDoorButtonFlag\":false,\"pause\":false}"),
              std::string::npos);
}

// Three stages are used because each shows fields the test looks for in different devices. Most of
// the checks include a value, so they also fix the state at frame 0.
TEST(Sim, DeviceFieldsAppearUnderTheirNames) {
    const auto r = RunTool({"sim", "--stage", "12", "--frames", "0"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (const char* field :
         {"\"buttonSpace\":6", "\"buttonOn\":false", "\"neutralX\":", "\"limitLeft\":272"}) {
        EXPECT_NE(r.out.find(field), std::string::npos) << field;
    }
    const auto ramps = RunTool({"sim", "--stage", "8", "--frames", "0"});
    EXPECT_NE(ramps.out.find("\"jumpAnimeFlag\":false,\"jumpAnimeCount\":0"), std::string::npos);
    const auto levers = RunTool({"sim", "--stage", "10", "--frames", "0"});
    EXPECT_NE(levers.out.find("\"positionNum\":0"), std::string::npos);
    EXPECT_NE(levers.out.find("\"onFlag\":false"), std::string::npos);
}

// Frame 0 and the last frame are printed even if the interval misses the last: 10 frames at every
// 4 give 0, 4, 8 and then 10. Without --every each frame is printed.
TEST(Sim, PrintsEveryNthFrameAndAlwaysTheLast) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> frames;
    };
    const std::vector<Case> cases = {
        {{"--frames", "10", "--every", "4"}, {"0", "4", "8", "10"}},
        {{"--frames", "3"}, {"0", "1", "2", "3"}},
        {{"--input", "3 R; 2 -"}, {"0", "1", "2", "3", "4", "5"}}, // the script's length by default
        {{"--input", "3 R\n2 J # comment", "--every", "2"}, {"0", "2", "4", "5"}},
    };
    // The script cases hold entries of 3 and 2 frames, which makes 5 steps and so 6 states,
    // numbered 0 to 5. Entries may be split by a semicolon or by a newline.
    for (const auto& c : cases) {
        std::vector<std::string> args{"sim"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = RunTool(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        std::vector<std::string> frames;
        for (const auto& line : Lines(r.out)) {
            // Cuts out the text between the first colon and the first comma, which is the frame
            // number because "frame" is the first field of each line.
            const auto start = line.find(':') + 1;
            frames.push_back(line.substr(start, line.find(',') - start));
        }
        EXPECT_EQ(frames, c.frames) << c.args[0] << " " << c.args[1];
    }
}

TEST(Sim, ScriptHeadersPickStageMapAndFlagsWin) {
    ScratchDir dir;
    dir.Write("floor.map", MapText());
    // The map is named without a folder while the file lies next to the script in the scratch
    // folder, so the name has to be found from there.
    const std::string script = dir.Write("run.txt", "# heading\nstage 5\nmap floor.map\nseed 7\n2 R\n");
    auto r = RunTool({"sim", "--input-file", script});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto lines = Lines(r.out);
    // The entry "2 R" gives frames 0, 1 and 2.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("\"stage\":5"), std::string::npos);
    EXPECT_NE(lines[0].find("\"counts\":{\"block\":14,"), std::string::npos) << "the map file, not layout 5";

    // The same script, now with flags that contradict it. The stage must come out as 3 and not as
    // the header's 5, and --frames 0 must be accepted beside a script that has frames of its own.
    r = RunTool({"sim", "--input-file", script, "--stage", "3", "--map", dir.Write("two.map", MapText()),
                 "--frames", "0"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("\"stage\":3"), std::string::npos);
}

TEST(Sim, AsciiPictureHasLegendAndTellsThingsApart) {
    const auto r = RunTool({"sim", "--stage", "1", "--ascii", "--frames", "0"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = Lines(r.out);
    std::vector<std::string> picture;
    for (const auto& line : lines) {
        // Keeps the lines that are exactly one picture row wide and so drops the legend and other
        // text. This needs a picture of 160 characters, with no other line of that length.
        if (line.size() == 160) {
            picture.push_back(line);
        }
    }
    ASSERT_EQ(picture.size(), 48u);
    EXPECT_NE(r.out.find("legend:"), std::string::npos);
    // Player at (144, -208): its footprint spans x 137..150, y -197..-223: character rows 24..27.
    EXPECT_EQ(picture[25][36], '@');
    // One character covers 4 by 8 pixels. Column 36 is x 144, and row 28 begins at y -224, right
    // below the player's last row.
    EXPECT_EQ(picture[28][36], '#');  // the floor under it
    EXPECT_EQ(picture[20][72], 'W');  // a wooden box at (304, -144)
    EXPECT_EQ(picture[24][100], 'I'); // the iron box at (400, -208)
    EXPECT_EQ(picture[0][0], '.');
}

// Two separate processes with the same seed must print the same bytes. Frames 0, 50, 100, 150 and
// 200 make five lines, so a difference is seen at several points of the run.
TEST(Sim, RandomInputRepeatsForTheSameSeed) {
    const auto a =
        RunTool({"sim", "--stage", "4", "--random-input", "--seed", "9", "--frames", "200", "--every", "50"});
    const auto b =
        RunTool({"sim", "--stage", "4", "--random-input", "--seed", "9", "--frames", "200", "--every", "50"});
    ASSERT_EQ(a.exitCode, 0) << a.err;
    EXPECT_EQ(Lines(a.out).size(), 5u);
    EXPECT_EQ(a.out, b.out);
}

TEST(Sim, UntilClearStopsAtTheClearFrame) {
    ScratchDir dir;
    // The door is in column 6, two cells to the right of the player's column 4, so walking right
    // reaches it.
    const std::string map = dir.Write("door.map", MapText(1, -1, {6}));
    // The interval is larger than the whole run, so apart from frame 0 nothing is printed except
    // the last frame.
    const auto r = RunTool({"sim", "--map", map, "--input", "200 R", "--until-clear", "--every", "1000"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 2u) << "frame 0 and the clear frame";
    EXPECT_NE(lines[1].find("\"state\":\"PLAYER_CLEAR\""), std::string::npos);
    // A last frame other than 200 shows that the run ended on clearing and didn't use up the
    // input.
    EXPECT_EQ(lines[1].find("\"frame\":200,"), std::string::npos);

    // The same map as a solution file: the map comes from the header here, since replay is given
    // nothing but the file.
    const std::string solution = dir.Write("door.txt", "map door.map\n30 R\n");
    const auto replay = RunTool({"replay", solution});
    EXPECT_EQ(replay.exitCode, 0) << replay.out << replay.err;
    EXPECT_EQ(replay.out.rfind(solution + ": cleared at frame ", 0), 0u) << replay.out;
}

TEST(Sim, CheckStopsWithExitThreeNamingFrameObjectAndCell) {
    ScratchDir dir;
    // Two goal-door cells: the second door's marks are not the registered door's footprint.
    const std::string map = dir.Write("doors.map", MapText(1, -1, {8, 12}));
    // The check already runs on frame 0, before any input, and a failure has its own exit code of
    // 3, apart from the 2 of bad input.
    const auto r = RunTool({"sim", "--map", map, "--check", "--frames", "5"});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.err.rfind("frame 0: ID 9800", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("mapPassBObj"), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << "the failing frame is not printed";
    // The same map without --check must run through, which shows that the marks alone don't stop
    // the sim.
    const auto unchecked = RunTool({"sim", "--map", map, "--frames", "5"});
    EXPECT_EQ(unchecked.exitCode, 0) << "only --check looks";
}

TEST(Sim, DataDirKeepsTheSavedDataInItsFolder) {
    ScratchDir dir;
    const std::string data = (dir.path / "data").string();
    const auto r = RunTool({"sim", "--stage", "7", "--frames", "2", "--data-dir", data});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Opened after the process has ended, so what is read here has to come from the folder.
    SqliteStore store(data);
    EXPECT_TRUE(store.IsPersistent());
    // The fallback is 0, so a 7 can't come from a missing entry.
    EXPECT_EQ(store.GetInt("LAST_PLAY_STAGE_NO", 0), 7);
}

// One refused run. The map and script texts are written to scratch files before the run, and the
// placeholders let the arguments and the expected message name paths that aren't known until then.
struct BadInput {
    const char* what;
    std::vector<std::string> args; // "{map}", "{script}" stand for the scratch files below
    std::string map;
    std::string script;
    std::string message; // what stderr must contain; "{dir}" is the scratch folder
};

// Replaces each occurrence of token. The search resumes behind the inserted value, so a value that
// contains the token is not expanded again and the loop ends. The token must not be empty, as an
// empty string matches at every position.
std::string Expand(std::string s, const std::string& token, const std::string& value) {
    for (auto at = s.find(token); at != std::string::npos; at = s.find(token, at + value.size())) {
        s.replace(at, token.size(), value);
    }
    return s;
}

TEST(Sim, BadInputNamesFileAndLineExitsTwoAndPrintsNoState) {
    const std::vector<BadInput> cases = {
        {"unknown flag", {"--bogus"}, "", "", "--bogus: unknown flag"},
        {"flag without value", {"--frames"}, "", "", "--frames: needs a value"},
        {"stage out of range", {"--stage", "22"}, "", "", "--stage: expected a whole number from 0 to 21"},
        {"negative frames", {"--frames", "-1"}, "", "", "--frames: expected a whole number"},
        {"every zero", {"--every", "0"}, "", "", "--every: expected a whole number from 1"},
        {"two formats", {"--json", "--ascii"}, "", "", "--ascii: choose one"},
        {"two scripts", {"--input", "1 R", "--random-input"}, "", "", "give only one of"},
        {"missing map", {"--map", "{dir}/none.map"}, "", "", "{dir}/none.map: cannot read the map"},
        {"missing script",
         {"--input-file", "{dir}/none.txt"},
         "",
         "",
         "{dir}/none.txt: cannot read the input script"},
        {"short map row", {"--map", "{map}"}, MapText(1, 2), "", "{map}:4: expected 20 cell codes, found 19"},
        {"no player", {"--map", "{map}"}, MapText(0), "", "{map}:14: the map has no player cell"},
        {"two players", {"--map", "{map}"}, MapText(2), "", "{map}:9: a second player cell"},
        {"too few rows", {"--map", "{map}"}, "0 1 2\n", "", "{map}:1: expected 20 cell codes, found 3"},
        {"not a code",
         {"--map", "{map}"},
         Expand(MapText(), "9999", "9x99"),
         "",
         "{map}:9: not a cell code: \"9x99\""},
        {"zero count", {"--input-file", "{script}"}, "", "5 R\n0 L\n", "{script}:2: frame count must be"},
        {"bad keys", {"--input-file", "{script}"}, "", "# x\n3 RQ\n", "{script}:2: keys must be"},
        {"entry without keys", {"--input-file", "{script}"}, "", "3\n", "{script}:1: expected an entry"},
        {"header after entry",
         {"--input-file", "{script}"},
         "",
         "2 R\nstage 3\n",
         "{script}:2: the header \"stage\""},
        {"bad stage header", {"--input-file", "{script}"}, "", "stage 30\n", "{script}:1: stage must be"},
        {"map header, bad map", {"--input-file", "{script}"}, MapText(0), "map m.map\n1 -\n", "m.map:14:"},
        {"bad inline entry", {"--input", "2 R; 3 X"}, "", "", "--input:2: keys must be"},
    };
    // Each case gets its own folder, so files from one can't influence the next.
    for (const auto& c : cases) {
        ScratchDir dir;
        // Both files are written even if the case leaves them empty. The name m.map is fixed
        // because one script refers to it in a header.
        const std::string map = dir.Write("m.map", c.map);
        const std::string script = dir.Write("s.txt", c.script);
        std::vector<std::string> args{"sim"};
        for (const auto& a : c.args) {
            args.push_back(
                Expand(Expand(Expand(a, "{map}", map), "{script}", script), "{dir}", dir.path.string()));
        }
        const auto r = RunTool(args);
        // The message is expanded like the arguments, so the test checks that the tool names the
        // path it was given.
        const std::string message =
            Expand(Expand(Expand(c.message, "{map}", map), "{script}", script), "{dir}", dir.path.string());
        EXPECT_EQ(r.exitCode, 2) << c.what;
        EXPECT_NE(r.err.find(message), std::string::npos) << c.what << ": " << r.err;
        // Input is refused before the first state goes out, so a reader of the output never gets a
        // partial run.
        EXPECT_TRUE(r.out.empty()) << c.what;
    }
}

// A solution that runs but doesn't clear exits with 1, which keeps it apart from bad input with 2.
// The report goes to standard output because it is a result and not an error.
TEST(Replay, ReportsEachFileAndExitsOneWhenOneDoesNotClear) {
    ScratchDir dir;
    const std::string idle = dir.Write("idle.txt", "stage 1\n10 -\n");
    const auto r = RunTool({"replay", idle});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(r.out.rfind(idle + ": not cleared: player ", 0), 0u) << r.out;
    // The script holds 10 frames and the report says 130, so replay goes on for 120 frames after
    // the last entry before it gives up.
    EXPECT_NE(r.out.find(" after 130 frames"), std::string::npos) << r.out;
}

TEST(Replay, BadInputExitsTwo) {
    ScratchDir dir;
    // An entry with no header in front is valid for sim but not for replay, which has to be told
    // the stage or map by the file itself.
    const std::string noHeader = dir.Write("plain.txt", "10 R\n");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Built after the scratch folder, since the last case writes its file while the list is being
    // made.
    const std::vector<Case> cases = {
        {{"replay"}, "no solution files"},
        {{"replay", noHeader}, noHeader + ":1: a solution needs a 'stage N' or 'map PATH' header"},
        {{"replay", "--fast"}, "--fast: unknown flag"},
        {{"replay", dir.Write("bad.txt", "stage 2\n1 Z\n")}, "bad.txt:2: keys must be"},
    };
    // As with sim, nothing may reach standard output, so a refused file leaves no result line
    // behind.
    for (const auto& c : cases) {
        const auto r = RunTool(c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

} // namespace
