/*
 * Keeps values and records in two SQLite tables, using statements prepared once at opening.
 * Construction makes and locks the folder, then opens and inspects the file before writing to it;
 * a damaged file is put aside and a new one started, while other failures throw. Writes pass
 * through Run, which logs a failure and either raises a notice at once or, inside a batch, sets a
 * flag. Nested batches share a single transaction, which the outermost commit ends by COMMIT or by
 * a rollback. Notices wait in a queue until TakeNotice removes them.
 */
#include "platform/services/SqliteSaveStore.h"

#include <sqlite3.h>

#include <cstring>
#include <limits>

#include "platform/core/Log.h"
#include "platform/services/DamagedFileKeeper.h"
#include "platform/services/FolderLock.h"
#include "platform/services/SaveLocation.h"
#include "platform/services/SaveStoreError.h"
#include "platform/services/SqliteStatement.h"
#include "platform/services/SystemClock.h"

namespace tw {

namespace {

// The value column holds exactly the stored type (STRICT, ANY); the check ties
// it to the kind. SQLite keeps no NaN, so a real of NULL is a NaN.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS value (
    key TEXT PRIMARY KEY NOT NULL,
    kind TEXT NOT NULL,
    value ANY,
    CHECK ((kind = 'int' AND typeof(value) = 'integer')
        OR (kind IN ('float', 'double') AND typeof(value) IN ('real', 'null'))
        OR (kind = 'string' AND typeof(value) = 'text'))
) STRICT;
CREATE TABLE IF NOT EXISTS record (
    key TEXT PRIMARY KEY NOT NULL,
    json TEXT NOT NULL
) STRICT;
)sql";

// These must match the kinds named in the table's CHECK, and reads compare against them too.
constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kDouble = "double";
constexpr const char* kString = "string";

bool IsDamage(int code) {
    // An extended result code keeps its primary code in the low byte: SQLITE_CORRUPT_INDEX is 779,
    // or 3 * 256 + 11, and masks to 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string Describe(sqlite3* db, int code) {
    // The connection's message is more detailed but belongs to its latest call, so it is used only
    // when the codes agree; otherwise the general text for the code stands in.
    std::string text = sqlite3_errcode(db) == code ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    if (const int error = sqlite3_system_errno(db); error != 0) {
        text += std::string(" (") + std::strerror(error) + ")";
    }
    return text;
}

// Runs constant SQL; `firstValue` gets the first column of the first row.
int Execute(sqlite3* db, const char* sql, std::string* firstValue = nullptr) {
    auto keepFirst = [](void* target, int columns, char** values, char**) {
        auto* first = static_cast<std::string*>(target);
        // Once filled, the string is left alone by later rows, so it must be empty on entry. The
        // callback returns 0 because anything else would make sqlite3_exec abort.
        if (first != nullptr && first->empty() && columns > 0 && values[0] != nullptr) {
            *first = values[0];
        }
        return 0;
    };
    return sqlite3_exec(db, sql, keepFirst, firstValue, nullptr);
}

double ReadReal(const SqliteStatement& statement) {
    // Column 1 is the value in getValue's SELECT list; without this test SQLite would convert the
    // NULL to 0.0.
    if (statement.ColumnType(1) == SQLITE_NULL) return std::numeric_limits<double>::quiet_NaN();
    return statement.ColumnDouble(1);
}

}  // namespace

// The two upserts overwrite an existing row in place. For values, kind changes together with
// value, so a key can go from int to string without breaking the CHECK.
struct SqliteSaveStore::Statements {
    explicit Statements(sqlite3* db)
        : setValue(db,
                   "INSERT INTO value (key, kind, value) VALUES (?1, ?2, ?3) ON CONFLICT (key) "
                   "DO UPDATE SET kind = excluded.kind, value = excluded.value"),
          getValue(db, "SELECT kind, value FROM value WHERE key = ?1"),
          setRecord(db,
                    "INSERT INTO record (key, json) VALUES (?1, ?2) ON CONFLICT (key) "
                    "DO UPDATE SET json = excluded.json"),
          getRecord(db, "SELECT json FROM record WHERE key = ?1"),
          hasKey(db,
                 "SELECT EXISTS (SELECT 1 FROM value WHERE key = ?1) "
                 "OR EXISTS (SELECT 1 FROM record WHERE key = ?1)"),
          deleteValue(db, "DELETE FROM value WHERE key = ?1"),
          deleteRecord(db, "DELETE FROM record WHERE key = ?1"),
          deleteAllValues(db, "DELETE FROM value"),
          deleteAllRecords(db, "DELETE FROM record"),
          begin(db, "BEGIN IMMEDIATE"),
          commit(db, "COMMIT"),
          rollback(db, "ROLLBACK") {}

    SqliteStatement setValue, getValue, setRecord, getRecord, hasKey, deleteValue, deleteRecord,
        deleteAllValues, deleteAllRecords, begin, commit, rollback;
};

SqliteSaveStore::SqliteSaveStore(const std::string& folder) : SqliteSaveStore(folder, Options{}) {}

SqliteSaveStore::SqliteSaveStore(const std::string& folder, Options options)
    : path_(folder + "/" + kFileName), options_(options) {
    // The folder has to exist before it can be locked, and the lock is taken before the file is
    // opened or put aside.
    SaveLocation::EnsureFolder(folder);
    lock_ = FolderLock(folder);
    std::string problem;
    OpenResult result = TryOpen(problem);
    if (result == OpenResult::Damaged) {
        // The connection is closed before the file is put aside; the second attempt then creates a
        // file at the same path. If that one also fails, even as damaged, the constructor throws.
        Close();
        LogWarning("Save store: " + path_ + " is damaged: " + problem);
        const std::string keptPath = DamagedFileKeeper::KeepAside(path_, Clock());
        AddNotice({"notice_save_damaged", {{"path", keptPath}}});
        result = TryOpen(problem);
    }
    if (result != OpenResult::Ok) {
        // The destructor does not run for a constructor that throws, and SQLite can leave a handle
        // even after a failed open, so the connection is closed here.
        Close();
        throw SaveStoreError(path_, "the save file cannot be used: " + problem);
    }
}

SqliteSaveStore::~SqliteSaveStore() {
    // The rollback must come before Close, which destroys the statement it uses.
    if (batchDepth_ > 0) {
        LogWarning("Save store: closed during a save; that save is discarded");
        RollBack();
    }
    Close();
}

// Nothing is written until the file has passed its checks, so a file found
// damaged (or someone else's) is kept aside exactly as it was found. Not even
// closing may write: no checkpoint of its log into it on close.
SqliteSaveStore::OpenResult SqliteSaveStore::TryOpen(std::string& problem) {
    int code =
        sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // From here each step runs only while the code is SQLITE_OK, so the first failure falls
    // through to the shared handling below.
    if (code == SQLITE_OK) code = sqlite3_busy_timeout(db_, options_.busyTimeoutMs);
    if (code == SQLITE_OK) {
        code = sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    if (code == SQLITE_OK) {
        // Inspect answers in two ways: a finding of its own returns here with the problem set,
        // while a failed SQLite call comes back as Ok with its code set, which skips Prepare and
        // is judged below.
        if (const OpenResult found = Inspect(code, problem); found != OpenResult::Ok) return found;
    }
    if (code == SQLITE_OK) code = Prepare();
    if (code != SQLITE_OK) {
        problem = Describe(db_, code);
        // A busy or locked file counts as unusable, not damaged, so it is left in place.
        return IsDamage(code) ? OpenResult::Damaged : OpenResult::Unusable;
    }
    try {
        // The statements come last because SQLite compiles them against tables that Prepare has to
        // create in a new file.
        statements_ = std::make_unique<Statements>(db_);
    } catch (const SaveStoreError& error) {
        problem = error.what();
        return OpenResult::Unusable;
    }
    return OpenResult::Ok;
}

// Reads only. A failing SQLite call leaves its code in `code` and returns Ok.
SqliteSaveStore::OpenResult SqliteSaveStore::Inspect(int& code, std::string& problem) const {
    // SQLite may open a write-protected file read-only even when asked for read and write, so a
    // successful open does not prove that saving will work.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        problem = "the file is read-only";
        return OpenResult::Unusable;
    }
    std::string check;
    code = Execute(db_, "PRAGMA quick_check", &check);
    // The check answers with the one row "ok" or with rows describing problems, of which the first
    // is kept.
    if (code == SQLITE_OK && check != "ok") {
        problem = "quick check: " + check;
        return OpenResult::Damaged;
    }
    if (code == SQLITE_OK && !HasOurTables(problem)) return OpenResult::Damaged;
    return OpenResult::Ok;
}

int SqliteSaveStore::Prepare() {
    std::string journal;
    int code = Execute(db_, "PRAGMA journal_mode = WAL", &journal);
    // When SQLite cannot switch to WAL it can answer with the mode still in force and no error, so
    // the name has to be compared. The store carries on with that journal.
    if (code == SQLITE_OK && journal != "wal") {
        LogWarning("Save store: no write-ahead log here, using " + journal);
    }
    // In WAL mode FULL syncs the log at each commit; NORMAL could lose the latest commits in a
    // power cut.
    if (code == SQLITE_OK) code = Execute(db_, "PRAGMA synchronous = FULL");
    if (code == SQLITE_OK) code = Execute(db_, kSchema);
    if (code == SQLITE_OK) {
        // The file has passed its checks, so closing may write its log back into it again.
        code = sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }
    return code;
}

// Each of our tables is either absent (a new file) or has exactly our columns.
bool SqliteSaveStore::HasOurTables(std::string& problem) const {
    // An absent table has no columns, so group_concat gives NULL, the string stays empty and the
    // table passes as new. Column order counts: "key,value,kind" would be refused.
    const std::pair<const char*, const char*> tables[] = {
        {"SELECT group_concat(name) FROM pragma_table_info('value')", "key,kind,value"},
        {"SELECT group_concat(name) FROM pragma_table_info('record')", "key,json"}};
    for (const auto& [query, columns] : tables) {
        std::string found;
        Execute(db_, query, &found);
        if (!found.empty() && found != columns) {
            problem = "a table of another shape (" + found + ")";
            return false;
        }
    }
    return true;
}

// Also works on a store that was only partly opened, since resetting an empty pointer and closing
// a null handle do nothing. The statements go first because they belong to the connection.
void SqliteSaveStore::Close() {
    statements_.reset();
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

const DeviceClock& SqliteSaveStore::Clock() const {
    static const SystemClock systemClock;
    return options_.clock != nullptr ? *options_.clock : systemClock;
}

template <typename Bind>
void SqliteSaveStore::WriteValue(const std::string& key, const char* kind, Bind bind) {
    auto& statement = statements_->setValue;
    SqliteStatement::Use use(statement);
    statement.BindText(1, key);
    statement.BindText(2, kind);
    // The callback fills parameter 3 and must bind the type that the kind promises, or the CHECK
    // rejects the row.
    bind(statement);
    Run(statement, "store \"" + key + "\"");
}

template <typename T, typename Read>
std::optional<T> SqliteSaveStore::ReadValue(const std::string& key, const char* kind,
                                            Read read) const {
    auto& statement = statements_->getValue;
    SqliteStatement::Use use(statement);
    statement.BindText(1, key);
    const int code = statement.Step();
    if (code != SQLITE_ROW) {
        // An absent key is normal and stays silent; a failed read is logged, but the caller gets
        // the same nullopt.
        if (code != SQLITE_DONE) {
            LogWarning("Save store: could not read \"" + key + "\": " + Describe(db_, code));
        }
        return std::nullopt;
    }
    // An int 3 read with GetDouble stops here; SQLite's own column conversion would otherwise
    // return 3.0.
    if (statement.ColumnText(0) != kind) return std::nullopt;
    return read(statement);
}

bool SqliteSaveStore::Run(SqliteStatement& statement, const std::string& what) {
    // Going on could store part of the batch: after some errors SQLite rolls the transaction back
    // by itself, and a later write would then be committed on its own.
    if (batchDepth_ > 0 && batchFailed_) return false;  // the batch is lost already
    const int code = statement.Step();
    if (code == SQLITE_DONE || code == SQLITE_ROW) return true;
    // Kept as text now because a batch makes its notice only at the outermost commit, when the
    // connection's error may have changed.
    lastProblem_ = Describe(db_, code);
    LogWarning("Save store: could not " + what + ": " + lastProblem_);
    if (batchDepth_ > 0) {
        batchFailed_ = true;
    } else {
        NoticeFailedSave();
    }
    return false;
}

void SqliteSaveStore::RollBack() {
    // Autocommit is also on when BEGIN itself failed; a ROLLBACK with no transaction open would be
    // an error.
    if (sqlite3_get_autocommit(db_) != 0) return;  // SQLite rolled back already
    SqliteStatement::Use use(statements_->rollback);
    // Stepped directly, since Run refuses to act while a failed batch is still open, as it can be
    // in the destructor.
    if (const int code = statements_->rollback.Step(); code != SQLITE_DONE) {
        LogWarning("Save store: could not roll back: " + Describe(db_, code));
    }
}

void SqliteSaveStore::NoticeFailedSave() {
    AddNotice({"notice_save_failed", {{"problem", lastProblem_}}});
}

void SqliteSaveStore::AddNotice(const PlayerNotice& notice) {
    for (const auto& pending : notices_) {
        // A failure that repeats while its notice waits is queued once; a different problem text
        // makes a separate notice.
        if (pending == notice) return;
    }
    notices_.push_back(notice);
}

std::int64_t SqliteSaveStore::WrittenRows() const {
    // Counts from the opening of this connection; a delete that matches no row adds nothing.
    return db_ != nullptr ? sqlite3_total_changes64(db_) : 0;
}

std::optional<PlayerNotice> SqliteSaveStore::TakeNotice() {
    if (notices_.empty()) return std::nullopt;
    PlayerNotice notice = std::move(notices_.front());
    notices_.pop_front();
    return notice;
}

void SqliteSaveStore::SetInt(const std::string& key, int value) {
    WriteValue(key, kInt, [value](SqliteStatement& s) { s.BindInt(3, value); });
}

void SqliteSaveStore::SetFloat(const std::string& key, float value) {
    // A finite float is exact as a double, so the cast in GetFloat gives back the same value: 0.1f
    // is stored as about 0.100000001490116.
    WriteValue(key, kFloat, [value](SqliteStatement& s) { s.BindDouble(3, value); });
}

void SqliteSaveStore::SetDouble(const std::string& key, double value) {
    WriteValue(key, kDouble, [value](SqliteStatement& s) { s.BindDouble(3, value); });
}

void SqliteSaveStore::SetString(const std::string& key, const std::string& value) {
    // Capturing by reference is enough because the statement is bound and run before WriteValue
    // returns.
    WriteValue(key, kString, [&value](SqliteStatement& s) { s.BindText(3, value); });
}

std::optional<int> SqliteSaveStore::GetInt(const std::string& key) const {
    return ReadValue<int>(key, kInt, [](const SqliteStatement& s) { return s.ColumnInt(1); });
}

std::optional<float> SqliteSaveStore::GetFloat(const std::string& key) const {
    return ReadValue<float>(
        key, kFloat, [](const SqliteStatement& s) { return static_cast<float>(ReadReal(s)); });
}

std::optional<double> SqliteSaveStore::GetDouble(const std::string& key) const {
    return ReadValue<double>(key, kDouble, ReadReal);
}

std::optional<std::string> SqliteSaveStore::GetString(const std::string& key) const {
    return ReadValue<std::string>(key, kString,
                                  [](const SqliteStatement& s) { return s.ColumnText(1); });
}

void SqliteSaveStore::SetRecord(const std::string& key, const std::string& json) {
    auto& statement = statements_->setRecord;
    SqliteStatement::Use use(statement);
    statement.BindText(1, key);
    statement.BindText(2, json);
    Run(statement, "store the record \"" + key + "\"");
}

std::optional<std::string> SqliteSaveStore::GetRecord(const std::string& key) const {
    auto& statement = statements_->getRecord;
    SqliteStatement::Use use(statement);
    statement.BindText(1, key);
    const int code = statement.Step();
    if (code == SQLITE_ROW) return statement.ColumnText(0);
    if (code != SQLITE_DONE) {
        LogWarning("Save store: could not read the record \"" + key + "\": " + Describe(db_, code));
    }
    return std::nullopt;
}

bool SqliteSaveStore::HasKey(const std::string& key) const {
    auto& statement = statements_->hasKey;
    SqliteStatement::Use use(statement);
    statement.BindText(1, key);
    // The query yields one row holding 0 or 1, so the value must be tested as well as the row. A
    // failed step reads as an absent key and is not logged.
    return statement.Step() == SQLITE_ROW && statement.ColumnInt(0) != 0;
}

void SqliteSaveStore::DeleteKey(const std::string& key) {
    // The key may be in both tables, so the two deletes share a batch. Inside a caller's batch
    // this only nests, and the outer commit decides.
    BeginBatch();
    for (SqliteStatement* statement : {&statements_->deleteValue, &statements_->deleteRecord}) {
        SqliteStatement::Use use(*statement);
        statement->BindText(1, key);
        Run(*statement, "delete \"" + key + "\"");
    }
    CommitBatch();
}

void SqliteSaveStore::DeleteAll() {
    // With both deletes in one batch, a failure in the second also undoes the first.
    BeginBatch();
    for (SqliteStatement* statement :
         {&statements_->deleteAllValues, &statements_->deleteAllRecords}) {
        SqliteStatement::Use use(*statement);
        Run(*statement, "clear the save");
    }
    CommitBatch();
}

void SqliteSaveStore::BeginBatch() {
    if (batchDepth_++ > 0) return;
    // Only the outermost begin clears the flag; a nested one doing so would hide an earlier
    // failure and let a partial batch commit.
    batchFailed_ = false;
    SqliteStatement::Use use(statements_->begin);
    // BEGIN IMMEDIATE asks for the write lock now, so a busy file shows up before any write. The
    // depth is already 1, so a failure marks the batch, its writes are skipped and the outermost
    // commit returns false.
    Run(statements_->begin, "start a save");
}

bool SqliteSaveStore::CommitBatch() {
    if (batchDepth_ == 0) {
        LogWarning("Save store: CommitBatch without BeginBatch");
        return false;
    }
    // From depth 2 the decrement leaves 1: nothing is stored yet, and true means only that no
    // write has failed so far.
    if (--batchDepth_ > 0) return !batchFailed_;
    if (!batchFailed_) {
        SqliteStatement::Use use(statements_->commit);
        // The depth is 0 by now, so a failing COMMIT makes Run raise the notice itself; the
        // identical one made below is dropped as a duplicate.
        if (Run(statements_->commit, "finish the save")) return true;
    }
    RollBack();
    NoticeFailedSave();
    return false;
}

}  // namespace tw
