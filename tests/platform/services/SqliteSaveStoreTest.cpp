/*
 * Runs the SQLite store against a real file and checks what it promises its callers: exact values,
 * strict types, literal keys, whole batches, honest failure reports and one store per folder. Most
 * tests write through the fixture's store, call Reopen to close it and open it again from disk,
 * and then read, so a value that lived only in memory would be caught. Two tests bring in a second
 * user of the file, one through a raw SQLite connection and one through another store.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

#include "platform/core/Log.h"
#include "platform/services/SaveStoreError.h"
#include "platform/services/SqliteSaveStore.h"
#include "platform/services/TempFolder.h"

namespace tw {
namespace {

// Opens a store on a fresh folder before each test. Members are destroyed in reverse order, so the
// log string goes before the store; TearDown removes the sink first, so that closing the store
// cannot write to a dead string.
class SqliteSaveStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetLogSink([this](std::string_view, std::string_view line) { log += line; });
        Reopen();
    }
    void TearDown() override { SetLogSink({}); }

    SqliteSaveStore& Reopen(SqliteSaveStore::Options options = {}) {
        // The old store must be closed before the new one is built, because a folder accepts one
        // store at a time. Assigning the new pointer directly would construct the second store
        // while the first was still open. Closing also discards a batch that was not committed.
        store.reset();
        store = std::make_unique<SqliteSaveStore>(folder.Path(), options);
        return *store;
    }

    TempFolder folder;
    std::unique_ptr<SqliteSaveStore> store;
    std::string log;
};

// Comparing bytes tells -0.0 from 0.0, which == would treat as equal. Two NaNs count as the same
// whatever their bits. Floats are widened to double on the way in, which keeps different values
// different.
bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

// A value's write and its check, held apart so that all the cases can be written first and then
// read twice, before and after reopening.
struct RoundTrip {
    const char* name;
    std::function<void(SaveStore&)> write;
    std::function<bool(const SaveStore&)> readsBack;
};

// Builds a case from a setter and getter pair of the SaveStore interface. The name also serves as
// the key, so names must differ or one case would overwrite another of its kind.
template <typename T, typename Set, typename Get>
RoundTrip Case(const char* name, T value, Set set, Get get) {
    // Captures by copy, because the functions are called long after the arguments of Case are
    // gone.
    return {name, [=](SaveStore& s) { (s.*set)(name, value); },
            [=](const SaveStore& s) {
                const auto read = (s.*get)(name);
                if constexpr (std::is_floating_point_v<T>) {
                    return read.has_value() && SameBits(*read, value);
                } else {
                    // An empty optional never equals a value, so a missing key fails here without
                    // a check of its own.
                    return read == value;
                }
            }};
}

TEST_F(SqliteSaveStoreTest, EveryTypeReadsBackExactlyAfterReopening) {
    using L = std::numeric_limits<float>;
    using D = std::numeric_limits<double>;
    // The explicit length of 3 keeps the b; built from the literal alone, the string would end at
    // the nul.
    const std::string withNul("a\0b", 3);
    const std::vector<RoundTrip> cases = {
        Case("int zero", 0, &SaveStore::SetInt, &SaveStore::GetInt),
        Case("int max", std::numeric_limits<int>::max(), &SaveStore::SetInt, &SaveStore::GetInt),
        Case("int min", std::numeric_limits<int>::min(), &SaveStore::SetInt, &SaveStore::GetInt),
        Case("float tenth", 0.1f, &SaveStore::SetFloat, &SaveStore::GetFloat),
        Case("float minus zero", -0.0f, &SaveStore::SetFloat, &SaveStore::GetFloat),
        Case("float whole", 3.0f, &SaveStore::SetFloat, &SaveStore::GetFloat),
        Case("float denormal", L::denorm_min(), &SaveStore::SetFloat, &SaveStore::GetFloat),
        Case("float infinity", -L::infinity(), &SaveStore::SetFloat, &SaveStore::GetFloat),
        Case("float nan", L::quiet_NaN(), &SaveStore::SetFloat, &SaveStore::GetFloat),
        Case("double tenth", 0.1, &SaveStore::SetDouble, &SaveStore::GetDouble),
        Case("double money", 1.2345678901234567e30, &SaveStore::SetDouble, &SaveStore::GetDouble),
        Case("double lowest", D::lowest(), &SaveStore::SetDouble, &SaveStore::GetDouble),
        Case("double minus zero", -0.0, &SaveStore::SetDouble, &SaveStore::GetDouble),
        Case("double infinity", D::infinity(), &SaveStore::SetDouble, &SaveStore::GetDouble),
        Case("double nan", D::quiet_NaN(), &SaveStore::SetDouble, &SaveStore::GetDouble),
        Case("string empty", std::string(), &SaveStore::SetString, &SaveStore::GetString),
        Case("string utf8", std::string("Fábrica ✓ 工厂"), &SaveStore::SetString,
             &SaveStore::GetString),
        Case("string nul", withNul, &SaveStore::SetString, &SaveStore::GetString),
        Case("record", std::string(R"({"money":1.5,"p_lvl":[1,2]})"), &SaveStore::SetRecord,
             &SaveStore::GetRecord),
        Case("record 20k", std::string(20000, 'x'), &SaveStore::SetRecord, &SaveStore::GetRecord),
    };
    for (const auto& c : cases) c.write(*store);
    for (const auto& c : cases) EXPECT_TRUE(c.readsBack(*store)) << c.name << " before reopening";
    Reopen();
    for (const auto& c : cases) EXPECT_TRUE(c.readsBack(*store)) << c.name << " after reopening";
    // Infinities, NaNs and strings with a nul must be stored as ordinary values, without a failure
    // notice along the way.
    EXPECT_EQ(store->TakeNotice(), std::nullopt);
}

TEST_F(SqliteSaveStoreTest, AbsentKeysReadAsNothing) {
    store->SetInt("present", 1);
    EXPECT_EQ(store->GetInt("absent"), std::nullopt);
    EXPECT_EQ(store->GetFloat("absent"), std::nullopt);
    EXPECT_EQ(store->GetDouble("absent"), std::nullopt);
    EXPECT_EQ(store->GetString("absent"), std::nullopt);
    EXPECT_EQ(store->GetRecord("absent"), std::nullopt);
    EXPECT_FALSE(store->HasKey("absent"));
    EXPECT_TRUE(store->HasKey("present"));
}

// A key holds one typed value at a time, and a getter of another type gives nothing instead of
// converting. The double 2.5 does not read as a float, nor the string "7" as an int.
TEST_F(SqliteSaveStoreTest, OverwritingChangesTheTypeAndOnlyThatTypeReads) {
    store->SetInt("k", 7);
    store->SetDouble("k", 2.5);
    EXPECT_EQ(store->GetInt("k"), std::nullopt);
    EXPECT_EQ(store->GetFloat("k"), std::nullopt);
    EXPECT_EQ(store->GetDouble("k"), 2.5);
    store->SetString("k", "7");
    EXPECT_EQ(store->GetDouble("k"), std::nullopt);
    EXPECT_EQ(store->GetInt("k"), std::nullopt);
    EXPECT_EQ(store->GetString("k"), "7");
    store->SetFloat("k", 1.5f);
    EXPECT_EQ(store->GetDouble("k"), std::nullopt);
    EXPECT_EQ(store->GetFloat("k"), 1.5f);
    store->SetInt("k", 9);
    Reopen();
    EXPECT_EQ(store->GetInt("k"), 9);
    EXPECT_EQ(store->GetFloat("k"), std::nullopt);
}

TEST_F(SqliteSaveStoreTest, RecordsLiveApartFromTypedValues) {
    store->SetRecord("Dt", R"({"save":1})");
    // The same key now names both a record and an int, and neither write may replace the other.
    store->SetInt("Dt", 3);
    EXPECT_EQ(store->GetRecord("Dt"), R"({"save":1})");
    EXPECT_EQ(store->GetInt("Dt"), 3);
    EXPECT_EQ(store->GetString("Dt"), std::nullopt);
    store->SetRecord("only record", "{}");
    // HasKey answers for either kind, so a key with just a record is present although no typed
    // getter finds it.
    EXPECT_TRUE(store->HasKey("only record"));
    EXPECT_EQ(store->GetString("only record"), std::nullopt);

    // One DeleteKey removes the record and the typed value together.
    store->DeleteKey("Dt");
    EXPECT_FALSE(store->HasKey("Dt"));
    EXPECT_EQ(store->GetRecord("Dt"), std::nullopt);
    EXPECT_EQ(store->GetInt("Dt"), std::nullopt);
    EXPECT_TRUE(store->HasKey("only record"));
}

TEST_F(SqliteSaveStoreTest, DeleteAllClearsValuesAndRecordsForGood) {
    store->SetInt("save", 1);
    store->SetString("PR32", "x");
    store->SetRecord("Dt", "{}");
    store->DeleteAll();
    // Reading after a reopen shows that the deletion reached the file.
    Reopen();
    for (const char* key : {"save", "PR32", "Dt"}) EXPECT_FALSE(store->HasKey(key)) << key;
    store->SetInt("save", 2);  // still usable afterwards
    EXPECT_EQ(store->GetInt("save"), 2);
}

TEST_F(SqliteSaveStoreTest, KeysWithQuotesAndSqlAreStoredLiterally) {
    const std::vector<std::string> keys = {"x'); DROP TABLE value; --",
                                           "\"quoted\"",
                                           "a' OR '1'='1",
                                           "%",
                                           "_",
                                           "?1",
                                           "",
                                           "PR32",
                                           "PR3%"};
    // Each key stores its own index, so two keys treated as one would show up as a wrong number:
    // "_" must read 4 and "PR32" must read 7.
    for (std::size_t i = 0; i < keys.size(); ++i) store->SetInt(keys[i], static_cast<int>(i));
    store->SetRecord("'); DELETE FROM record; --", "{}");
    Reopen();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(store->GetInt(keys[i]), static_cast<int>(i)) << keys[i];
    }
    EXPECT_EQ(store->GetRecord("'); DELETE FROM record; --"), "{}");
    EXPECT_FALSE(store->HasKey("a"));
    // Matched as a pattern, "%" would cover every key; as a literal it removes just its own entry
    // and leaves "_" and "PR32" in place.
    store->DeleteKey("%");
    EXPECT_EQ(store->GetInt("_"), 4);
    EXPECT_EQ(store->GetInt("PR32"), 7);
}

TEST_F(SqliteSaveStoreTest, BatchLandsWholeAndAnUnfinishedOneIsDiscarded) {
    store->SetInt("coins", 1);
    store->BeginBatch();
    store->SetInt("coins", 2);
    store->SetRecord("Dt", "{}");
    store->BeginBatch();  // a nested batch joins the outer one
    store->SetString("name", "x");
    // The inner commit reports success although nothing has landed yet; the outer commit on the
    // next line is the one that writes.
    EXPECT_TRUE(store->CommitBatch());
    EXPECT_TRUE(store->CommitBatch());
    Reopen();
    EXPECT_EQ(store->GetInt("coins"), 2);
    EXPECT_EQ(store->GetString("name"), "x");

    store->BeginBatch();
    store->SetInt("coins", 3);
    store->DeleteKey("name");
    Reopen();  // closed without CommitBatch
    // Both the overwrite with 3 and the deletion of name are undone, which leaves the values of
    // the last finished batch.
    EXPECT_EQ(store->GetInt("coins"), 2);
    EXPECT_EQ(store->GetString("name"), "x");
}

// The browser build copies the file out whenever this count moves: reads must
// leave it alone, every kind of write must move it.
TEST_F(SqliteSaveStoreTest, WrittenRowsMoveOnWritesOnly) {
    const std::int64_t opened = store->WrittenRows();
    store->GetInt("coins");
    store->GetRecord("Dt");
    store->HasKey("coins");
    EXPECT_EQ(store->WrittenRows(), opened);
    std::int64_t last = opened;
    // The order matters, since a deletion needs something to remove: coins exists for DeleteKey
    // because the first write made it, and Dt and money are left for DeleteAll.
    const std::function<void()> writes[] = {
        [&] { store->SetInt("coins", 1); },
        [&] { store->SetRecord("Dt", "{}"); },
        [&] {
            // The count is compared after the commit, so a batch has to move it by the time
            // CommitBatch returns.
            store->BeginBatch();
            store->SetDouble("money", 2.5);
            store->CommitBatch();
        },
        [&] { store->DeleteKey("coins"); },
        [&] { store->DeleteAll(); },
    };
    for (std::size_t i = 0; i < std::size(writes); ++i) {
        writes[i]();
        EXPECT_GT(store->WrittenRows(), last) << "write " << i;
        last = store->WrittenRows();
    }
}

// Another program (a second copy of the game) holds the write lock: saves
// must report failure and change nothing, never claim success.
TEST_F(SqliteSaveStoreTest, SaveWhileAnotherProgramWritesReportsFailure) {
    store->SetInt("coins", 1);
    // The first value is saved before the lock exists. The reopened store waits just 20 ms for a
    // lock, so each refused write fails quickly.
    Reopen({.busyTimeoutMs = 20});
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store->Path().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once without writing anything, and leaves reading
    // possible.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store->BeginBatch();
    store->SetInt("coins", 2);
    EXPECT_FALSE(store->CommitBatch());
    // A write outside a batch has no result to check, so the notice is the only way its failure
    // reaches the caller.
    store->SetInt("coins", 3);
    const auto notice = store->TakeNotice();
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(*notice, (PlayerNotice{"notice_save_failed", {{"problem", "database is locked"}}}));
    // The batch and the single write failed for the same reason before the notice was taken, so
    // they share one notice.
    EXPECT_EQ(store->TakeNotice(), std::nullopt) << "the same failure is told once";
    EXPECT_NE(log.find("locked"), std::string::npos);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Neither the 2 from the batch nor the 3 from the single write may appear, now or after the
    // lock is gone.
    EXPECT_EQ(store->GetInt("coins"), 1);
    // A failed batch must leave the store ready for the next one; a transaction left half open
    // would make this commit fail.
    store->BeginBatch();
    store->SetInt("coins", 4);
    EXPECT_TRUE(store->CommitBatch());
    EXPECT_EQ(store->GetInt("coins"), 4);
}

// The last writer would win: a second store on the folder is refused while
// the first is open, and the save is left as it was.
TEST_F(SqliteSaveStoreTest, OnlyOneStoreAtATimeUsesAFolder) {
    store->SetInt("coins", 7);
    try {
        // The refusal comes from the constructor, so no second store exists that could write.
        SqliteSaveStore second(folder.Path());
        ADD_FAILURE() << "a second store opened the folder";
    } catch (const SaveStoreError& error) {
        EXPECT_NE(std::string(error.what()).find("in use by another Torqueworks"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_EQ(store->GetInt("coins"), 7);
    // Reopen closes the first store before opening the next, so success here shows that the claim
    // on the folder ends with its owner.
    EXPECT_EQ(Reopen().GetInt("coins"), 7) << "closing the first frees the folder";
}

}  // namespace
}  // namespace tw
