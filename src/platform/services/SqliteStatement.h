#pragma once
// A prepared SQLite statement. Values go in through Bind only, so no key or
// value is ever part of the SQL text. Every use runs inside a Use scope, which
// resets the statement and clears its bindings when it ends, so no statement
// keeps a read transaction open between calls.
#include <sqlite3.h>

#include <string>
#include <string_view>

namespace tw {

class SqliteStatement {
public:
    // Throws SaveStoreError with SQLite's message when the SQL does not
    // prepare, for example against a table of another shape.
    SqliteStatement(sqlite3* db, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    class Use {
    public:
        explicit Use(SqliteStatement& statement) : statement_(statement) {}
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        SqliteStatement& statement_;
    };

    // Indices start at 1, as in SQL's ?1. A failed bind makes the next Step
    // fail with its code instead of running with a missing value. Bound text
    // is not copied: it must live until the Use scope ends.
    void BindInt(int index, int value);
    void BindDouble(int index, double value);
    void BindText(int index, std::string_view text);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();

    int ColumnType(int column) const;
    int ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;

private:
    void Check(int code);

    sqlite3_stmt* statement_ = nullptr;
    int bindError_ = SQLITE_OK;
};

}  // namespace tw
