// A car body's road through the full hall of the real MainScene: from its
// press line over the belts through one stand of each of the nine producers
// to the seller behind the last, which pays what the body gathered.
#include <algorithm>
#include <map>

#include "MainSceneFixture.h"
#include "factory/CarProd_Controller.h"
#include "factory/CarProd_Seller.h"
#include "factory/F_Producer.h"
#include "factory/StandController.h"
#include "parking/Parking_Controller.h"
#include "scenes/FullFactoryPreset.h"
#include "scenes/SaleTally.h"
#include "state/DataBase.h"

namespace tw {
namespace {

// Stands in for the workers: every held body's work step is done at once.
class InstantSteps : public Component {
public:
    void Update() override {
        for (const Ref<F_Producer>& producer : DataBase::Instance()->producers) {
            for (const Ref<StandController>& stand : producer->stands) {
                if (stand && stand->hasPart) stand->preparedByWorker = true;
            }
        }
    }
};

class MainSceneBodyRoadTest : public MainSceneFixture {
protected:
    void SetUp() override {
        Build();
        Parking_Controller::Instance()->gameObject().SetActive(false);
        RunFor(0.1f);
        FullFactoryPreset::Apply();
        GameObject& driver = scene.CreateObject("Driver");
        driver.AddComponent<InstantSteps>();
        tally = &driver.AddComponent<SaleTally>();
        tally->seller = scene.Find("CarProdSeller")->GetComponent<CarProd_Seller>();
        CarProd_Seller::sellProd.Subscribe(this, [this] {
            const CarProd_Seller& seller = *tally->seller;
            sales.push_back({seller.currentCarProd->lvl, seller.currentValue});
        });
    }
    void TearDown() override { CarProd_Seller::sellProd.Unsubscribe(this); }

    struct Sale {
        int lvl;
        double value;
    };
    std::vector<Sale> sales;
    SaleTally* tally = nullptr;
};

TEST_F(MainSceneBodyRoadTest, BodySellsForTheSumOfEveryProducersValue) {
    const double before = DataBase::Instance()->money;
    ASSERT_TRUE(RunUntil([&] { return !sales.empty(); }, 240.0f)) << "no body reached the seller";
    const DataBase& db = *DataBase::Instance();
    double sum = 0.0;
    for (const Ref<F_Producer>& producer : db.producers) sum += producer->totalCarValue;
    EXPECT_EQ(sales.front().lvl, 9);
    EXPECT_EQ(sales.front().value, sum);
    RunFor(0.25f);  // the seller pays 0.2 s after the sale
    EXPECT_DOUBLE_EQ(db.money - before, tally->value);
    EXPECT_TRUE(scene.Find("CarProdSeller") != nullptr);
}

// Bodies keep coming from the press lines and none stays in the hall: each is
// sold within a few minutes of leaving its press, on or above a belt all along.
TEST_F(MainSceneBodyRoadTest, EveryBodyLeavesTheHallAtTheSeller) {
    std::map<std::uint64_t, float> seen;  // body id -> first seen, game seconds
    float oldest = 0.0f;
    for (int second = 0; second < 400; ++second) {
        RunFor(1.0f);
        const float now = static_cast<float>(scene.time().time);
        for (GameObject* body : scene.FindWithTag("car_prod")) {
            const std::uint64_t id =
                (std::uint64_t(body->id().index) << 32) | body->id().generation;
            const float since = seen.emplace(id, now).first->second;
            oldest = std::max(oldest, now - since);
            EXPECT_GT(body->transform().Position().y, 0.3f) << "a body fell off the belts";
        }
    }
    EXPECT_LT(oldest, 180.0f) << "a body stayed in the hall";
    EXPECT_GT(sales.size(), 100u);
    EXPECT_TRUE(std::any_of(sales.begin(), sales.end(), [](const Sale& s) { return s.lvl == 9; }));
    EXPECT_EQ(tally->sold, static_cast<std::int64_t>(sales.size()));
}

}  // namespace
}  // namespace tw
