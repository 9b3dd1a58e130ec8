/*
 * Tests the save store on a real SQLite file: values go into one store, it is destroyed, and a
 * second store on the same folder shows what reached the disk. Further tests plant broken files, a
 * stale journal or a folder in place of save.db and expect the store to move the bad file aside,
 * log one line and go on with a fresh database. The fixture gives each test its own folder and
 * gathers the engine's error lines in errors, so a missing or repeated message shows.
 */
#include "services/SqliteStore.h"
#include "engine/Engine.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

namespace {

struct SqliteStoreTest : ::testing::Test {
    void SetUp() override {
        // The sink captures the fixture, so TearDown must clear it before the fixture goes.
        engine::Engine::Get().platform.errorLogSink = [this](const std::string& line) {
            errors.push_back(line);
        };
    }
    void TearDown() override { engine::Engine::Get().platform.errorLogSink = nullptr; }

    std::vector<std::filesystem::path> Listing() const {
        std::vector<std::filesystem::path> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.Path())) {
            names.push_back(e.path().filename());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    std::filesystem::path Db() const { return dir / "save.db"; }

    TempDir dir;
    std::vector<std::string> errors;
};

// Every odd key a caller could hand over, including ones that would break spliced SQL.
const std::vector<std::string> ODD_KEYS = {
    "CLEAR_STAGE_NO",
    "HINT_01_1",
    "it's",
    "\"quoted\"",
    "'; DROP TABLE save_data; --",
    "x') ON CONFLICT DO NOTHING; --",
    "ステージ",
    "",
    std::string("nul\0inside", 10),
};

TEST_F(SqliteStoreTest, ValuesSurviveReopenWithExtremesNegativesAndOddKeys) {
    const std::int32_t values[] = {0, 1, -1, INT32_MAX, INT32_MIN, 21, -123456};
    {
        SqliteStore store(dir.Path());
        ASSERT_TRUE(store.IsPersistent());
        // Nine keys share seven values, so INT32_MAX and INT32_MIN fall on keys 3 and 4, and the
        // last two keys start over with 0 and 1. The default 99 is none of the values, so a lost
        // key cannot pass.
        for (std::size_t i = 0; i < ODD_KEYS.size(); ++i) {
            store.SetInt(ODD_KEYS[i], values[i % std::size(values)]);
            EXPECT_EQ(store.GetInt(ODD_KEYS[i], 99), values[i % std::size(values)]) << "visible at once";
        }
        store.SetInt("overwritten", 5);
        store.SetInt("overwritten", -5);
        store.Flush();
    }
    SqliteStore reopened(dir.Path());
    for (std::size_t i = 0; i < ODD_KEYS.size(); ++i) {
        EXPECT_TRUE(reopened.HasKey(ODD_KEYS[i])) << i;
        EXPECT_EQ(reopened.GetInt(ODD_KEYS[i], 99), values[i % std::size(values)]) << i;
    }
    EXPECT_EQ(reopened.GetInt("overwritten", 0), -5);
    EXPECT_FALSE(reopened.HasKey("missing"));
    EXPECT_EQ(reopened.GetInt("missing", 7), 7);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SqliteStoreTest, DeleteAllEmptiesTheFileToo) {
    {
        SqliteStore store(dir.Path());
        store.SetInt("a", 1);
        store.Flush();
        // The key a is already on disk, so dropping it from memory alone would bring it back on
        // reopening.
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("a"));
        store.SetInt("b", 2);
        store.Flush();
    }
    SqliteStore reopened(dir.Path());
    EXPECT_FALSE(reopened.HasKey("a"));
    EXPECT_EQ(reopened.GetInt("b", 0), 2);
}

TEST_F(SqliteStoreTest, ACrashKeepsWhatWasFlushedAndDropsWhatWasNot) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The child opens the store itself, since a SQLite connection must not be carried across a
        // fork.
        auto* store = new SqliteStore(dir.Path()); // never destroyed: the process dies
        store->SetInt("flushed", 1);
        store->Flush();
        store->SetInt("flushed", 2);
        store->SetInt("unflushed", 3);
        // _exit runs no destructors, so neither the store nor the child's copy of the temporary
        // folder object does its normal clean-up.
        _exit(0);
    }
    int status = 0;
    // The parent waits until the child has ended before it opens the same file.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    SqliteStore reopened(dir.Path());
    // 1 and not 2: the second value was set after the last flush.
    EXPECT_EQ(reopened.GetInt("flushed", 0), 1);
    EXPECT_FALSE(reopened.HasKey("unflushed"));
    EXPECT_TRUE(errors.empty());
}

std::string MakeDatabaseBytes(const std::filesystem::path& scratch) {
    {
        SqliteStore store(scratch);
        // Long keys make the file span several pages: 400 keys of at least 52 bytes come to over
        // 20 KB.
        for (int i = 0; i < 400; ++i) {
            store.SetInt("key number " + std::to_string(i) + std::string(40, 'x'), i);
        }
        store.Flush();
    }
    // Read after the store is destroyed, so the bytes are those of a finished database.
    return TempDir::Read(scratch / "save.db");
}

TEST_F(SqliteStoreTest, AnUnusableFileIsMovedAsideWithOneLogLineAndNothingElseTouched) {
    TempDir scratch;
    const std::string good = MakeDatabaseBytes(scratch.Path());
    ASSERT_GT(good.size(), 8192u);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The cases cut from good keep a valid start, so a look at the first bytes is not enough to
    // find them broken. The last one stops at 60 bytes, short of SQLite's 100-byte header.
    const Case cases[] = {
        {"garbage", std::string(3000, '\x5a')},
        {"text", "CLEAR_STAGE_NO=20\n"},
        {"truncated database", good.substr(0, good.size() / 2)},
        {"damaged page", good.substr(0, 4096) + std::string(good.size() - 4096, '\xff')},
        {"header only", good.substr(0, 60)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one folder, so it is emptied first; leftovers would upset the count of
        // Listing below.
        for (const auto& e : std::filesystem::directory_iterator(dir.Path())) {
            std::filesystem::remove_all(e.path());
        }
        errors.clear();
        TempDir::Write(Db(), c.bytes);
        TempDir::Write(dir / "analytics.jsonl", "{\"keep\":1}\n");
        {
            SqliteStore store(dir.Path());
            EXPECT_TRUE(store.IsPersistent());
            // Nothing is taken over from the broken file, not even a key that its intact part
            // might hold.
            EXPECT_FALSE(store.HasKey("key number 1" + std::string(40, 'x')));
            ASSERT_FALSE(store.MovedAsideTo().empty());
            EXPECT_EQ(TempDir::Read(store.MovedAsideTo()), c.bytes) << "the old file is kept as it was";
            EXPECT_NE(store.MovedAsideTo().filename().string().find("save.db.corrupt-"), std::string::npos);
            store.SetInt("CLEAR_STAGE_NO", 3);
            store.Flush();
        }
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("moved to"), std::string::npos) << errors[0];
        EXPECT_EQ(TempDir::Read(dir / "analytics.jsonl"), "{\"keep\":1}\n");
        EXPECT_EQ(Listing().size(), 3u); // analytics.jsonl, the moved file, a fresh save.db
        SqliteStore reopened(dir.Path());
        EXPECT_EQ(reopened.GetInt("CLEAR_STAGE_NO", 0), 3);
        // Still one line: the fresh database opens without a complaint.
        EXPECT_EQ(errors.size(), 1u);
    }
}

TEST_F(SqliteStoreTest, AStaleJournalBesideABrokenFileNeverReachesTheFreshOne) {
    TempDir scratch;
    const std::string good = MakeDatabaseBytes(scratch.Path());
    // A journal that would roll pages of another database into the fresh file.
    TempDir::Write(Db(), std::string(2048, 'g'));
    // SQLite finds a rollback journal by its name beside the database, so one left over from the
    // old file could be taken for the new file's own.
    TempDir::Write(dir / "save.db-journal", good.substr(0, 8192));
    {
        SqliteStore store(dir.Path());
        ASSERT_FALSE(store.MovedAsideTo().empty());
        EXPECT_FALSE(std::filesystem::exists(dir / "save.db-journal"));
        store.SetInt("a", 1);
        store.Flush();
    }
    SqliteStore reopened(dir.Path());
    EXPECT_EQ(reopened.GetInt("a", 0), 1);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(SqliteStoreTest, APathThatCannotBeOpenedIsMovedAsideToo) {
    std::filesystem::create_directory(Db()); // a folder where the file should be
    TempDir::Write(Db() / "inside.txt", "kept");
    {
        SqliteStore store(dir.Path());
        EXPECT_TRUE(store.IsPersistent());
        ASSERT_FALSE(store.MovedAsideTo().empty());
        // A folder is moved whole, with what is in it.
        EXPECT_EQ(TempDir::Read(store.MovedAsideTo() / "inside.txt"), "kept");
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(Db()));
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(SqliteStoreTest, TwoBreakdownsInOneSecondGetDistinctNames) {
    TempDir::Write(Db(), "bad one");
    { SqliteStore first(dir.Path()); }
    std::filesystem::remove(Db());
    TempDir::Write(Db(), "bad two");
    { SqliteStore second(dir.Path()); }
    int moved = 0;
    for (const auto& name : Listing()) {
        if (name.string().find(".corrupt-") != std::string::npos) {
            ++moved;
        }
    }
    // If both breakdowns used one name, the first moved file would be lost and only one would be
    // left.
    EXPECT_EQ(moved, 2);
}

TEST_F(SqliteStoreTest, WithNoUsableFolderTheStoreKeepsValuesInMemory) {
    const auto fileAsDir = dir / "not-a-folder";
    TempDir::Write(fileAsDir, "plain file");
    SqliteStore store(fileAsDir);
    EXPECT_FALSE(store.IsPersistent());
    store.SetInt("k", 4);
    EXPECT_EQ(store.GetInt("k", 0), 4);
    // With no database behind it, Flush must return normally and leave the plain file as it is.
    store.Flush();
    EXPECT_EQ(TempDir::Read(fileAsDir), "plain file");
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(SqliteStoreTest, ValuesWeNeverWroteReadAsUnset) {
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(Db().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(
            sqlite3_exec(db,
                         "CREATE TABLE save_data (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
                         "INSERT INTO save_data VALUES ('big', 4294967296), ('text', 'seven'), ('ok', 7);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(db);
    }
    SqliteStore store(dir.Path());
    // 4294967296 is 2^32: cut to 32 bits it would read as 0, so the default must come back
    // instead. 'seven' stays text in an INTEGER column and gives the default too.
    EXPECT_EQ(store.GetInt("big", -1), -1);
    EXPECT_EQ(store.GetInt("text", -1), -1);
    EXPECT_EQ(store.GetInt("ok", -1), 7);
    // Values of the wrong kind do not count as a broken file, so nothing is logged.
    EXPECT_TRUE(errors.empty());
}

} // namespace
