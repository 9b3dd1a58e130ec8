/*
 * Tests where the program keeps its data and the services opened there. ChooseDataDirectory picks
 * a path from the override, the XDG folder and the home folder; ResolveDataDirectory also makes
 * that folder or returns an error text. The last test opens DesktopServices on such a folder,
 * installs and uninstalls it in the engine, and reads a saved value back through a new store.
 */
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
    // An override is taken as it stands; only the XDG and home paths get the program's own folder
    // appended.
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
    // A plain file stands where the folder should be: the path comes back empty and the message
    // names the file.
    const auto blocked = ResolveDataDirectory((tmp / "file").string(), DataDirectoryEnvironment{});
    EXPECT_TRUE(blocked.path.empty());
    EXPECT_NE(blocked.error.find("file"), std::string::npos);

    const auto none = ResolveDataDirectory(std::nullopt, DataDirectoryEnvironment{});
    EXPECT_TRUE(none.path.empty());
    EXPECT_NE(none.error.find("--data-dir"), std::string::npos);
}

} // namespace

#include "engine/Engine.h"
#include "services/DesktopServices.h"

namespace {

TEST(DesktopServices, OpenEverythingInTheDataDirectoryAndInstallIt) {
    TempDir tmp;
    std::string error;
    auto services = DesktopServices::Open((tmp / "data").string(), LocalAds::Mode::FAIL_LOAD, error);
    ASSERT_TRUE(services.has_value()) << error;
    services->Install();
    EXPECT_EQ(engine::Engine::Get().store, services->store.get());
    EXPECT_EQ(engine::Engine::Get().ads, services->ads.get());
    // No flush follows: the value has to reach save.db by the time the services are gone, which
    // the reopened store below checks.
    engine::Engine::Get().store->SetInt("CLEAR_STAGE_NO", 4);
    services->analytics->LogSelectContent("a", "b", 1);
    services->Uninstall();
    EXPECT_EQ(engine::Engine::Get().store, nullptr);
    // Uninstall clears the engine's pointers but leaves the services alive, so they can still be
    // used here.
    EXPECT_EQ(services->ads->GetMode(), LocalAds::Mode::FAIL_LOAD);
    EXPECT_TRUE(std::filesystem::exists(tmp / "data" / "save.db"));
    EXPECT_TRUE(std::filesystem::exists(tmp / "data" / "analytics.jsonl"));
    services.reset();
    SqliteStore reopened(tmp / "data");
    EXPECT_EQ(reopened.GetInt("CLEAR_STAGE_NO", 0), 4);

    TempDir::Write(tmp / "file", "x");
    EXPECT_FALSE(DesktopServices::Open((tmp / "file").string(), LocalAds::Mode::OK, error).has_value());
    EXPECT_FALSE(error.empty());
}

} // namespace
