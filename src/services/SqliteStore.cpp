/*
 * Keeps all saved integers in a map and mirrors them into a SQLite table. Opening checks the
 * database and loads every usable row, after which reads come from the map alone. Writes change
 * the map first and then the database, inside one transaction that starts with the first write and
 * lasts until Flush commits it. When the file cannot be opened it is moved aside for a fresh one,
 * and if that fails too, db stays null and the store works in memory.
 */
#include "services/SqliteStore.h"

#include "engine/Engine.h"
#include "engine/Platform.h"

#include <sqlite3.h>

#include <cstdio>
#include <limits>
#include <system_error>

namespace {

constexpr const char* CREATE_TABLE =
    "CREATE TABLE IF NOT EXISTS save_data (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)";
constexpr const char* SELECT_ALL = "SELECT key, value FROM save_data";
constexpr const char* UPSERT = "INSERT INTO save_data (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO "
                               "UPDATE SET value = excluded.value";

// The files SQLite keeps beside a database; a hot journal left beside a fresh file would be
// played back into it, so they travel with the database when it is moved aside.
constexpr const char* COMPANION_SUFFIXES[] = {"", "-journal", "-wal", "-shm"};

std::string TimeStamp() {
    const engine::LocalTime t = engine::NowLocal();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buf;
}

void Log(const std::string& line) {
    engine::Engine::Get().platform.ErrorLog(line);
}

} // namespace

SqliteStore::SqliteStore(const std::filesystem::path& dataDirectory) : path(dataDirectory / FILE_NAME) {
    const std::string problem = Open();
    if (problem.empty()) {
        return;
    }
    Close();
    // Open may have loaded some rows before it failed; they must not mix with the defaults.
    values.clear();
    movedAside = MoveAside();
    std::string line = "saved data " + path.string() + " cannot be used (" + problem + ")";
    if (!movedAside.empty()) {
        line += "; moved to " + movedAside.string();
    }
    const std::string second = Open();
    if (!second.empty()) {
        Close();
        values.clear();
        line += "; no new file either (" + second + "), keeping data in memory only";
    } else {
        line += "; starting with defaults";
    }
    Log(line);
}

// Closing SQLite with a transaction open would roll it back, so pending writes are committed
// first.
SqliteStore::~SqliteStore() {
    Flush();
    Close();
}

std::string SqliteStore::Open() {
    std::error_code ec;
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec)) {
        return "not a regular file";
    }
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // A failed open usually still yields a handle, which carries the message and which Close must
    // release.
    if (rc != SQLITE_OK) {
        return db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    }
    // SQLite may open a write-protected file read-only without an error, so that is asked for
    // separately.
    if (sqlite3_db_readonly(db, "main") == 1) {
        return "read-only";
    }
    // Waits up to two seconds for another connection's lock before giving up.
    sqlite3_busy_timeout(db, 2000);
    // quick_check reads every page, so a truncated or damaged file is caught here and not
    // halfway through a play session.
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
        return sqlite3_errmsg(db);
    }
    std::string verdict;
    int step = sqlite3_step(check);
    // A database without damage gives the single row ok; otherwise the first row names a problem,
    // which is enough here.
    if (step == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(check, 0);
        verdict = text != nullptr ? reinterpret_cast<const char*>(text) : "";
        step = sqlite3_step(check);
    }
    sqlite3_finalize(check);
    if (step != SQLITE_DONE && step != SQLITE_ROW) {
        return sqlite3_errmsg(db);
    }
    if (verdict != "ok") {
        return "damaged: " + verdict;
    }
    if (!Exec("PRAGMA synchronous = FULL") || !Exec("PRAGMA journal_mode = DELETE") || !Exec(CREATE_TABLE)) {
        return sqlite3_errmsg(db);
    }
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, SELECT_ALL, -1, &select, nullptr) != SQLITE_OK) {
        return sqlite3_errmsg(db); // a database of ours would have these columns
    }
    while ((step = sqlite3_step(select)) == SQLITE_ROW) {
        if (sqlite3_column_type(select, 1) != SQLITE_INTEGER) {
            continue; // not a value we wrote; the key reads as unset
        }
        const sqlite3_int64 v = sqlite3_column_int64(select, 1);
        // Skipped rather than cut down: 2147483648 would otherwise turn into a negative number.
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
            continue;
        }
        // The pointer may be null for an empty key, and the length is passed along so that zero
        // bytes inside a key survive.
        const auto* key = static_cast<const char*>(sqlite3_column_blob(select, 0));
        const int len = sqlite3_column_bytes(select, 0);
        values[std::string(key != nullptr ? key : "", static_cast<std::size_t>(len))] =
            static_cast<std::int32_t>(v);
    }
    sqlite3_finalize(select);
    if (step != SQLITE_DONE) {
        return sqlite3_errmsg(db);
    }
    if (sqlite3_prepare_v2(db, UPSERT, -1, &upsert, nullptr) != SQLITE_OK) {
        return sqlite3_errmsg(db);
    }
    return "";
}

void SqliteStore::Close() {
    // sqlite3_close refuses while a prepared statement exists, so the statement goes first.
    if (upsert != nullptr) {
        sqlite3_finalize(upsert);
        upsert = nullptr;
    }
    if (db != nullptr) {
        sqlite3_close(db);
        db = nullptr;
    }
    inTransaction = false;
}

bool SqliteStore::Exec(const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::filesystem::path SqliteStore::MoveAside() {
    const std::string base = path.string() + ".corrupt-" + TimeStamp();
    std::string target = base;
    std::error_code ec;
    // Moves made within the same second share a time stamp, so -1, -2 and so on are tried until
    // the name is free.
    for (int n = 1; std::filesystem::exists(target, ec) || std::filesystem::exists(target + "-journal", ec);
         ++n) {
        target = base + "-" + std::to_string(n);
    }
    std::filesystem::path moved;
    for (const char* suffix : COMPANION_SUFFIXES) {
        const std::filesystem::path from = path.string() + suffix;
        // symlink_status does not follow links, so a link whose target is gone is moved as well.
        if (!std::filesystem::exists(std::filesystem::symlink_status(from, ec))) {
            continue;
        }
        std::filesystem::rename(from, target + suffix, ec);
        if (!ec && *suffix == '\0') {
            moved = target;
        }
    }
    return moved;
}

// Takes the write lock now and not at the first statement. If that fails the flag stays false,
// statements commit one by one and the next write tries again.
void SqliteStore::BeginIfNeeded() {
    if (!inTransaction && db != nullptr) {
        inTransaction = Exec("BEGIN IMMEDIATE");
    }
}

// Needs an open db, and must run before any other SQLite call, which could replace the message
// read here.
void SqliteStore::ReportWriteFailure(const char* what) {
    // Once is enough: a full disk would otherwise fill the log at every write.
    if (!writeFailureReported) {
        writeFailureReported = true;
        Log(std::string("saved data ") + path.string() + ": " + what + " failed (" + sqlite3_errmsg(db) +
            ")");
    }
}

std::int32_t SqliteStore::GetInt(const std::string& key, std::int32_t defaultValue) const {
    auto it = values.find(key);
    return it == values.end() ? defaultValue : it->second;
}

bool SqliteStore::HasKey(const std::string& key) const {
    return values.count(key) != 0;
}

void SqliteStore::SetInt(const std::string& key, std::int32_t value) {
    values[key] = value;
    if (db == nullptr) {
        return;
    }
    BeginIfNeeded();
    // A statement must be reset before new values can be bound.
    sqlite3_reset(upsert);
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(upsert, 2, value);
    if (sqlite3_step(upsert) != SQLITE_DONE) {
        ReportWriteFailure("a write");
    }
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
}

void SqliteStore::DeleteAll() {
    values.clear();
    if (db == nullptr) {
        return;
    }
    BeginIfNeeded();
    if (!Exec("DELETE FROM save_data")) {
        ReportWriteFailure("deleting everything");
    }
}

void SqliteStore::Flush() {
    if (db == nullptr || !inTransaction) {
        return;
    }
    if (Exec("COMMIT")) {
        inTransaction = false;
        return;
    }
    ReportWriteFailure("saving");
    // A failed COMMIT can leave the transaction open; rolling back lets the next write begin a new
    // one.
    Exec("ROLLBACK");
    inTransaction = false;
}
