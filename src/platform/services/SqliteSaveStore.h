#pragma once
// The save store on disk: one SQLite file, `save.db`, in the save folder.
//
// Durability: write-ahead log with synchronous=FULL, so a write that has
// returned (a commit, or a single write outside a batch) is on the disk, and a
// crash or power cut at any moment leaves the last committed save whole.
//
// Damage: a file that is not a database, or fails its quick check, or whose
// tables are not ours, is moved aside (DamagedFileKeeper) and a fresh store is
// made; TakeNotice() then returns the message for the player. A folder or file
// that cannot be used at all (permissions, read-only, locked) throws
// SaveStoreError from the constructor: that is no damage, and the file is left
// where it is.
//
// One store per folder: a second program (or store) on the same folder is
// refused with a SaveStoreError (FolderLock).
//
// Write failures (disk full, locked by another program) never throw: they are
// logged, a batch rolls back whole and CommitBatch returns false, and a notice
// is left for the player.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/FolderLock.h"
#include "platform/services/SaveStore.h"

struct sqlite3;

namespace tw {

class DeviceClock;
class SqliteStatement;

class SqliteSaveStore final : public SaveStore {
public:
    static constexpr const char* kFileName = "save.db";

    struct Options {
        // Names the damaged copy; the system clock when null.
        const DeviceClock* clock = nullptr;
        // How long a write waits for another program holding the file.
        int busyTimeoutMs = 2000;
    };

    // Creates the folder (0700) when missing. Throws SaveStoreError.
    explicit SqliteSaveStore(const std::string& folder);
    SqliteSaveStore(const std::string& folder, Options options);
    ~SqliteSaveStore() override;
    SqliteSaveStore(const SqliteSaveStore&) = delete;
    SqliteSaveStore& operator=(const SqliteSaveStore&) = delete;

    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetDouble(const std::string& key, double value) override;
    void SetString(const std::string& key, const std::string& value) override;
    std::optional<int> GetInt(const std::string& key) const override;
    std::optional<float> GetFloat(const std::string& key) const override;
    std::optional<double> GetDouble(const std::string& key) const override;
    std::optional<std::string> GetString(const std::string& key) const override;

    void SetRecord(const std::string& key, const std::string& json) override;
    std::optional<std::string> GetRecord(const std::string& key) const override;

    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    void BeginBatch() override;
    bool CommitBatch() override;

    // The oldest message for the player not yet taken (a damaged file kept
    // aside, a save that failed), or nothing.
    std::optional<PlayerNotice> TakeNotice() override;
    const std::string& Path() const { return path_; }
    // Rows written since the store opened; when it moves, a save landed (the
    // browser build then copies the file to the browser's storage).
    std::int64_t WrittenRows() const;

private:
    struct Statements;
    enum class OpenResult { Ok, Damaged, Unusable };

    OpenResult TryOpen(std::string& problem);
    OpenResult Inspect(int& code, std::string& problem) const;
    bool HasOurTables(std::string& problem) const;
    // Write-ahead log, full sync, our tables: the first writes to the file.
    int Prepare();
    void Close();
    const DeviceClock& Clock() const;
    // `bind` binds the value as parameter 3.
    template <typename Bind>
    void WriteValue(const std::string& key, const char* kind, Bind bind);
    // The row of `key` when its kind matches; `read` gets the statement.
    template <typename T, typename Read>
    std::optional<T> ReadValue(const std::string& key, const char* kind, Read read) const;
    // Steps a bound statement; a failure is logged and spoils the open batch.
    bool Run(SqliteStatement& statement, const std::string& what);
    void RollBack();
    void AddNotice(const PlayerNotice& notice);
    void NoticeFailedSave();

    std::string path_;
    Options options_;
    FolderLock lock_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statements> statements_;
    int batchDepth_ = 0;
    bool batchFailed_ = false;
    std::string lastProblem_;
    std::deque<PlayerNotice> notices_;
};

}  // namespace tw
