// Coming back to the game after a while away: the record is loaded into every
// component again while the session's workers and car bodies are still there.
#include <gtest/gtest.h>

#include "MainSceneFixture.h"
#include "factory/F_Producer.h"
#include "state/DataBase.h"

namespace tw {
namespace {

class MainSceneReturnTest : public MainSceneFixture {
protected:
    int Bodies() const { return static_cast<int>(scene.FindWithTag("car_prod").size()); }
    int Queued(const F_Producer& p) const {
        int n = 0;
        for (const auto& line : p.workersInLines) n += static_cast<int>(line.size());
        return n;
    }
    void Away(std::int64_t seconds) {
        scene.NotifyPause(true);
        clock.Advance(seconds);
        scene.NotifyPause(false);
    }
};

TEST_F(MainSceneReturnTest, AReturnKeepsTheBodiesAndTheQueuesOfTheSession) {
    Build();
    RunFor(1.0f);
    DataBase& db = *DataBase::Instance();
    F_Producer& producer = *db.producers[0].Get();
    producer.AddWorkingLine();
    producer.AddWorkingLine();
    producer.AddWorkingLine();
    ASSERT_TRUE(RunUntil([&] { return Queued(producer) >= 3; }, 240.0f));
    clock.Advance(40);  // the game has run for more than 30 s
    for (const std::int64_t away : {std::int64_t{20}, std::int64_t{600}}) {
        const int bodies = Bodies();
        const int queued = Queued(producer);
        Away(away);
        EXPECT_EQ(Bodies(), bodies) << "away " << away << " s";
        EXPECT_EQ(Queued(producer), queued) << "away " << away << " s";
        for (int k = 0; k < F_Producer::kLines; ++k) {
            EXPECT_EQ(db.workersInProdL_real[static_cast<std::size_t>(k)],
                      static_cast<int>(producer.workersInLines[static_cast<std::size_t>(k)].size()))
                << "line " << k << ", away " << away << " s";
        }
    }
}

}  // namespace
}  // namespace tw
