// The UI driver of the headless tools through the real executable: action files tapping, pressing
// and releasing widgets by name and pressing keys, the frame an action takes effect, scenes
// followed from the boot scene to a stage and back, the scene and panel fields of the state, and
// every widget that cannot be used named with its file and line (exit 2).

#include "app/ToolRunner.h"
#include "services/SqliteStore.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using test::Lines;
using test::RunTool;
using test::ScratchDir;

// The printed state of frame f; empty when that frame was not printed.
std::string FrameLine(const std::string& out, long long f) {
    // The comma after the number is part of the match, so asking for frame 1 does not find frame
    // 10 or 14.
    const std::string head = "{\"frame\":" + std::to_string(f) + ",";
    for (const auto& line : Lines(out)) {
        if (line.rfind(head, 0) == 0) {
            return line;
        }
    }
    return "";
}

// A plain text search, not JSON parsing. Callers therefore pass quotes and punctuation to mark
// where a name or number ends, and pieces that span several fields also depend on the order in
// which the tool prints them.
bool Has(const std::string& line, const std::string& piece) {
    return line.find(piece) != std::string::npos;
}

// Returns the array with both brackets. The key and its colon take 9 characters, so at + 9 is the
// opening bracket, and the length counts the closing one: for "panels":["a"] at position 0 the
// bracket closes at 13, and 13 - 0 - 8 = 5 characters are kept.
std::string Panels(const std::string& line) {
    const auto at = line.find("\"panels\":");
    return at == std::string::npos ? "" : line.substr(at + 9, line.find(']', at) - at - 8);
}

// The key and its colon take 13 characters. The value is cut before the next comma and stays text,
// so an absent field gives an empty string that differs from a count of "0".
std::string RetryCount(const std::string& line) {
    const auto at = line.find("\"retryCount\":");
    return at == std::string::npos ? "" : line.substr(at + 13, line.find(',', at) - at - 13);
}

// Stage 1's recorded solution played on the on-screen buttons, starting at frame `at`.
std::string StageOneByButtons(int at) {
    struct Step {
        int offset;
        const char* action;
    };
    // Offsets must not decrease, because the tool refuses an action file whose frames go back.
    // With at = 14, the right button is held from frame 14 to 75 and again from 160 to 300, and
    // the three punches start at 75, 96 and 128.
    const Step steps[] = {
        {0, "press ButtonRight"},     {0, "press ButtonJump"},     {1, "release ButtonJump"},
        {61, "release ButtonRight"},  {61, "press ButtonPunch"},   {62, "release ButtonPunch"},
        {82, "press ButtonPunch"},    {83, "release ButtonPunch"}, {114, "press ButtonPunch"},
        {115, "release ButtonPunch"}, {146, "press ButtonRight"},  {286, "release ButtonRight"},
    };
    std::string text;
    for (const auto& s : steps) {
        text += std::to_string(at + s.offset) + " " + s.action + "\n";
    }
    return text;
}

// One run crosses the three scenes, so each action relies on the ones before it: the language
// choice opens the title, the screen tap opens the menu, and the stage button opens play. Frame 14
// holds both the stage tap and the first two button presses, so the tap has to come first in the
// file for those buttons to be there.
TEST(UiDriver, WalksFromTheLanguageChoiceThroughStageOneAndBackToTheMenu) {
    ScratchDir dir;
    const std::string data = (dir.path / "data").string();
    const std::string actions = dir.Write("walk.txt", "# a first run\n"
                                                      "1 tap ButtonEnglish\n"
                                                      "13 tap ButtonScreenTap\n"
                                                      "14 tap ButtonStage01\n" +
                                                          StageOneByButtons(14) +
                                                          "400 tap ButtonNext\n"
                                                          "402 tap ButtonPause\n"
                                                          "403 tap ButtonMenu\n");
    const auto r =
        RunTool({"sim", "--scene", "boot", "--actions", actions, "--data-dir", data, "--frames", "404"});
    ASSERT_EQ(r.exitCode, 0) << r.err;

    const std::string boot = FrameLine(r.out, 0);
    EXPECT_TRUE(Has(boot, "\"scene\":\"BootScene\"")) << boot;
    EXPECT_EQ(Panels(boot), "[\"canvasLanguageSetting\"]");
    // The closing quote in the pattern matters here, since the search runs over the whole state
    // line.
    EXPECT_FALSE(Has(boot, "\"stage\"")) << "no stage fields outside the play scene";
    EXPECT_FALSE(Has(boot, "\"player\""));

    const std::string title = FrameLine(r.out, 1);
    EXPECT_TRUE(Has(title, "\"scene\":\"TitleScene\"")) << title;
    EXPECT_EQ(Panels(title), "[\"canvasTitle\"]");
    EXPECT_TRUE(Has(FrameLine(r.out, 13), "\"canvasMenu\"")) << FrameLine(r.out, 13);

    const std::string play = FrameLine(r.out, 14);
    EXPECT_TRUE(Has(play, "\"scene\":\"GameMainScene\"")) << play;
    EXPECT_EQ(play.rfind("{\"frame\":14,\"stage\":1,\"player\":", 0), 0u) << play;
    // Frame 300 is where the last button is released (14 + 286). The clear panel is not up yet,
    // and the wait until frame 400 leaves time for it to appear before ButtonNext is tapped.
    EXPECT_FALSE(Has(FrameLine(r.out, 300), "canvasClear"));
    EXPECT_TRUE(Has(FrameLine(r.out, 399), "\"state\":\"PLAYER_CLEAR\""));
    EXPECT_TRUE(Has(Panels(FrameLine(r.out, 399)), "\"canvasClear\""));

    const std::string next = FrameLine(r.out, 400);
    EXPECT_EQ(next.rfind("{\"frame\":400,\"stage\":2,", 0), 0u) << next;
    EXPECT_FALSE(Has(Panels(next), "canvasClear"));
    EXPECT_TRUE(Has(Panels(FrameLine(r.out, 402)), "\"canvasPause\""));

    const std::string menu = FrameLine(r.out, 403);
    EXPECT_TRUE(Has(menu, "\"scene\":\"TitleScene\"")) << menu;
    EXPECT_TRUE(Has(Panels(menu), "\"canvasMenu\""));
    EXPECT_FALSE(Has(menu, "\"stage\""));

    // The store is opened only after the tool has exited, on the same data folder, so these checks
    // read what the run left on disk and not its printed state. Stage 1 was cleared but stage 2
    // was only entered, which is why the last two numbers differ.
    SqliteStore store(data);
    EXPECT_EQ(store.GetInt("LANGUAGE", 0), 1);
    EXPECT_EQ(store.GetInt("CLEAR_STAGE_NO", 0), 1);
    EXPECT_EQ(store.GetInt("LAST_PLAY_STAGE_NO", 0), 2);
    EXPECT_TRUE(Has(test::ReadAll((dir.path / "data" / "analytics.jsonl").string()),
                    "\"item_id\":\"stage_first_clear_Stage01\""));
}

// Each case looks at two neighbouring frames: the one before the action must still show the old
// panels, and the action's own frame must already show the new ones. That pins the effect to
// exactly one frame, neither early nor a frame late.
TEST(UiDriver, AnActionShowsFirstInTheStateOfItsFrame) {
    ScratchDir dir;
    struct Case {
        const char* what;
        std::string actions;
        long long frame;    // the frame of the action
        std::string before; // what the frame before shows of the panels
        std::string after;
    };
    // For the two-part actions the frame given is that of the release. In the second case frame 3
    // still has no pause panel although the button went down at 2, and in the Escape cases frame
    // 5, where the key goes down, is the unchanged one. Panels are compared as a complete list, so
    // an extra panel or another order fails too.
    const std::vector<Case> cases = {
        {"tap", "3 tap ButtonPause\n", 3, "[\"canvas\",\"canvasTutorial\"]",
         "[\"canvas\",\"canvasPause\",\"canvasTutorial\"]"},
        {"press and release is a click", "2 press ButtonPause\n4 release ButtonPause\n", 4,
         "[\"canvas\",\"canvasTutorial\"]", "[\"canvas\",\"canvasPause\",\"canvasTutorial\"]"},
        {"escape presses pause", "5 key escape down\n6 key escape up\n", 6, "[\"canvas\",\"canvasTutorial\"]",
         "[\"canvas\",\"canvasPause\",\"canvasTutorial\"]"},
        {"escape closes the pause panel", "2 tap ButtonPause\n5 key escape down\n6 key escape up\n", 6,
         "[\"canvas\",\"canvasPause\",\"canvasTutorial\"]", "[\"canvas\",\"canvasTutorial\"]"},
    };
    for (const auto& c : cases) {
        const auto r =
            RunTool({"sim", "--stage", "1", "--actions", dir.Write("a.txt", c.actions), "--frames", "8"});
        ASSERT_EQ(r.exitCode, 0) << c.what << ": " << r.err;
        EXPECT_EQ(Panels(FrameLine(r.out, c.frame - 1)), c.before) << c.what;
        EXPECT_EQ(Panels(FrameLine(r.out, c.frame)), c.after) << c.what;
    }

    // A held key goes through engine input, as the keyboard does: two pixels a frame while it is down.
    const auto keys = RunTool({"sim", "--stage", "1", "--actions",
                               dir.Write("k.txt", "1 key left down\n11 key left up\n"), "--frames", "20"});
    ASSERT_EQ(keys.exitCode, 0) << keys.err;
    // The key is down for frames 1 to 10, ten moves of 2 pixels, so x goes from 144 to 124. Frame
    // 11 handles the release before any further move, and x then stays at 124.
    for (const auto& [frame, x] : std::vector<std::pair<long long, const char*>>{
             {0, "144"}, {1, "142"}, {10, "124"}, {11, "124"}, {20, "124"}}) {
        EXPECT_TRUE(Has(FrameLine(keys.out, frame), std::string("\"player\":{\"id\":9999,\"x\":") + x + ","))
            << "frame " << frame;
    }
}

// The toggles are set from the pause panel, and the retry at frame 5 is tapped in that same panel.
// The retry has to reset the pause and raise the count while leaving the mute settings as they
// were.
TEST(UiDriver, PauseAndMuteTogglesSurviveARetry) {
    ScratchDir dir;
    const std::string actions = dir.Write("mute.txt", "2 tap ButtonPause\n"
                                                      "3 tap ButtonButtonMusic\n"
                                                      "4 tap ButtonButtonSound\n"
                                                      "5 tap ButtonRetry\n"
                                                      "7 tap ButtonPause\n");
    const auto r = RunTool({"sim", "--stage", "3", "--actions", actions, "--frames", "7"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(Has(FrameLine(r.out, 2), "\"musicMuted\":false,\"soundMuted\":false"));
    EXPECT_TRUE(Has(FrameLine(r.out, 2), "\"pause\":true"));
    EXPECT_TRUE(Has(FrameLine(r.out, 3), "\"musicMuted\":true,\"soundMuted\":false"));
    EXPECT_TRUE(Has(FrameLine(r.out, 4), "\"musicMuted\":true,\"soundMuted\":true"));
    const std::string retried = FrameLine(r.out, 5);
    EXPECT_EQ(RetryCount(retried), "1");
    EXPECT_TRUE(Has(retried, "\"pause\":false"));
    // Playing and muted are separate flags: after the retry the track is running again although
    // music stays muted.
    EXPECT_TRUE(Has(retried, "\"audio\":{\"music\":\"bgm.day\",\"musicPlaying\":true,\"musicMuted\":true,"))
        << retried;

    // After the retry the pause panel offers the muted buttons only.
    const std::string again = dir.Write("again.txt", "2 tap ButtonPause\n"
                                                     "3 tap ButtonButtonMusic\n"
                                                     "5 tap ButtonRetry\n"
                                                     "7 tap ButtonPause\n"
                                                     "8 tap ButtonButtonMusic\n");
    const auto refused = RunTool({"sim", "--stage", "3", "--actions", again});
    EXPECT_EQ(refused.exitCode, 2);
    // The 5 is the line in the action file, not the frame: the refused tap is the fifth line and
    // is due at frame 8.
    EXPECT_TRUE(Has(refused.err, "again.txt:5: ButtonButtonMusic: not shown in GameMainScene"))
        << refused.err;
    // The same steps as the refused script except for the last, which taps the button shown while
    // music is muted and so turns it back on.
    const std::string unmute = dir.Write("unmute.txt", "2 tap ButtonPause\n"
                                                       "3 tap ButtonButtonMusic\n"
                                                       "5 tap ButtonRetry\n"
                                                       "7 tap ButtonPause\n"
                                                       "8 tap ButtonButtonMusicMute\n");
    const auto unmuted = RunTool({"sim", "--stage", "3", "--actions", unmute});
    ASSERT_EQ(unmuted.exitCode, 0) << unmuted.err;
    EXPECT_TRUE(Has(FrameLine(unmuted.out, 8), "\"musicMuted\":false"));
}

// Retries 1 to 5 from the pause panel; the sixth at frame 80, once the interstitial has loaded.
std::string SixRetries() {
    std::string text;
    // Both taps share a frame, which works only in this order, because ButtonRetry is hidden until
    // the pause panel is open. The six rounds make 12 lines, and the tests below count on that
    // when they append a line and expect it to be number 13.
    for (int f : {2, 4, 6, 8, 10, 80}) {
        text += std::to_string(f) + " tap ButtonPause\n" + std::to_string(f) + " tap ButtonRetry\n";
    }
    return text;
}

TEST(UiDriver, TheSixthRetryShowsTheInterstitialWhenOneHasLoaded) {
    ScratchDir dir;
    const std::string actions = dir.Write("retry.txt", SixRetries());
    const auto r = RunTool({"sim", "--stage", "1", "--actions", actions, "--ads", "ok", "--frames", "300"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (int f : {2, 4, 6, 8, 10}) {
        // Retries fall on every second frame, so f / 2 is the expected count: 1 at frame 2, up to
        // 5 at frame 10.
        EXPECT_EQ(RetryCount(FrameLine(r.out, f)), std::to_string(f / 2)) << "frame " << f;
        EXPECT_TRUE(Has(FrameLine(r.out, f), "\"ad\":null"));
    }
    // The ad opens in the same frame as the sixth retry. Its countdown reads 3 at frame 80 and 1
    // at frame 200, and by frame 300 the ad has gone without any action closing it.
    const std::string shown = FrameLine(r.out, 80);
    EXPECT_EQ(RetryCount(shown), "0") << "the count starts again once the ad is shown";
    EXPECT_TRUE(Has(shown, "\"ad\":{\"kind\":\"INTERSTITIAL\",\"secondsLeft\":3}")) << shown;
    EXPECT_TRUE(Has(Panels(shown), "\"canvasRetryWait\""));
    EXPECT_TRUE(Has(FrameLine(r.out, 200), "\"secondsLeft\":1"));
    const std::string after = FrameLine(r.out, 300);
    EXPECT_TRUE(Has(after, "\"ad\":null"));
    EXPECT_EQ(Panels(after), "[\"canvas\",\"canvasTutorial\"]") << "the stage is fresh again";

    // Nothing under the ad panel can be reached; Escape closes it early.
    const auto covered = RunTool(
        {"sim", "--stage", "1", "--actions", dir.Write("c.txt", SixRetries() + "90 tap ButtonPause\n")});
    EXPECT_EQ(covered.exitCode, 2);
    EXPECT_TRUE(Has(covered.err, "c.txt:13: ButtonPause: the ad panel covers the window")) << covered.err;
    const auto closed =
        RunTool({"sim", "--stage", "1", "--actions",
                 dir.Write("e.txt", SixRetries() + "90 key escape down\n91 key escape up\n")});
    ASSERT_EQ(closed.exitCode, 0) << closed.err;
    EXPECT_TRUE(Has(FrameLine(closed.out, 89), "\"kind\":\"INTERSTITIAL\""));
    // The ad is still up at frame 89 and gone at 91, the frame in which Escape is released.
    EXPECT_TRUE(Has(FrameLine(closed.out, 91), "\"ad\":null"));

    // An ad that never comes leaves the count running: the next retry tries again.
    for (const char* mode : {"never-load", "fail-load", "none"}) {
        const auto missing =
            RunTool({"sim", "--stage", "1", "--actions", actions, "--ads", mode, "--frames", "82"});
        ASSERT_EQ(missing.exitCode, 0) << mode << ": " << missing.err;
        // The count is 6 here but 0 in the run with an ad, so it is the showing of the ad that
        // resets it, not the sixth retry itself.
        EXPECT_EQ(RetryCount(FrameLine(missing.out, 80)), "6") << mode;
        EXPECT_TRUE(Has(FrameLine(missing.out, 80), "\"ad\":null")) << mode;
    }
}

TEST(UiDriver, AWidgetThatCannotBeUsedIsNamedWithItsFileAndLine) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string actions;
        // Starts with a colon and the line number. The check puts the path of the action file in
        // front, so path, line and reason must appear together in the error output.
        std::string message;   // after "FILE:"
        // For an action refused while running this is its frame minus one: a bad tap at frame 3
        // leaves frame 2 as the last one printed.
        long long lastPrinted; // -1: nothing printed
    };
    const std::vector<Case> cases = {
        {"unknown widget",
         {"--stage", "1"},
         "3 tap ButtonNope\n",
         ":1: ButtonNope: no widget of that name in GameMainScene",
         2},
        {"hidden widget",
         {"--stage", "1"},
         "# the clear panel is not up yet\n3 tap ButtonNext\n",
         ":2: ButtonNext: not shown in GameMainScene",
         2},
        {"pressing a hidden widget",
         {"--stage", "1"},
         "2 press ButtonRetry\n",
         ":1: ButtonRetry: not shown",
         1},
        {"releasing an unknown widget",
         {"--stage", "1"},
         "2 release Nope\n",
         ":1: Nope: no widget of that name",
         1},
        {"not a button",
         {"--stage", "1"},
         "2 tap TextMove\n",
         ":1: TextMove: not a button in GameMainScene",
         1},
        {"disabled in its first frames",
         {"--scene", "title", "--lang", "en"},
         "5 tap ButtonScreenTap\n",
         ":1: ButtonScreenTap: disabled in TitleScene",
         4},
        {"a locked stage",
         {"--scene", "title", "--lang", "en"},
         "13 tap ButtonScreenTap\n14 tap ButtonStage02\n",
         ":2: ButtonStage02: shown but not clickable in TitleScene",
         13},
        {"under a dialog",
         {"--scene", "title", "--lang", "en"},
         "13 tap ButtonScreenTap\n14 tap ButtonSetting\n15 tap ButtonClearData\n16 tap ButtonCredit\n",
         ":4: ButtonCredit: covered by another widget in TitleScene",
         15},
        {"a scene left behind",
         {"--scene", "boot"},
         "1 tap ButtonEnglish\n2 tap ButtonJapanese\n",
         ":2: ButtonJapanese: not shown in TitleScene",
         1},
        {"frame zero",
         {"--stage", "1"},
         "0 tap ButtonPause\n",
         ":1: the frame must be a whole number from 1",
         -1},
        {"frames going back",
         {"--stage", "1"},
         "5 tap ButtonPause\n3 tap ButtonClose\n",
         ":2: frame 3 comes after frame 5",
         -1},
        {"unknown verb",
         {"--stage", "1"},
         "2 hold ButtonLeft\n",
         ":1: expected tap, press, release or key",
         -1},
        {"no name", {"--stage", "1"}, "2 tap\n", ":1: expected \"FRAME tap NAME\"", -1},
        {"unknown key", {"--stage", "1"}, "2 key enter down\n", ":1: unknown key \"enter\"", -1},
        {"key without a direction",
         {"--stage", "1"},
         "2 key left\n",
         ":1: expected \"FRAME key KEY down|up\"",
         -1},
        {"past the last frame",
         {"--stage", "1", "--frames", "3"},
         "9 tap ButtonPause\n",
         ":1: frame 9 is after the last frame run (3)",
         -1},
    };
    for (const auto& c : cases) {
        // A new folder per case keeps the action file of one case from being seen by another.
        ScratchDir dir;
        const std::string file = dir.Write("actions.txt", c.actions);
        std::vector<std::string> args{"sim", "--actions", file};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = RunTool(args);
        EXPECT_EQ(r.exitCode, 2) << c.what;
        EXPECT_TRUE(Has(r.err, file + c.message)) << c.what << ": " << r.err;
        const auto lines = Lines(r.out);
        // Completely empty output is required here, which shows that the whole action file was
        // checked before the first frame was printed.
        if (c.lastPrinted < 0) {
            EXPECT_TRUE(r.out.empty()) << c.what;
        } else {
            ASSERT_FALSE(lines.empty()) << c.what;
            EXPECT_EQ(lines.back().rfind("{\"frame\":" + std::to_string(c.lastPrinted) + ",", 0), 0u)
                << c.what << ": the frames before the action are printed, its own is not";
        }
    }
    // An unreadable action file and an unknown scene name end with the same exit code 2 as a bad
    // action. The first message carries no line number, as there is no line to name.
    const auto missing = RunTool({"sim", "--actions", "/nonexistent/actions.txt"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(Has(missing.err, "/nonexistent/actions.txt: cannot read the actions"));
    const auto scene = RunTool({"sim", "--scene", "menu"});
    EXPECT_EQ(scene.exitCode, 2);
    EXPECT_TRUE(Has(scene.err, "--scene: expected boot, title or game, found \"menu\""));
}

// Checks that a screenshot obeys action files by the same rules as a simulation, with the same
// wording and exit code on refusal. The picture's contents are not compared, only that a PNG was
// written.
TEST(Shot, FollowsActionsIntoTheSceneItDraws) {
    ScratchDir dir;
    const std::string png = (dir.path / "pause.png").string();
    const auto r = RunTool({"shot", "--out", png, "--size", "160x90", "--stage", "2", "--actions",
                            dir.Write("a.txt", "3 tap ButtonPause\n4 tap ButtonButtonMusic\n")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // A PNG file begins with one non-text byte followed by the letters PNG, so the comparison
    // starts at index 1.
    EXPECT_EQ(test::ReadAll(png).substr(1, 3), "PNG");
    // No scene or stage is given, and the expected message names GameMainScene, so this also fixes
    // the play scene as the default.
    const auto bad = RunTool({"shot", "--out", png, "--actions", dir.Write("b.txt", "3 tap ButtonNext\n")});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(Has(bad.err, "b.txt:1: ButtonNext: not shown in GameMainScene")) << bad.err;
    // The boot scene must be drawable by itself, with no actions to lead out of it.
    const auto boot = RunTool({"shot", "--out", png, "--size", "160x90", "--scene", "boot"});
    EXPECT_EQ(boot.exitCode, 0) << boot.err;
}

} // namespace
