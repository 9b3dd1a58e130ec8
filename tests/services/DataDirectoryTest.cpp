#include "services/DataDirectory.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(DataDirectory, ChoosesOverrideThenXdgThenHome) {
    struct Case {
        const char* name;
        std::optional<std::string> override;
        std::optional<std::string> xdg, home;
        std::string expected;
    };
    const Case cases[] = {
        {"override wins", "/srv/saves", "/x", "/h", "/srv/saves"},
        {"xdg", std::nullopt, "/x/data", "/h", "/x/data/cratebound"},
        {"relative xdg is ignored", std::nullopt, "rel/data", "/h", "/h/.local/share/cratebound"},
        {"home", std::nullopt, std::nullopt, "/home/ann", "/home/ann/.local/share/cratebound"},
        {"empty override falls through", std::string(), "/x", "/h", "/x/cratebound"},
        {"nothing", std::nullopt, std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseDataDirectory(c.override, DataDirectoryEnvironment{c.xdg, c.home}).string(),
                  c.expected)
            << c.name;
    }
}

TEST(DataDirectory, MakesTheFolderAndItsParentsOrSaysWhyNot) {
    TempDir tmp;
    const auto result =
        ResolveDataDirectory(std::nullopt, DataDirectoryEnvironment{(tmp / "a/b").string(), "/h"});
    EXPECT_TRUE(result.error.empty()) << result.error;
    EXPECT_EQ(result.path, tmp / "a/b/cratebound");
    EXPECT_TRUE(std::filesystem::is_directory(result.path));

    TempDir::Write(tmp / "file", "x");
    const auto blocked = ResolveDataDirectory((tmp / "file").string(), DataDirectoryEnvironment{});
    EXPECT_TRUE(blocked.path.empty());
    EXPECT_NE(blocked.error.find("file"), std::string::npos);

    const auto none = ResolveDataDirectory(std::nullopt, DataDirectoryEnvironment{});
    EXPECT_TRUE(none.path.empty());
    EXPECT_NE(none.error.find("--data-dir"), std::string::npos);
}

} // namespace
