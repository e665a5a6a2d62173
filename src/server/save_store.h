#pragma once

#include <atomic>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// Its message names the file and the cause.
struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Whose progress a request is about.
struct PlayerKey {
    std::string bossId;
    std::string gameId;
    std::string account;
};

// The server's SQLite database. A write has reached the disk when its call returns; whatever fails throws a
// StorageError and changes nothing. Any thread may call it.
class SaveStore {
public:
    // Creates a missing file. Refuses one that is damaged, cannot be written, lies in a folder that cannot be written,
    // or is open in another store.
    explicit SaveStore(std::filesystem::path file);

    // True when the file held nothing before this store set it up.
    bool isNew() const { return wasNew; }
    // True once a write has failed, for whatever reason: a full disk, a file made read-only, a disk error.
    bool hasFailedToWrite() const { return writeHasFailed; }

    void save(const PlayerKey& player, int type, std::string_view gameData);
    // Empty for a type that was never saved.
    std::string load(const PlayerKey& player, int type);

    void addConsumption(const PlayerKey& player, std::string_view propName);
    std::vector<std::string> consumptions(const PlayerKey& player);
    void addOperation(const PlayerKey& player, int type, int count);

private:
    template <typename Resource>
    using Handle = std::unique_ptr<Resource, int (*)(Resource*)>;

    void checkFolder() const;
    void lockFile();
    void openDatabase();
    void checkIntegrity();
    // Runs one statement and returns the first column of its rows.
    std::vector<std::string> run(const char* sql, std::initializer_list<std::string_view> values = {});
    // Of a statement that has failed, or that could not be made when it is null.
    [[noreturn]] void failStatement(sqlite3_stmt* statement);
    [[noreturn]] void fail(const std::string& cause) const;
    [[noreturn]] void failDamaged(const std::string& cause) const;

    std::filesystem::path file;
    Handle<std::FILE> lock{nullptr, nullptr};
    Handle<sqlite3> database{nullptr, nullptr};
    std::mutex mutex;
    bool wasNew = false;
    std::atomic<bool> writeHasFailed = false;
};
