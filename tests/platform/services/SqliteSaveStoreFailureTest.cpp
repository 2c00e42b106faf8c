// What the save store does when things go wrong: killed in the middle of a
// save, a damaged file, a folder it may not write, a full disk, a lock held
// by another program.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/services/ChildProcess.h"
#include "platform/services/DeviceClock.h"
#include "platform/services/SaveStoreError.h"
#include "platform/services/SqliteSaveStore.h"
#include "platform/services/TempFolder.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// 2024-05-01 12:30:00 UTC, two hours east.
struct FixedClock final : DeviceClock {
    // Adding the 7200 second offset gives 14:30:00 local time, which is the 143000 in kKeptName.
    std::int64_t NowUtcSeconds() const override { return 1714566600; }
    std::int64_t UtcOffsetSeconds(std::int64_t) const override { return 7200; }
};

// The name a damaged save.db is moved to under FixedClock; it carries the local time, not UTC, and
// changes if either clock value does.
constexpr const char* kKeptName = "save.db.damaged-20240501-143000";

// The same size and seed give the same bytes, so a test can rebuild the expected content instead
// of keeping a copy.
std::string Garbage(std::size_t size, std::uint64_t seed) {
    Random random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random.NextU64());
    return bytes;
}

// Gives each test its own folder, a fixed clock and a captured log. No store is held open between
// steps: a folder takes one store at a time, so each helper or test closes its own before the next
// one opens.
class SaveStoreFailureTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetLogSink([this](std::string_view, std::string_view line) { log += line; });
    }
    // The sink captures this fixture, so it must be removed before the log string goes away.
    void TearDown() override { SetLogSink({}); }

    std::unique_ptr<SqliteSaveStore> Open(int busyTimeoutMs = 2000) {
        // The store gets a pointer to the fixture's clock, so a store from here must not outlive
        // the test.
        return std::make_unique<SqliteSaveStore>(
            folder.Path(),
            SqliteSaveStore::Options{.clock = &clock, .busyTimeoutMs = busyTimeoutMs});
    }
    std::string SavePath() const { return folder / "save.db"; }
    // The store closes on return, which leaves the folder free for a child process or another
    // connection.
    void WriteFirstSave() {
        auto store = Open();
        store->SetInt("coins", 1);
        store->SetRecord("Dt", R"({"save":1})");
    }
    // The missing notice matters as much as the values: it shows that opening found nothing to
    // complain about.
    void ExpectFirstSave(SqliteSaveStore& store) {
        EXPECT_EQ(store.GetInt("coins"), 1);
        EXPECT_EQ(store.GetRecord("Dt"), R"({"save":1})");
        EXPECT_EQ(store.TakeNotice(), std::nullopt);
    }

    TempFolder folder;
    FixedClock clock;
    std::string log;
};

// The child is killed with SIGKILL between statements of a batch, after a
// record big enough to spill uncommitted pages into the log on disk.
TEST_F(SaveStoreFailureTest, KilledInTheMiddleOfASaveKeepsThePreviousSaveWhole) {
    WriteFirstSave();
    const std::string bigRecord = "\"" + std::string(4'000'000, 'r') + "\"";
    // The child opens its own store on the same folder, which works because WriteFirstSave has
    // already closed the first one.
    ChildProcess child([&](ChildProcess& self) {
        SqliteSaveStore store(folder.Path());
        store.BeginBatch();
        store.SetInt("coins", 2);
        store.SetRecord("Dt", bigRecord);
        // Signals with the batch still open. The parent may kill the child before or after the
        // gems write below, and the result must be the same either way.
        self.Signal();
        store.SetInt("gems", 5);
        ::pause();
        return 0;
    });
    ASSERT_TRUE(child.Started());
    ASSERT_TRUE(child.WaitForSignal());
    // Shows that the kill really interrupts a save half on disk. If the 4 MB record were still
    // only in memory, the test would pass without proving recovery.
    EXPECT_GT(fs::file_size(SavePath() + "-wal"), 1'000'000u)
        << "the unfinished save should already be on disk";
    child.Kill();

    auto store = Open();
    ExpectFirstSave(*store);
    EXPECT_FALSE(store->HasKey("gems"));
}

TEST_F(SaveStoreFailureTest, KilledRightAfterASaveKeepsThatSave) {
    WriteFirstSave();
    ChildProcess child([&](ChildProcess& self) {
        SqliteSaveStore store(folder.Path());
        store.BeginBatch();
        store.SetInt("coins", 2);
        store.SetRecord("Dt", R"({"save":2})");
        // The signal is sent only after CommitBatch reports success, so from then on the save has
        // to survive a kill that gives the store no chance to close.
        if (!store.CommitBatch()) return 1;
        self.Signal();
        ::pause();
        return 0;
    });
    ASSERT_TRUE(child.Started());
    ASSERT_TRUE(child.WaitForSignal());
    child.Kill();

    auto store = Open();
    EXPECT_EQ(store->GetInt("coins"), 2);
    EXPECT_EQ(store->GetRecord("Dt"), R"({"save":2})");
}

// One way to spoil a save: make receives the path where save.db belongs and leaves a bad file
// there, with or without a log beside it.
struct Damage {
    const char* name;
    std::function<void(const std::string& path)> make;
};

TEST_F(SaveStoreFailureTest, DamagedFileIsKeptAsideAndAFreshStoreWorks) {
    const std::vector<Damage> damages = {
        {"garbage bytes",
         [](const std::string& path) {
             TempFolder::Write(path, Garbage(65536, 3));
             TempFolder::Write(path + "-wal", Garbage(4096, 4));
         }},
        {"torn pages",
         [](const std::string& path) {
             {
                 // The inner block closes the store before its file is edited as raw bytes; the
                 // 3000 keys make the file long enough for the cut below.
                 SqliteSaveStore store(fs::path(path).parent_path());
                 store.BeginBatch();
                 for (int i = 0; i < 3000; ++i) store.SetInt("key" + std::to_string(i), i);
                 store.CommitBatch();
             }
             std::string bytes = TempFolder::Read(path);
             // Overwrites bytes 8192 to 24575 and keeps the length, so the start of the file still
             // looks like a proper database and the damage lies further in.
             bytes.replace(8192, 16384, Garbage(16384, 5));
             TempFolder::Write(path, bytes);
         }},
        {"another program's database",
         [](const std::string& path) {
             sqlite3* db = nullptr;
             sqlite3_open(path.c_str(), &db);
             // A sound SQLite file whose value table has a single column x. Being readable is not
             // enough; a table of the wrong shape must also count as damage.
             sqlite3_exec(db, "CREATE TABLE value (x); INSERT INTO value VALUES (1);", nullptr,
                          nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        TempFolder other;
        damage.make(other / "save.db");
        // Both files are read before the store opens, because opening moves them aside and puts a
        // fresh save.db in their place.
        const std::string damagedBytes = TempFolder::Read(other / "save.db");
        const std::string damagedLog = TempFolder::Read(other / "save.db-wal");

        SqliteSaveStore store(other.Path(), {.clock = &clock});
        EXPECT_TRUE(TempFolder::Read(other / kKeptName) == damagedBytes) << "kept bytes differ";
        EXPECT_TRUE(TempFolder::Read(other / (std::string(kKeptName) + "-wal")) == damagedLog)
            << "its log is kept beside it";
        EXPECT_EQ(store.TakeNotice(),
                  (PlayerNotice{"notice_save_damaged", {{"path", other / kKeptName}}}));
        // Taking the notice clears it, so the player is told once.
        EXPECT_EQ(store.TakeNotice(), std::nullopt);
        // key1 was written in the torn pages case; finding it would mean that old content leaked
        // into the fresh store.
        EXPECT_FALSE(store.HasKey("key1"));
        store.SetInt("coins", 3);
        EXPECT_EQ(store.GetInt("coins"), 3);
    }
}

// The clock stands still, so all three rounds want the same kept name. The first gets it plain and
// the next two get -1 and -2; the round number is the seed, which tells the copies apart.
TEST_F(SaveStoreFailureTest, KeptCopiesAreNeverOverwritten) {
    for (int round = 0; round < 3; ++round) {
        TempFolder::Write(SavePath(), Garbage(4096, round));
        auto store = Open();
    }
    EXPECT_TRUE(TempFolder::Read(folder / kKeptName) == Garbage(4096, 0));
    EXPECT_TRUE(TempFolder::Read(folder / (std::string(kKeptName) + "-1")) == Garbage(4096, 1));
    EXPECT_TRUE(TempFolder::Read(folder / (std::string(kKeptName) + "-2")) == Garbage(4096, 2));
}

TEST_F(SaveStoreFailureTest, FolderThatIsAFileGivesAClearError) {
    TempFolder::Write(folder / "file", "x");
    try {
        SqliteSaveStore store(folder / "file/saves");
        FAIL() << "opened a store under a file";
    } catch (const SaveStoreError& error) {
        EXPECT_EQ(std::string(error.what()), folder / "file/saves" +
                                                 ": cannot be used as the save folder: " +
                                                 (folder / "file") + " is not a folder");
    }
}

// Run as another user when the tests run as root, who may write anywhere.
int OpenWithoutWriteRights(const std::string& folder, const std::string& expected) {
    // The group must be changed first, since after setuid the process no longer has the right to
    // change it. The code 97 keeps a failed switch apart from the results below: 0 for the
    // expected error, 1 for a store that opened, 2 for a different error.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 97;
    try {
        SqliteSaveStore store(folder);
        return 1;
    } catch (const SaveStoreError& error) {
        return std::string(error.what()).find(expected) != std::string::npos ? 0 : 2;
    }
}

TEST_F(SaveStoreFailureTest, FolderWithoutWriteRightsGivesAClearErrorAndKeepsTheSave) {
    WriteFirstSave();
    const std::string before = TempFolder::Read(SavePath());
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0555), 0);
    ASSERT_EQ(::chmod(SavePath().c_str(), 0444), 0);
    // Runs in a child because giving up root cannot be undone and would affect the tests that
    // follow.
    ChildProcess readOnlySave([&](ChildProcess&) {
        return OpenWithoutWriteRights(folder.Path(),
                                      "save.db: the save file cannot be used: "
                                      "the file is read-only");
    });
    EXPECT_EQ(readOnlySave.Wait(), 0);
    // The folder named empty does not exist, so here the store fails at creating it and never gets
    // as far as a file.
    ChildProcess noSaveYet([&](ChildProcess&) {
        return OpenWithoutWriteRights(folder / "empty", "cannot create the save folder");
    });
    EXPECT_EQ(noSaveYet.Wait(), 0);
    ::chmod(folder.Path().c_str(), 0700);
    EXPECT_TRUE(TempFolder::Read(SavePath()) == before);
    // Missing rights are not damage, so the save must not have been moved aside.
    EXPECT_EQ(fs::exists(folder / kKeptName), false);
}

TEST_F(SaveStoreFailureTest, FileLockedByAnotherProgramGivesAClearErrorAndKeepsTheSave) {
    WriteFirstSave();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(SavePath().c_str(), &other), SQLITE_OK);
    // In write-ahead log mode BEGIN EXCLUSIVE alone still lets others read. Setting the exclusive
    // locking mode before the first access keeps them out altogether.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    try {
        // A wait of 20 ms instead of the default 2000 keeps the test short, as the lock will not
        // be released in time anyway.
        Open(20);
        ADD_FAILURE() << "opened a locked store";
    } catch (const SaveStoreError& error) {
        EXPECT_NE(std::string(error.what()).find("database is locked"), std::string::npos)
            << error.what();
    }
    // Closing the connection drops the lock, so the same save can be opened again below.
    sqlite3_close(other);
    EXPECT_FALSE(fs::exists(folder / kKeptName));
    ExpectFirstSave(*Open());
}

// A full disk, simulated by a file-size limit in a child process.
TEST_F(SaveStoreFailureTest, SaveOnAFullDiskReportsFailureAndKeepsThePreviousSave) {
    WriteFirstSave();
    ChildProcess child([&](ChildProcess&) {
        SqliteSaveStore store(folder.Path());
        ::signal(SIGXFSZ, SIG_IGN);
        // The limit of 262144 bytes per file is set after the store has opened, so opening
        // succeeds and the 1,000,000 byte record is what runs into it. Ignoring SIGXFSZ turns the
        // overrun into a failed write; by default the signal would end the process.
        const rlimit limit{256 * 1024, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        store.BeginBatch();
        store.SetInt("coins", 2);
        store.SetRecord("Dt", std::string(1'000'000, 'd'));
        // A small write after the failed one must not rescue the batch: the commit fails as a
        // whole and gems must be absent later.
        store.SetInt("gems", 5);
        // Each exit code names a step: 1 for a commit that claimed success, 2 for a missing or
        // different notice, 3 for a single write that failed without a notice. The first notice
        // has been taken by then, so the last step needs a new one.
        if (store.CommitBatch()) return 1;
        const auto notice = store.TakeNotice();
        if (!notice || notice->key != "notice_save_failed") return 2;
        store.SetRecord("Dt", std::string(1'000'000, 'e'));  // a single write fails alike
        return store.TakeNotice() ? 0 : 3;
    });
    EXPECT_EQ(child.Wait(), 0);

    auto store = Open();
    ExpectFirstSave(*store);
    EXPECT_FALSE(store->HasKey("gems"));
}

}  // namespace
}  // namespace tw
