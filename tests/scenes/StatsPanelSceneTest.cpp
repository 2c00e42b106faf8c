// The statistics panel in the real MainScene, read as a player reads it.
#include <gtest/gtest.h>

#include "MainSceneUiFixture.h"
#include "factory/F_Entrance.h"
#include "factory/F_Office.h"
#include "factory/F_Producer.h"
#include "parking/Parking_Controller.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "state/DataBase.h"
#include "state/IntegerSystem.h"
#include "ui/UI_Panel_Entrance.h"
#include "ui/UI_Panel_Producer.h"

namespace tw {
namespace {

class StatsPanelSceneTest : public MainSceneUiFixture {
protected:
    StatsPanelSceneTest() { ui.Wait(1.0); }  // the first cards come 2 s after the start

    DataBase& db() { return *DataBase::Instance(); }
    F_Producer& producer(int p) { return *db().producers[static_cast<std::size_t>(p)].Get(); }
    Parking_Controller& lot() { return *Parking_Controller::Instance(); }
    // As the office card builds it.
    void BuildProducer(int p) {
        F_Office::Instance()->buildedProducers[static_cast<std::size_t>(p)] = 1;
        F_Office::Instance()->AddProducer(p);
    }
    void OpenPanel() { ASSERT_EQ(ui.Open("Stats", 0).text, "open Stats: shown panel_Stats"); }
    nlohmann::json Texts() { return Shown("panel_Stats")["texts"]; }
    float Fill(const char* chart) {
        return Element("panel_Stats", chart)->GetComponent<UiImage>()->fillAmount;
    }
    bool CardShown(int i) {
        return Element("panel_Stats", "card_" + std::to_string(i))->activeSelf();
    }
};

TEST_F(StatsPanelSceneTest, SumsUpTheFactory) {
    BuildProducer(1);
    BuildProducer(2);
    const double values[] = {100.0, 50.0, 25.5};
    const float carsPerMin[] = {6.0f, 12.0f, 4.0f};  // 10 s, 5 s and 15 s a car
    for (int p = 0; p < 3; ++p) {
        producer(p).totalCarValue = values[p];
        producer(p).carsPerMin = carsPerMin[p];
    }
    db().entrances[0]->workers_min = 6.0f;
    db().entrances[1]->workers_min = 9.0f;
    UI_Panel_Entrance::Instance()->boothsBuyed = 2;
    lot().nrOfAllSpaces = 18;
    lot().nrOfCars = 7;
    OpenPanel();
    const nlohmann::json texts = Texts();
    EXPECT_EQ(texts["text_carValue"], IntegerSystem::Double_LargeFormat(175.5, "money", true));
    EXPECT_EQ(texts["text_entranceRate"], "7.50/min") << "the mean of one booth";
    EXPECT_EQ(texts["text_prodTime"], "10.00s");
    EXPECT_EQ(texts["text_prodLines"], "3/9");
    EXPECT_FLOAT_EQ(Fill("img_chart_prodLines"), 1.0f / 3.0f);
    EXPECT_EQ(texts["text_parkingUsage"], "38%") << "7 of 18, rounded down";
    EXPECT_FLOAT_EQ(Fill("img_chart_parkingUsage"), 0.38f);
}

TEST_F(StatsPanelSceneTest, ALotWithoutPlacesIsNotInUse) {
    lot().nrOfAllSpaces = 0;
    lot().nrOfCars = 3;
    OpenPanel();
    EXPECT_EQ(Texts()["text_parkingUsage"], "0%");
}

// Every second while open; not once it is closed. A car passing in between
// moves 505 of 1000 by one at most, which keeps the figures apart.
TEST_F(StatsPanelSceneTest, TheParkingFigureFollowsTheLotWhileOpen) {
    OpenPanel();
    lot().nrOfAllSpaces = 1000;
    lot().nrOfCars = 505;
    ui.Wait(1.05);
    EXPECT_EQ(Texts()["text_parkingUsage"], "50%");
    EXPECT_FLOAT_EQ(Fill("img_chart_parkingUsage"), 0.5f);
    windows().Panel_Stats_Close();
    lot().nrOfCars = 255;
    ui.Wait(2.0);
    EXPECT_EQ(Element("panel_Stats", "text_parkingUsage")->GetComponent<UiLabel>()->text, "50%");
}

// One card per built producer: those of the start, then one for each build;
// a repeated build broadcast (as a load replays) brings no extra card.
TEST_F(StatsPanelSceneTest, CardsFollowTheBuiltProducers) {
    EXPECT_TRUE(CardShown(0));
    EXPECT_FALSE(CardShown(1));
    BuildProducer(1);
    EXPECT_TRUE(CardShown(1));
    F_Office::buildProducer.Invoke();
    EXPECT_FALSE(CardShown(2));
    producer(1).processing = 9.92f;
    OpenPanel();
    const nlohmann::json texts = Texts();
    EXPECT_EQ(texts["card_1/text_name"], localization.Get("producer_title_1"));
    EXPECT_EQ(texts["card_1/text_lines_lvl"], "1/4");
    EXPECT_EQ(texts["card_1/text_prodSpeed_lvl"], "Level 0/100");
    EXPECT_EQ(texts["card_1/text_productionTime"], "9.92s");
    EXPECT_FALSE(texts.contains("card_2/text_name"));
    // Two cards are shorter than the list's frame: the content keeps the frame's height.
    const UiRect* content = Element("panel_Stats", "scroll_content")->GetComponent<UiRect>();
    const UiRect* frame = Element("panel_Stats", "scroll_view")->GetComponent<UiRect>();
    EXPECT_EQ(content->sizeDelta().y, frame->sizeDelta().y);
}

TEST_F(StatsPanelSceneTest, AProducerCardShowsTheIconOfItsMainLevel) {
    const struct {
        int mainLvl;
        int icon;
    } cases[] = {{0, 0}, {7, 7}, {19, 19}, {20, 19}};
    for (const auto& c : cases) {
        producer(0).mainLvl = c.mainLvl;
        OpenPanel();
        EXPECT_EQ(Element("panel_Stats", "card_0/img_icon")->GetComponent<UiImage>()->picture,
                  db().lvlIcons_prod[0][static_cast<std::size_t>(c.icon)])
            << "main level " << c.mainLvl;
    }
}

// The card's button opens its producer; closing that returns to the figures.
TEST_F(StatsPanelSceneTest, ACardOpensItsProducerAndComesBack) {
    BuildProducer(1);
    OpenPanel();
    ui.Wait(0.6);
    ASSERT_TRUE(ui.Press("card_1/button_open").ok);
    ui.Wait(0.6);
    EXPECT_EQ(ui.ShownPanels(), "panel_Producer");
    EXPECT_EQ(UI_Panel_Producer::Instance()->idx, 1);
    ASSERT_TRUE(ui.Press("button_close").ok);
    ui.Wait(0.6);
    EXPECT_EQ(ui.ShownPanels(), "panel_Stats");
}

}  // namespace
}  // namespace tw
