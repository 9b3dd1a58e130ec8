/*
 * Resolves the running binary through /proc/self/exe and compares its folder with the canonical
 * build tree; an error in any of these lookups ends in the installed folder.
 */
#include "app/HintsFolder.h"

#include "HintsPaths.h"

#include <filesystem>

std::string HintsFolder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return CB_HINTS_INSTALLED_DIR;
    }
    const std::filesystem::path buildTree = std::filesystem::weakly_canonical(CB_BUILD_TREE_DIR, ec);
    if (!ec && std::filesystem::weakly_canonical(exe.parent_path(), ec) == buildTree && !ec) {
        return CB_HINTS_BUILD_DIR;
    }
    return CB_HINTS_INSTALLED_DIR;
}
