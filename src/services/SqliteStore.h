#pragma once
// The saved data: 32-bit integers under string keys in save.db, one SQLite table. Reads come
// from a copy kept in memory, so a write is visible at once; each write goes to the database
// inside a transaction that Flush commits with a full sync, so a crash after Flush keeps it
// and a crash before it leaves the last flushed state whole. A file that cannot serve (not a
// database, damaged, unopenable) is moved aside with a time stamp and the game starts afresh.

#include "engine/KeyValueStore.h"

#include <filesystem>
#include <map>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

class SqliteStore : public engine::KeyValueStore {
public:
    static constexpr const char* FILE_NAME = "save.db";

    // Opens dataDirectory/save.db, creating it when missing. Never throws: when even a fresh
    // file cannot be made the store works from memory only and says so in the error log.
    explicit SqliteStore(const std::filesystem::path& dataDirectory);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const override;
    void SetInt(const std::string& key, std::int32_t value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteAll() override;
    void Flush() override;

    // False when the store could not get a file and keeps its values in memory only.
    bool IsPersistent() const { return db != nullptr; }
    const std::filesystem::path& Path() const { return path; }
    // Where an unusable file was moved on opening; empty when none was.
    const std::filesystem::path& MovedAsideTo() const { return movedAside; }

private:
    // Opens and checks the file, loading every value; answers why it cannot serve, or "".
    std::string Open();
    void Close();
    bool Exec(const char* sql);
    void BeginIfNeeded();
    void ReportWriteFailure(const char* what);
    std::filesystem::path MoveAside();

    std::filesystem::path path;
    std::filesystem::path movedAside;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    std::map<std::string, std::int32_t> values;
    bool inTransaction = false;
    bool writeFailureReported = false;
};
