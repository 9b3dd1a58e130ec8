/*
 * Picks one folder from an ordered list of candidates and then creates it. FromProcess collects
 * the environment, ChooseDataDirectory decides without touching the disk, and ResolveDataDirectory
 * makes the folder and turns a failure into a message for the user. An empty path means failure
 * all the way through, so it must be tested before use.
 */
#include "services/DataDirectory.h"

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace {
constexpr const char* APP_FOLDER = "cratebound";

// A variable that is set but empty counts as unset, so the next candidate gets its turn.
std::optional<std::string> Env(const char* name) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0') {
        return std::nullopt;
    }
    return std::string(v);
}
} // namespace

DataDirectoryEnvironment DataDirectoryEnvironment::FromProcess() {
    DataDirectoryEnvironment env;
    env.xdgDataHome = Env("XDG_DATA_HOME");
    env.home = Env("HOME");
    // The password database is asked only when HOME gives nothing.
    if (!env.home) {
        if (const passwd* pw = getpwuid(getuid());
            pw != nullptr && pw->pw_dir != nullptr && *pw->pw_dir != '\0') {
            env.home = std::string(pw->pw_dir);
        }
    }
    return env;
}

std::filesystem::path ChooseDataDirectory(const std::optional<std::string>& overrideDir,
                                          const DataDirectoryEnvironment& env) {
    if (overrideDir && !overrideDir->empty()) {
        return std::filesystem::path(*overrideDir);
    }
    // A relative XDG_DATA_HOME is ignored, as the XDG base-directory convention asks.
    if (env.xdgDataHome && std::filesystem::path(*env.xdgDataHome).is_absolute()) {
        return std::filesystem::path(*env.xdgDataHome) / APP_FOLDER;
    }
    if (env.home && !env.home->empty()) {
        return std::filesystem::path(*env.home) / ".local" / "share" / APP_FOLDER;
    }
    return {};
}

DataDirectoryResult ResolveDataDirectory(const std::optional<std::string>& overrideDir,
                                         const DataDirectoryEnvironment& env) {
    const std::filesystem::path dir = ChooseDataDirectory(overrideDir, env);
    if (dir.empty()) {
        return {{}, "no data directory: neither XDG_DATA_HOME nor HOME is set; use --data-dir"};
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // An existing folder is no error to create_directories; the second test catches a path that is
    // something else.
    if (ec || !std::filesystem::is_directory(dir, ec)) {
        const std::string why = ec ? ec.message() : "exists but is not a folder";
        return {{}, "cannot use data directory " + dir.string() + ": " + why};
    }
    return {dir, ""};
}
