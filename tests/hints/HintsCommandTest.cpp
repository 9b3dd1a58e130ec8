// `cratebound hints`: the pictures a solution asks for, the index the game reads, and clear
// errors (file and line, exit 2, nothing written) for hint lines it cannot honour.

#include "app/ToolRunner.h"
#include "content/HintPictures.h"
#include "engine/Engine.h"
#include "engine/PngReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

// Stage 1's first moves: over the brick and up to the wooden boxes.
const std::string SOLUTION_BODY = "stage 1\n1 RJ\n60 R\n1 P\n";

TEST(HintsCommand, DrawsTheAskedFramesAndWritesTheIndex) {
    test::ScratchDir dir;
    // The hints stand in the order 2, 1, one lacks the space after the #, and the other has spaces
    // around its caption. The index must still come out as 1, 2 with trimmed captions.
    const std::string solution =
        dir.Write("stage01.txt", "# The idea, in a sentence.\n"
                                 "# hint 2 at frame 61: Punch the wooden boxes\n"
                                 "#hint 1 at frame 0:   Start by jumping the brick  \n" +
                                     SOLUTION_BODY);
    // A comment that merely mentions hints is not a hint line, so a stage 21 solution without any
    // is accepted.
    const std::string noHints = dir.Write("stage21.txt", "# No hints on the final stage.\nstage 21\n10 R\n");
    const std::filesystem::path out = dir.path / "hints";
    std::filesystem::create_directories(out);
    // Stands for a picture that none of the given solutions asks for. The command has to remove
    // it, or the folder would keep a file without an index entry.
    dir.Write("hints/stage05-hint1.png", "left over from an older build");

    const auto r = test::RunTool({"hints", "--out-dir", out.string(), solution, noHints});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_FALSE(std::filesystem::exists(out / "stage05-hint1.png"));
    // No temporary index may remain beside the finished one after a successful run.
    EXPECT_FALSE(std::filesystem::exists(out / "hints.txt.partial"));

    std::vector<std::string> problems;
    const auto index =
        content::ParseHintIndex(test::ReadAll((out / content::HINT_INDEX_FILE).string()), problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(index.size(), 2u);
    EXPECT_EQ(index[0].hintNo, 1);
    EXPECT_EQ(index[0].caption, "Start by jumping the brick");
    EXPECT_EQ(index[1].hintNo, 2);
    EXPECT_EQ(index[1].caption, "Punch the wooden boxes");

    for (int k = 1; k <= 2; ++k) {
        engine::PngImage image;
        std::string error;
        ASSERT_TRUE(engine::ReadPng((out / content::HintFileName(1, k)).string(), image, error)) << error;
        EXPECT_EQ(image.width, 640);
        EXPECT_EQ(image.height, 360);
        // The marker is drawn in its own yellow.
        EXPECT_NE(std::count(image.pixels.begin(), image.pixels.end(), 0xFFFFD640u), 0) << k;
    }

    // Loads the folder into a freshly reset engine, so the two pictures found afterwards come from
    // the files the command wrote.
    engine::Engine::Reset(false);
    EXPECT_EQ(content::LoadHintPictures(out.string()).loaded, 2);
    const content::StageHintPictures pictures = content::HintPictures(1);
    EXPECT_NE(pictures[0], engine::NO_PICTURE);
    EXPECT_NE(pictures[1], engine::NO_PICTURE);
    EXPECT_EQ(pictures[2], engine::NO_PICTURE);
    EXPECT_EQ(content::HintCaption(1, 2), "Punch the wooden boxes");
    // A plain TEST has no fixture to tear the engine down, so the loaded pictures are dropped
    // here.
    engine::Engine::Reset(false);
}

TEST(HintsCommand, RefusesHintLinesItCannotHonour) {
    const struct {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"malformed", "# hint one at frame 3: x\n" + SOLUTION_BODY,
         "stage.txt:1: expected '# hint K at frame F"},
        {"fourth hint", "# hint 4 at frame 3: x\n" + SOLUTION_BODY, "stage.txt:1: expected"},
        {"twice", "# hint 1 at frame 3: x\n# hint 1 at frame 5: y\n" + SOLUTION_BODY,
         "stage.txt:2: hint 1 is given twice"},
        {"gap", "# hint 2 at frame 3: x\n" + SOLUTION_BODY, "numbered from 1 without gaps"},
        {"past the end", "# hint 1 at frame 63: x\n" + SOLUTION_BODY, "past the solution's last frame 62"},
        {"final stage", "# hint 1 at frame 3: x\nstage 21\n10 R\n", "stages 1 to 20"},
        {"no stage", "# hint 1 at frame 3: x\n10 R\n", "stages 1 to 20"},
        {"bad script", "# hint 1 at frame 3: x\nstage 1\n10 Q\n", "stage.txt:3:"},
    };
    for (const auto& c : cases) {
        // A folder for each case, so that an index found below could only come from this run.
        test::ScratchDir dir;
        const std::string file = dir.Write("stage.txt", c.text);
        const auto r = test::RunTool({"hints", "--out-dir", (dir.path / "out").string(), file});
        EXPECT_EQ(r.exitCode, 2) << c.name;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.name << ": " << r.err;
        // A refused run must leave no index, even where other lines of the same file were valid.
        EXPECT_FALSE(std::filesystem::exists(dir.path / "out" / content::HINT_INDEX_FILE)) << c.name;
    }
    // Without --out-dir the command stops with the same exit code 2, and the message has to name
    // the option.
    const auto noDir = test::RunTool({"hints", "stage.txt"});
    EXPECT_EQ(noDir.exitCode, 2);
    EXPECT_NE(noDir.err.find("--out-dir"), std::string::npos);
}

} // namespace

namespace {

// The arrow stands over what the caption names, else over the player (stage 1 as built: the
// player at x 144, the bottom wooden box at 304, the iron box at 400).
TEST(HintsCommand, TheArrowPointsAtWhatTheCaptionNames) {
    test::ScratchDir dir;
    // Hint 1 names the iron box. Hint 2 speaks of a box without naming a kind, so the player is
    // marked. Hint 3 shows that capitals make no difference.
    const std::string solution = dir.Write("stage01.txt", "# hint 1 at frame 0: Push the iron box\n"
                                                          "# hint 2 at frame 0: Make a box by the wall\n"
                                                          "# hint 3 at frame 0: Punch the Wooden Boxes\n" +
                                                              SOLUTION_BODY);
    const auto r = test::RunTool({"hints", "--out-dir", dir.path.string(), solution});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // In the order of the hints: iron box, player, bottom wooden box.
    const double expectedX[] = {400, 144, 304};
    for (int k = 1; k <= 3; ++k) {
        engine::PngImage image;
        std::string error;
        ASSERT_TRUE(engine::ReadPng((dir.path / content::HintFileName(1, k)).string(), image, error))
            << error;
        // Averages the columns of the marker-coloured pixels to find the middle of the arrow. With
        // rows of 640, pixel 1000 lies in column 1000 % 640 = 360.
        double sum = 0;
        int count = 0;
        for (std::size_t i = 0; i < image.pixels.size(); ++i) {
            if (image.pixels[i] == 0xFFFFD640u) {
                sum += static_cast<double>(i % static_cast<std::size_t>(image.width));
                ++count;
            }
        }
        // Also guards the division below when no marker pixel was found.
        ASSERT_GT(count, 0) << k;
        // The 6 pixels of tolerance are small against the distances between the targets, the
        // nearest of which are 96 apart.
        EXPECT_NEAR(sum / count, expectedX[k - 1], 6) << "hint " << k;
    }
}

} // namespace
