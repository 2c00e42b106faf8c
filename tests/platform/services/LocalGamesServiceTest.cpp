/*
 * Checks achievement progress that LocalGamesService keeps in a SqliteSaveStore. Restart() plays
 * the part of closing and reopening the program: it drops both objects and builds them again on
 * the same folder, so progress read afterwards must come from what was stored. Each test calls it
 * first, because both pointers start out null.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/services/LocalGamesService.h"
#include "platform/services/SqliteSaveStore.h"
#include "platform/services/TempFolder.h"

namespace tw {
namespace {

class LocalGamesServiceTest : public ::testing::Test {
protected:
    LocalGamesService& Restart() {
        // The service was built on *store, so it goes first, and the old store is gone before a
        // new one opens the folder. References from an earlier Restart() dangle from here on.
        games.reset();
        store.reset();
        store = std::make_unique<SqliteSaveStore>(folder.Path());
        games = std::make_unique<LocalGamesService>(
            *store, std::vector<std::string>{"machine_1", "machine_2", "all_entrances"});
        return *games;
    }
    std::vector<double> Progress() const {
        std::vector<double> values;
        for (const auto& a : games->Achievements()) values.push_back(a.progress);
        return values;
    }

    TempFolder folder;
    std::unique_ptr<SqliteSaveStore> store;
    std::unique_ptr<LocalGamesService> games;
};

TEST_F(LocalGamesServiceTest, ProgressOnlyGrowsUnlocksAtHundredAndSurvivesRestarts) {
    auto& service = Restart();
    EXPECT_FALSE(service.ReportProgress("machine_1", 100)) << "not signed in yet";
    service.SignIn();
    EXPECT_TRUE(service.SignedIn());
    EXPECT_TRUE(service.ReportProgress("machine_1", 40));
    EXPECT_TRUE(service.ReportProgress("machine_1", 20));  // accepted, but no step back
    EXPECT_TRUE(service.ReportProgress("machine_2", 100));
    // Anything above 100 is held at 100, as the list after the restart shows.
    EXPECT_TRUE(service.ReportProgress("all_entrances", 250));
    EXPECT_FALSE(service.ReportProgress("unknown", 100));

    auto& restarted = Restart();
    // The 40 also shows that the 100 reported before signing in left no trace.
    EXPECT_EQ(Progress(), (std::vector<double>{40, 100, 100}));
    const auto list = restarted.Achievements();
    EXPECT_EQ(list[0].id, "machine_1");
    EXPECT_FALSE(list[0].unlocked);
    EXPECT_TRUE(list[1].unlocked);
    EXPECT_TRUE(list[2].unlocked);
}

TEST_F(LocalGamesServiceTest, ProgressLivesApartFromTheGameValuesInTheSameFile) {
    auto& service = Restart();
    service.SignIn();
    // The key is deliberately spelled like an achievement id: the 5 must survive the report of
    // 100.
    store->SetInt("machine_1", 5);
    service.ReportProgress("machine_1", 100);
    EXPECT_EQ(store->GetInt("machine_1"), 5);
    EXPECT_TRUE(store->HasKey(LocalGamesService::kRecordKey));
    store->SetRecord(LocalGamesService::kRecordKey, "not json");
    Restart();
    EXPECT_EQ(Progress(), (std::vector<double>{0, 0, 0})) << "unreadable progress starts over";
}

TEST_F(LocalGamesServiceTest, ShowRequestIsTakenOnce) {
    auto& service = Restart();
    EXPECT_FALSE(service.TakeShowRequest());
    service.ShowAchievements();
    EXPECT_TRUE(service.TakeShowRequest());
    EXPECT_FALSE(service.TakeShowRequest());
}

}  // namespace
}  // namespace tw
