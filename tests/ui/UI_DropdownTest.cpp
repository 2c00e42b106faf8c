/*
 * Builds a dropdown by hand inside the real scene and takes it through opening, choosing and
 * closing. Opening reads the worker's stored choice and the number of built producers to place the
 * checkmark and enable items; choosing writes the choice back, changes the header and closes the
 * list. The worker's state lives in DataBase and the built count in F_Office, so the test sets
 * both before it opens the list.
 */
#include <gtest/gtest.h>

#include "factory/F_Office.h"
#include "platform/ui/UiCanvas.h"
#include "scenes/MainSceneFixture.h"
#include "state/DataBase.h"
#include "ui/UI_Dropdown.h"

namespace tw {
namespace {

// A golden worker's list of the nine producers, in the real MainScene.
class UI_DropdownTest : public MainSceneFixture {
protected:
    void SetUp() override {
        Build();
        GameObject& layer = scene.ui().CreateLayer("panel_Gold");
        GameObject& root = scene.CreateObject("dropdown", &layer);
        dropdown = &root.AddComponent<UI_Dropdown>();
        // Selects the slot of goldWorkers_specialization this dropdown reads and writes, here the
        // second worker's.
        dropdown->idx = 1;
        GameObject& list = scene.CreateObject("panel", &root);
        dropdown->panel = list;
        dropdown->checkmark = scene.CreateObject("checkmark", &list).AddComponent<UiRect>();
        dropdown->arrow = scene.CreateObject("arrow", &root).AddComponent<UiRect>();
        dropdown->text_header = scene.CreateObject("text_header", &root).AddComponent<UiLabel>();
        for (int i = 0; i < 9; ++i) {
            GameObject& item = scene.CreateObject("item_" + std::to_string(i), &list);
            dropdown->buttons.push_back(item.AddComponent<UiButton>());
            UiLabel& label = item.AddComponent<UiLabel>();
            label.text = "Producer " + std::to_string(i);
            dropdown->texts_items.push_back(label);
        }
        // The list starts hidden, matching a closed dropdown, so the first OpenDropdown call opens
        // it.
        list.SetActive(false);
        RunFor(kFrame);
        // With four built, items 0 to 3 can be chosen and 4 to 8 cannot.
        F_Office::Instance()->buildedProducersInt = 4;
    }
    UI_Dropdown* dropdown = nullptr;
};

TEST_F(UI_DropdownTest, OnlyBuiltProducersCanBeChosenAndTheChoiceSticks) {
    DataBase& db = *DataBase::Instance();
    db.goldWorkers_specialization[1] = 2;
    dropdown->OpenDropdown();
    EXPECT_TRUE(dropdown->dropDownOpened);
    EXPECT_TRUE(dropdown->panel->activeSelf());
    EXPECT_FLOAT_EQ(dropdown->arrowAngle, 270.0f);
    EXPECT_EQ(dropdown->currentActiveItem, 2);
    EXPECT_NEAR(dropdown->checkmark->anchoredPosition().y, 158.15f, 1e-3f);
    EXPECT_FLOAT_EQ(dropdown->checkmark->anchoredPosition().x, -172.7f);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(dropdown->buttons[i]->interactable, i < 4) << i;
        EXPECT_EQ(dropdown->texts_items[i]->color,
                  i < 4 ? dropdown->color_text_active : dropdown->color_text_inactive);
    }
    // Called directly, without a press on the item's button. Item 3 is the last one allowed with
    // four built.
    dropdown->SetItem(3);
    EXPECT_EQ(db.goldWorkers_specialization[1], 3);
    EXPECT_EQ(db.goldWorkers_specialization[0], 0) << "another worker's choice stays";
    EXPECT_EQ(dropdown->text_header->text, "Producer 3");
    EXPECT_FALSE(dropdown->dropDownOpened);
    EXPECT_FALSE(dropdown->panel->activeSelf());
    EXPECT_FLOAT_EQ(dropdown->arrowAngle, 90.0f);
    // SetItem has left the list closed, so the first call opens it and the second closes it.
    dropdown->OpenDropdown();
    dropdown->OpenDropdown();  // the header again closes it
    EXPECT_FALSE(dropdown->dropDownOpened);
}

}  // namespace
}  // namespace tw
