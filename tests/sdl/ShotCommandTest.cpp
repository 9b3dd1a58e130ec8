/*
 * Runs the built program as a child process and checks its exit codes and the images it writes.
 * The codes expected here are 0 for success, 2 for bad arguments or a bad input script, and 1 when
 * the output cannot be written or no display can be opened. Files are made in the build directory,
 * and images are read back through the PNG decoder.
 */
#include "PngDecode.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::string BINARY = std::string(CB_BINARY_DIR) + "/cratebound";

// Runs the program with these arguments (no shell) and answers its exit code; a given
// environment replaces the test's own.
int RunProgram(std::vector<std::string> args, char** env = environ) {
    // By convention the first argument is the program itself. It has to be added before the
    // pointers are taken, since inserting later could move the strings they point into.
    args.insert(args.begin(), BINARY);
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    // posix_spawn finds the end of the list by this null pointer.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 2 is the error output, so messages from runs that are meant to fail stay out of
    // the test log.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, BINARY.c_str(), &actions, nullptr, argv.data(), env);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code; -1 matches none of the codes the tests expect,
    // so a crash is a failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ShotCommand, WritesAPngOfTheAskedSizeWithoutADisplay) {
    const std::string out = std::string(CB_BINARY_DIR) + "/test_shot_stage7.png";
    // An image left by an earlier run must not be taken for this run's output.
    std::remove(out.c_str());
    ASSERT_EQ(RunProgram({"shot", "--out", out, "--stage", "7", "--frames", "10", "--size", "640x360"}), 0);
    const sdltest::Decoded png = sdltest::Decode(sdltest::ReadFile(out));
    EXPECT_EQ(png.width, 640u);
    EXPECT_EQ(png.height, 360u);
    std::size_t lit = 0;
    for (std::uint32_t p : png.pixels) {
        lit += (p & 0x00FFFFFFu) != 0 ? 1 : 0;
    }
    // At 640x360 this asks for more than 23040 pixels that are not black.
    EXPECT_GT(lit, png.pixels.size() / 10); // a stage, not an empty frame
    std::remove(out.c_str());
}

TEST(ShotCommand, FollowsAnInputScript) {
    const std::string script = std::string(CB_BINARY_DIR) + "/test_shot_script.txt";
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before the program reads it.
    std::ofstream(script) << "stage 1\n30 R\n";
    const std::string still = std::string(CB_BINARY_DIR) + "/test_shot_still.png";
    const std::string moved = std::string(CB_BINARY_DIR) + "/test_shot_moved.png";
    ASSERT_EQ(RunProgram({"shot", "--out", still, "--frames", "30", "--size", "640x360"}), 0);
    ASSERT_EQ(
        RunProgram({"shot", "--out", moved, "--frames", "30", "--size", "640x360", "--input-file", script}),
        0);
    // Both runs have the same frame count and size and differ only in the script, so equal
    // pictures would mean that it had no effect.
    EXPECT_NE(sdltest::Decode(sdltest::ReadFile(still)).pixels,
              sdltest::Decode(sdltest::ReadFile(moved)).pixels);
    std::remove(script.c_str());
    std::remove(still.c_str());
    std::remove(moved.c_str());
}

TEST(ShotCommand, BadInputExitsWithTwo) {
    const std::string out = std::string(CB_BINARY_DIR) + "/test_shot_bad.png";
    const std::string badScript = std::string(CB_BINARY_DIR) + "/test_shot_bad.txt";
    std::ofstream(badScript) << "10 Q\n";
    const std::vector<std::vector<std::string>> cases = {
        {"shot"},
        {"shot", "--out", out, "--stage", "22"},
        {"shot", "--out", out, "--scene", "credits"},
        {"shot", "--out", out, "--size", "12x"},
        {"shot", "--out", out, "--lang", "fr"},
        {"shot", "--out", out, "--frames", "-1"},
        {"shot", "--out", out, "--input-file", badScript},
        {"shot", "--out", out, "--input-file", "/nonexistent/script.txt"},
        {"shot", "--out", out, "--bogus"},
    };
    for (const auto& args : cases) {
        EXPECT_EQ(RunProgram(args), 2) << args.back();
    }
    // The arguments are valid here and only the writing fails, hence 1 and not 2.
    EXPECT_EQ(RunProgram({"shot", "--out", "/nonexistent-dir/x.png", "--size", "64x36"}), 1);
    std::remove(badScript.c_str());
}

TEST(PlayCommand, WithoutADisplayExitsWithOneAtOnce) {
    const std::string dataDir = "XDG_DATA_HOME=" + std::string(CB_BINARY_DIR) + "/test_play_data";
    std::string home = "HOME=" + std::string(CB_BINARY_DIR);
    std::string audio = "SDL_AUDIODRIVER=dummy";
    std::string data = dataDir;
    // This replaces the whole environment, so no display variable is passed on. The strings are
    // not const because the array needs writable pointers, and they must live until the runs are
    // over.
    char* env[] = {home.data(), audio.data(), data.data(), nullptr};
    EXPECT_EQ(RunProgram({"--stage", "1"}, env), 1);
    EXPECT_FALSE(std::filesystem::exists(std::string(CB_BINARY_DIR) + "/test_play_data")); // no file made
    // Bad arguments give 2 even with no display, so they have to be checked before a window is
    // tried.
    EXPECT_EQ(RunProgram({"--stage", "99"}, env), 2);
    EXPECT_EQ(RunProgram({"--lang", "fr"}, env), 2);
}

} // namespace
