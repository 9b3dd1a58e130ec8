// The hint folder's pictures reach the registry under the names the play scene looks up, with
// their captions; whatever is missing or broken means fewer hints, never a crash.

#include "content/HintPictures.h"
#include "engine/Engine.h"
#include "engine/PngWriter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using content::StageHintPictures;
constexpr engine::PictureId NONE = engine::NO_PICTURE;

// The picture registry belongs to the engine singleton, so it is reset on both sides of a test.
// Otherwise pictures loaded by one test could be found by the next.
class HintPicturesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(false); }
    void TearDown() override { engine::Engine::Reset(false); }

    // A 4x2 picture whose every pixel is colour.
    void WritePicture(const TempDir& dir, int stage, int hint, std::uint32_t colour) {
        // 8 pixels are the 4 x 2 of the size passed below.
        const std::vector<std::uint32_t> pixels(8, colour);
        ASSERT_TRUE(
            engine::WritePng((dir / content::HintFileName(stage, hint)).string(), 4, 2, pixels.data()));
    }
    // Answers 0 for an unknown id or an empty picture. The colours compared in these tests have
    // alpha FF, so 0 cannot pass for one of them.
    static std::uint32_t FirstPixel(engine::PictureId id) {
        const engine::Picture* p = engine::Engine::Get().pictures.Get(id);
        return p != nullptr && !p->pixels.empty() ? p->pixels[0] : 0;
    }
};

TEST_F(HintPicturesTest, ListedPicturesAreLoadedWithTheirCaptions) {
    TempDir dir;
    WritePicture(dir, 7, 1, 0xFF112233u);
    WritePicture(dir, 7, 2, 0xFF445566u);
    WritePicture(dir, 20, 1, 0xFF778899u);
    WritePicture(dir, 9, 1, 0xFFFFFFFFu); // on disk but not in the index: never shown
    // The third entry has an empty caption, which must not keep its picture from loading.
    TempDir::Write(dir / content::HINT_INDEX_FILE,
                   content::FormatHintIndex({{7, 1, "Push the iron box"}, {7, 2, "Then jump"}, {20, 1, ""}}));

    const content::HintLoadResult r = content::LoadHintPictures(dir.Path().string());
    // Four files are on disk and three are listed, so the index decides what is loaded, not the
    // folder's contents.
    EXPECT_EQ(r.loaded, 3);
    EXPECT_TRUE(r.problems.empty());

    const StageHintPictures seven = content::HintPictures(7);
    ASSERT_NE(seven[0], NONE);
    ASSERT_NE(seven[1], NONE);
    EXPECT_EQ(seven[2], NONE);
    EXPECT_EQ(FirstPixel(seven[0]), 0xFF112233u);
    EXPECT_EQ(FirstPixel(seven[1]), 0xFF445566u);
    // The registry name carries the stage in two digits and the hint number from 1, while the
    // array counts from 0: hint 2 of stage 7 is seven[1].
    EXPECT_EQ(engine::Engine::Get().pictures.Find("hint.stage07.2"), seven[1]);
    EXPECT_EQ(content::HintCaption(7, 1), "Push the iron box");
    EXPECT_EQ(content::HintCaption(7, 2), "Then jump");
    EXPECT_EQ(content::HintCaption(7, 3), "");
    EXPECT_NE(content::HintPictures(20)[0], NONE);

    // 0 and -3 lie below the first stage, 21 is the final stage without hints, and 9 has a file
    // but no index entry. They all answer with three empty places.
    for (const int stage : {0, 9, 21, -3}) {
        EXPECT_EQ(content::HintPictures(stage), (StageHintPictures{NONE, NONE, NONE})) << stage;
    }
    EXPECT_EQ(content::HintCaption(21, 1), "");
    // Hint numbers run from 1 to 3, so 0 and 4 are the nearest values outside and must give an
    // empty caption.
    EXPECT_EQ(content::HintCaption(7, 0), "");
    EXPECT_EQ(content::HintCaption(7, 4), "");
}

TEST_F(HintPicturesTest, AMissingFolderMeansNoHints) {
    const content::HintLoadResult r = content::LoadHintPictures("/nonexistent/cratebound/hints");
    EXPECT_EQ(r.loaded, 0);
    // A folder that is not there is a normal state and not a problem to report, unlike a listed
    // picture that cannot be read.
    EXPECT_TRUE(r.problems.empty());
    EXPECT_EQ(content::HintPictures(1), (StageHintPictures{NONE, NONE, NONE}));
}

TEST_F(HintPicturesTest, BrokenEntriesAreReportedAndTheRestStillLoad) {
    TempDir dir;
    WritePicture(dir, 3, 1, 0xFF000000u);
    TempDir::Write(dir / content::HintFileName(4, 1), "not a picture");
    TempDir::Write(dir / content::HINT_INDEX_FILE, "03 1 Good\n"
                                                   "04 1 Damaged file\n"
                                                   "05 1 Missing file\n"
                                                   "21 1 No hints on the final stage\n"
                                                   "06 4 Only three hints\n"
                                                   "x 1 Not a number\n"
                                                   "06\n");
    const content::HintLoadResult r = content::LoadHintPictures(dir.Path().string());
    EXPECT_EQ(r.loaded, 1);
    EXPECT_NE(content::HintPictures(3)[0], NONE);
    for (const int stage : {4, 5, 6}) {
        EXPECT_EQ(content::HintPictures(stage)[0], NONE) << stage;
    }
    // The refused index lines come first, with file name and line number, and the picture failures
    // follow. The comparison below depends on this order.
    const std::vector<std::string> expectedStarts = {"hints.txt:4:",
                                                     "hints.txt:5:",
                                                     "hints.txt:6:",
                                                     "hints.txt:7:",
                                                     "stage04-hint1.png: not a PNG",
                                                     "stage05-hint1.png: cannot open"};
    // Must be an ASSERT, because the loop indexes problems by the size of expectedStarts.
    ASSERT_EQ(r.problems.size(), expectedStarts.size());
    for (std::size_t i = 0; i < expectedStarts.size(); ++i) {
        // rfind with position 0 can match only at the start of the string, so this is a prefix
        // test and the rest of the message stays free.
        EXPECT_EQ(r.problems[i].rfind(expectedStarts[i], 0), 0u) << r.problems[i];
    }
}

TEST_F(HintPicturesTest, ALaterLoadDropsHintsItNoLongerLists) {
    TempDir first;
    WritePicture(first, 2, 1, 0xFF0000FFu);
    WritePicture(first, 2, 2, 0xFF00FF00u);
    TempDir::Write(first / content::HINT_INDEX_FILE, content::FormatHintIndex({{2, 1, "a"}, {2, 2, "b"}}));
    content::LoadHintPictures(first.Path().string());
    // Keeps the ids of the first load, so that the slot can be compared after the second one.
    const StageHintPictures before = content::HintPictures(2);

    TempDir second;
    WritePicture(second, 2, 1, 0xFFFF0000u);
    // The second index lists hint 1 only, so hint 2 must lose both its picture and its caption,
    // although the engine is not reset between the loads.
    TempDir::Write(second / content::HINT_INDEX_FILE, content::FormatHintIndex({{2, 1, "c"}}));
    EXPECT_EQ(content::LoadHintPictures(second.Path().string()).loaded, 1);

    const StageHintPictures after = content::HintPictures(2);
    EXPECT_EQ(after[0], before[0]); // the same registry slot, new pixels
    EXPECT_EQ(FirstPixel(after[0]), 0xFFFF0000u);
    EXPECT_EQ(after[1], NONE);
    EXPECT_EQ(content::HintCaption(2, 1), "c");
    EXPECT_EQ(content::HintCaption(2, 2), "");
}

TEST(HintIndex, CaptionsSurviveTheRoundTripOnOneLine) {
    // The index holds one entry per line, so a line break in a caption has to become a space. The
    // double space and the colon in the first caption must come back unchanged.
    const std::vector<content::HintIndexEntry> entries = {
        {1, 1, "Punch  twice: then push"}, {12, 3, "two\nlines"}, {20, 2, ""}};
    std::vector<std::string> problems;
    const auto back = content::ParseHintIndex(content::FormatHintIndex(entries), problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].caption, "Punch  twice: then push");
    EXPECT_EQ(back[1].stageNo, 12);
    EXPECT_EQ(back[1].hintNo, 3);
    EXPECT_EQ(back[1].caption, "two lines");
    EXPECT_EQ(back[2].caption, "");
    EXPECT_EQ(content::HintPictureName(7, 2), "hint.stage07.2");
    EXPECT_EQ(content::HintFileName(7, 2), "stage07-hint2.png");
}

} // namespace
