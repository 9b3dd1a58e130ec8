#pragma once
// Where the saved data and the analytics log live: --data-dir when given, else
// $XDG_DATA_HOME/cratebound, else ~/.local/share/cratebound. The folder is made when missing.

#include <filesystem>
#include <optional>
#include <string>

struct DataDirectoryResult {
    std::filesystem::path path; // empty on failure
    std::string error;          // why it failed, for the user
};

struct DataDirectoryEnvironment {
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    // The process's own: $XDG_DATA_HOME, $HOME (or the password database's home).
    static DataDirectoryEnvironment FromProcess();
};

// The folder to use, before it is made.
std::filesystem::path ChooseDataDirectory(const std::optional<std::string>& overrideDir,
                                          const DataDirectoryEnvironment& env);

// Chooses the folder and makes it (and its parents) when missing.
DataDirectoryResult
ResolveDataDirectory(const std::optional<std::string>& overrideDir,
                     const DataDirectoryEnvironment& env = DataDirectoryEnvironment::FromProcess());
