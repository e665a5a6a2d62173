#include "server/save_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr int BUSY_TIMEOUT_MS = 2000;

constexpr const char* SET_UP[] = {
    "PRAGMA journal_mode = WAL",
    "PRAGMA synchronous = FULL",
    "BEGIN IMMEDIATE",
    ("CREATE TABLE IF NOT EXISTS saves (boss_id TEXT, game_id TEXT, account TEXT, type INTEGER, game_data TEXT,"
     " PRIMARY KEY (boss_id, game_id, account, type))"),
    "CREATE TABLE IF NOT EXISTS consumptions (boss_id TEXT, game_id TEXT, account TEXT, prop_name TEXT)",
    "CREATE TABLE IF NOT EXISTS operations (boss_id TEXT, game_id TEXT, account TEXT, type INTEGER, count INTEGER)",
    // Written at every start, so that a full or read-only disk shows before anyone plays.
    "PRAGMA user_version = 1",
    "COMMIT",
};

// SQLite calls a full disk an I/O error as often as not, so the system's own word is added.
std::string lastError(sqlite3* database) {
    const int code = sqlite3_errcode(database);
    const int systemError = code == SQLITE_IOERR || code == SQLITE_CANTOPEN ? sqlite3_system_errno(database) : 0;
    return sqlite3_errmsg(database) + (systemError != 0 ? std::string(" (") + std::strerror(systemError) + ")" : "");
}

}  // namespace

SaveStore::SaveStore(std::filesystem::path file) : file(std::move(file)) {
    checkFolder();
    lockFile();
    openDatabase();
    checkIntegrity();
    wasNew = run("SELECT name FROM sqlite_master WHERE name = 'saves'").empty();
    for (const char* statement : SET_UP) run(statement);
}

// SQLite makes its journals beside the file. In a folder that takes no new files it fails only once it needs them, and
// then with a cause, such as a missing journal or a read-only database, that does not name the folder.
void SaveStore::checkFolder() const {
    const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
    if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        fail("its folder " + folder.string() + " cannot be written: " + std::strerror(errno));
    }
}

// Two games on one database would each overwrite the other's progress. The lock is on a file of its own because
// closing a second descriptor of the database would drop SQLite's locks.
void SaveStore::lockFile() {
    const std::string lockName = file.string() + ".lock";
    lock = {std::fopen(lockName.c_str(), "ae"), std::fclose};
    if (!lock) fail("cannot write " + lockName + ": " + std::strerror(errno));
    if (flock(fileno(lock.get()), LOCK_EX | LOCK_NB) != 0) {
        fail(errno == EWOULDBLOCK ? "it is in use by another running game or server" : std::strerror(errno));
    }
}

void SaveStore::openDatabase() {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(std::filesystem::absolute(file).c_str(), &opened);
    database = {opened, sqlite3_close};
    if (result != SQLITE_OK) fail(sqlite3_errstr(result));
    if (sqlite3_db_readonly(opened, "main") != 0) fail("the file is read-only");
    sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MS);
}

// Before anything is written, so that a damaged file stays as it is for whoever wants to rescue it.
void SaveStore::checkIntegrity() {
    if (run("PRAGMA quick_check") != std::vector<std::string>{"ok"}) failDamaged("it fails its integrity check");
}

void SaveStore::save(const PlayerKey& player, int type, std::string_view gameData) {
    run("INSERT OR REPLACE INTO saves VALUES (?, ?, ?, ?, ?)",
        {player.bossId, player.gameId, player.account, std::to_string(type), gameData});
}

std::string SaveStore::load(const PlayerKey& player, int type) {
    const auto rows = run("SELECT game_data FROM saves WHERE boss_id = ? AND game_id = ? AND account = ? AND type = ?",
                          {player.bossId, player.gameId, player.account, std::to_string(type)});
    return rows.empty() ? "" : rows.front();
}

void SaveStore::addConsumption(const PlayerKey& player, std::string_view propName) {
    run("INSERT INTO consumptions VALUES (?, ?, ?, ?)", {player.bossId, player.gameId, player.account, propName});
}

std::vector<std::string> SaveStore::consumptions(const PlayerKey& player) {
    return run("SELECT prop_name FROM consumptions WHERE boss_id = ? AND game_id = ? AND account = ? ORDER BY rowid",
               {player.bossId, player.gameId, player.account});
}

void SaveStore::addOperation(const PlayerKey& player, int type, int count) {
    run("INSERT INTO operations VALUES (?, ?, ?, ?, ?)",
        {player.bossId, player.gameId, player.account, std::to_string(type), std::to_string(count)});
}

std::vector<std::string> SaveStore::run(const char* sql, std::initializer_list<std::string_view> values) {
    const std::scoped_lock guard(mutex);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr) != SQLITE_OK) failStatement(nullptr);
    const Handle<sqlite3_stmt> owner(statement, sqlite3_finalize);

    int place = 0;
    for (const std::string_view value : values) {
        const char* text = value.empty() ? "" : value.data();
        sqlite3_bind_text(statement, ++place, text, static_cast<int>(value.size()), SQLITE_STATIC);
    }

    std::vector<std::string> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        rows.emplace_back(text ? text : "", sqlite3_column_bytes(statement, 0));
    }
    if (result != SQLITE_DONE) failStatement(statement);
    return rows;
}

void SaveStore::failStatement(sqlite3_stmt* statement) {
    if (statement && sqlite3_stmt_readonly(statement) == 0) writeHasFailed = true;
    const int code = sqlite3_errcode(database.get());
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) failDamaged(lastError(database.get()));
    fail(lastError(database.get()));
}

void SaveStore::fail(const std::string& cause) const {
    throw StorageError("cannot use the saved games in " + file.string() + ": " + cause);
}

// Says how to play on, which a player could not tell from the cause alone, and keeps the file for whoever can rescue
// it.
void SaveStore::failDamaged(const std::string& cause) const {
    fail("the file is damaged (" + cause +
         "). The game leaves it as it is. To start afresh, with no progress, move it out of " +
         std::filesystem::absolute(file).parent_path().string() + " or rename it.");
}
