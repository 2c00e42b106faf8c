/*
 * Carries one prepared statement through its cycle of bind, step, column reads and reset. The bind
 * calls share bindError_ with Step, which returns a recorded error in place of running the SQL.
 * The end of a Use scope clears that error along with the bindings, so the next use starts fresh.
 */
#include "platform/services/SqliteStatement.h"

#include "platform/services/SaveStoreError.h"

namespace tw {

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr) !=
        SQLITE_OK) {
        // Copied before the finalize, because later calls on the connection may overwrite the
        // buffer that sqlite3_errmsg points to.
        const std::string problem = sqlite3_errmsg(db);
        sqlite3_finalize(statement_);
        throw SaveStoreError(sqlite3_db_filename(db, "main"), problem);
    }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement::Use::~Use() {
    // A reset alone keeps the bound values, so the pointers to the caller's text need the separate
    // clear.
    sqlite3_reset(statement_.statement_);
    sqlite3_clear_bindings(statement_.statement_);
    statement_.bindError_ = SQLITE_OK;
}

void SqliteStatement::Check(int code) {
    // The first failure is kept, so Step reports the cause and not a later bind's error.
    if (code != SQLITE_OK && bindError_ == SQLITE_OK) bindError_ = code;
}

void SqliteStatement::BindInt(int index, int value) {
    Check(sqlite3_bind_int(statement_, index, value));
}

void SqliteStatement::BindDouble(int index, double value) {
    Check(sqlite3_bind_double(statement_, index, value));
}

void SqliteStatement::BindText(int index, std::string_view text) {
    // A null pointer would bind SQL NULL, not an empty text. The caller's text
    // outlives the Use scope, which clears the binding, so it is not copied.
    const char* data = text.data() == nullptr ? "" : text.data();
    Check(sqlite3_bind_text64(statement_, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

int SqliteStatement::Step() {
    if (bindError_ != SQLITE_OK) return bindError_;
    return sqlite3_step(statement_);
}

int SqliteStatement::ColumnType(int column) const {
    return sqlite3_column_type(statement_, column);
}

int SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int(statement_, column); }

double SqliteStatement::ColumnDouble(int column) const {
    return sqlite3_column_double(statement_, column);
}

std::string SqliteStatement::ColumnText(int column) const {
    // The text is fetched before its size, because fetching may convert the value to UTF-8 and
    // change the byte count. SQL NULL comes back as an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    const int bytes = sqlite3_column_bytes(statement_, column);
    return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(bytes));
}

}  // namespace tw
