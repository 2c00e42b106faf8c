// The solar cells on the roof of the real MainScene, tapped through the
// scene's input: their dirt timers, what a cleaning pays and which cells the
// solar-cell elite level puts in use.
#include <gtest/gtest.h>

#include <string>

#include "MainSceneUiFixture.h"
#include "boosts/UI_Panel_Store.h"
#include "factory/F_Office.h"
#include "factory/F_PV_Cell.h"
#include "factory/F_Producer.h"
#include "state/DataBase.h"
#include "ui/UI_Panel_Tutorial.h"

namespace tw {
namespace {

// The tests mostly look for a cell by its rank instead of a fixed number, so they do not depend on
// how the ranks are spread over the roof.
class SolarCellsSceneTest : public MainSceneUiFixture {
protected:
    static std::string Name(int i) { return "F_PV_Cell_" + std::to_string(i); }
    F_PV_Cell& Cell(int i) { return *scene.Find(Name(i))->GetComponent<F_PV_Cell>(); }
    const GameObject& Mesh(int i) { return *Cell(i).meshRenderer.Get(); }
    // The first cell of the given rank.
    int FirstOfRank(int id) {
        // Goes through F_PV_Cell_0, F_PV_Cell_1 and so on until a name is not found, so a gap in
        // the numbering would end the search early. The result is -1 if no cell has the rank.
        for (int i = 0; scene.Find(Name(i)) != nullptr; ++i) {
            if (Cell(i).id == id) return i;
        }
        return -1;
    }
    DataBase& Db() { return *DataBase::Instance(); }
    // Two built producers worth 100 and 300 a body.
    void TwoProducers() {
        F_Office::Instance()->buildedProducersInt = 2;
        Db().producers[0]->totalCarValue = 100.0;
        Db().producers[1]->totalCarValue = 300.0;
    }
    // Money is read right before and right after the tap with no wait between, so the difference
    // is what the tap paid.
    double TapPays(int i) {
        const double before = Db().money;
        EXPECT_TRUE(ui.Tap(Name(i)).ok);
        return Db().money - before;
    }
};

TEST_F(SolarCellsSceneTest, ACellGetsDirtyOnItsTimersAndOnlyADirtyCellPays) {
    const int i = FirstOfRank(0);
    ASSERT_GE(i, 0);
    F_PV_Cell& cell = Cell(i);
    TwoProducers();
    ui.Wait(cell.dirtStartTime - 1.0);  // the cell started 0.5 s after the scene did
    EXPECT_FALSE(cell.dirty);
    EXPECT_EQ(Mesh(i).look, "solar_cell");
    // This tap must not restart the timer either, or the cell would not be dirty one second later.
    EXPECT_EQ(TapPays(i), 0.0) << "a clean cell pays nothing";

    ui.Wait(1.0);
    EXPECT_TRUE(cell.dirty);
    EXPECT_EQ(Mesh(i).look, "solar_cell_dirty");
    // Half of 100 + 300 at income level 0.
    EXPECT_EQ(TapPays(i), 200.0);
    EXPECT_FALSE(cell.dirty);
    EXPECT_EQ(Mesh(i).look, "solar_cell");
    EXPECT_EQ(TapPays(i), 0.0) << "paid once";

    // The time counts from the cleaning above: still clean one second before dirtNominalTime is
    // over, dirty when it is.
    ui.Wait(cell.dirtNominalTime - 1.0);
    EXPECT_FALSE(cell.dirty) << "cleaned cells wait the nominal time";
    ui.Wait(1.0);
    EXPECT_TRUE(cell.dirty);
}

TEST_F(SolarCellsSceneTest, ACleaningPaysHalfTheBuiltProducersCarValuesRaisedByTheIncomeLevel) {
    TwoProducers();
    Db().producers[2]->totalCarValue = 5000.0;  // not built: not counted
    // The base is (100 + 300) / 2 = 200, and each income level adds half of it: level 1 gives 300,
    // level 7 gives 200 + 7 * 100 = 900. Counting the third producer would give 2700 at level 0.
    const struct {
        int incomeLvl;
        double paid;
    } cases[] = {{0, 200.0}, {1, 300.0}, {2, 400.0}, {7, 900.0}};
    for (const auto& c : cases) {
        UI_Panel_Store::Instance()->lvl_boosterPV_1 = c.incomeLvl;
        EXPECT_EQ(Cell(0).CleaningValue(), c.paid) << "income level " << c.incomeLvl;
    }
}

TEST_F(SolarCellsSceneTest, TheEliteLevelShowsTheCellsOfItsRankAtOnceAndTheOthersCannotBeCleaned) {
    const int ranked = FirstOfRank(1);
    ASSERT_GE(ranked, 0);
    const int start = Cell(ranked).dirtStartTime;
    EXPECT_TRUE(Mesh(FirstOfRank(0)).activeSelf());
    EXPECT_FALSE(Mesh(ranked).activeSelf());
    EXPECT_FALSE(Cell(ranked).active);
    // Longer than the cell's first dirt time, so a timer running behind the hidden mesh would have
    // made it dirty by now.
    ui.Wait(start + 1.0);
    EXPECT_FALSE(Cell(ranked).dirty) << "no timer runs for a cell out of use";
    EXPECT_EQ(TapPays(ranked), 0.0);

    Db().AddGems(1000);
    ASSERT_TRUE(UI_Panel_Store::Instance()->Buy(UI_Panel_Store::kPV_0));
    EXPECT_TRUE(Mesh(ranked).activeSelf());
    EXPECT_TRUE(Cell(ranked).active);
    EXPECT_FALSE(Mesh(FirstOfRank(2)).activeSelf());
    // The time now runs from the purchase and not from the start of the scene: clean at start -
    // 0.5 s, dirty at start + 0.5 s.
    ui.Wait(start - 0.5);
    EXPECT_FALSE(Cell(ranked).dirty);
    ui.Wait(1.0);
    EXPECT_TRUE(Cell(ranked).dirty) << "its first dirt after dirtStartTime";
}

TEST_F(SolarCellsSceneTest, ACleaningDuringTutorialStep23RaisesCleanCellOnce) {
    // A second tutorial is added only if the scene came without one.
    if (UI_Panel_Tutorial::Instance() == nullptr)
        scene.CreateObject("Tutorial").AddComponent<UI_Panel_Tutorial>();
    int raised = 0;
    // The event is static and the handler refers to a local variable, so it has to be unsubscribed
    // before the test ends.
    F_PV_Cell::cleanCell.Subscribe(this, [&raised] { ++raised; });
    // The counter is not reset between the rounds: step 22 leaves it at 0 although the cell is
    // cleaned, and step 23 brings it to 1.
    for (const int step : {22, 23}) {
        UI_Panel_Tutorial::Instance()->tutorialStep_start = step;
        F_PV_Cell& cell = Cell(0);
        // Set directly to spare the wait for the timer.
        cell.dirty = true;
        ui.Tap(Name(0));
        EXPECT_FALSE(cell.dirty) << "step " << step;
        EXPECT_EQ(raised, step == 23 ? 1 : 0) << "step " << step;
    }
    F_PV_Cell::cleanCell.Unsubscribe(this);
}

}  // namespace
}  // namespace tw
