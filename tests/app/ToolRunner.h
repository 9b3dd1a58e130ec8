/*
 * Starts one child process per call and turns its result into plain strings that tests can
 * compare. The argument list becomes a null-terminated pointer array, the child's two output
 * streams go to files in a temporary folder, and once the child has ended those files are read
 * back whole. The folder is deleted when its owning object goes out of scope, so the contents must
 * be copied out before then.
 */
#pragma once
// Runs the built cratebound executable with fixed arguments (no shell) and collects its exit
// code, standard output and standard error; and makes scratch files for it in a fresh folder.

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace test {

struct ToolResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "cratebound-test-XXXXXX").string();
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        // mkdtemp overwrites the six X characters in place, hence the copy into a writable,
        // null-terminated buffer.
        if (mkdtemp(buf.data()) == nullptr) {
            ADD_FAILURE() << "mkdtemp failed";
        }
        path = buf.data();
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string Write(const std::string& name, const std::string& text) const {
        const std::string file = (path / name).string();
        std::ofstream(file) << text;
        return file;
    }
    std::filesystem::path path;
};

inline std::string ReadAll(const std::string& file) {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline ToolResult RunTool(const std::vector<std::string>& args) {
    static const std::string exe = std::string(CB_BINARY_DIR) + "/cratebound";
    ScratchDir scratch;
    const std::string outFile = (scratch.path / "out").string();
    const std::string errFile = (scratch.path / "err").string();
    std::vector<std::string> all{exe};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) {
        // These pointers refer to the strings held in all, so that vector must not change until
        // the spawn.
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Files, unlike pipes, cannot fill up and block the child while the parent sits in waitpid.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    ToolResult result;
    if (posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A child ended by signal 11 gives 139, while -1 is left for one that did not start.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    } else {
        ADD_FAILURE() << "cannot start " << exe;
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = ReadAll(outFile);
    result.err = ReadAll(errFile);
    return result;
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace test
