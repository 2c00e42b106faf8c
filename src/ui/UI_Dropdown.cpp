/*
 * Opens and closes a pick list and stores the pick. OpenDropdown reads the stored specialisation
 * to place the tick, SetItem writes a new one, and both use Close to hide the list. idx selects
 * the golden worker and has to be set before either runs, because both index the specialisation
 * table with it.
 */
#include "ui/UI_Dropdown.h"

#include "factory/F_Office.h"
#include "factory/F_Worker.h"
#include "state/DataBase.h"

namespace tw {

// Items lie 77.17 units apart downwards: item 0 gives y 312.49, item 2 gives 312.49 - 154.34 =
// 158.15.
Vec2 UI_Dropdown::CheckmarkPosition(int item) {
    return {-172.7f, 312.49f - 77.17f * static_cast<float>(item)};
}

void UI_Dropdown::Start() {
    currentActiveItem = 0;
    dataBase = DataBase::Instance();
    f_office = F_Office::Instance();
}

void UI_Dropdown::OpenDropdown() {
    if (dropDownOpened) {
        Close();
        return;
    }
    // Without an office the count falls back to 1, so item 0 alone stays choosable.
    const int built = f_office ? f_office->buildedProducersInt : 1;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const bool choosable = static_cast<int>(i) < built;
        if (UiButton* button = buttons[i].Get()) button->interactable = choosable;
        if (i < texts_items.size() && texts_items[i])
            texts_items[i]->color = choosable ? color_text_active : color_text_inactive;
    }
    if (const DataBase* db = dataBase.Get())
        currentActiveItem = db->goldWorkers_specialization.at(static_cast<std::size_t>(idx));
    if (GameObject* list = panel.Get()) list->SetActive(true);
    dropDownOpened = true;
    arrowAngle = kOpenArrow;
    if (UiRect* tick = checkmark.Get())
        tick->SetAnchoredPosition(CheckmarkPosition(currentActiveItem));
}

void UI_Dropdown::SetItem(int _nr) {
    currentActiveItem = _nr;
    if (DataBase* db = dataBase.Get()) {
        const auto i = static_cast<std::size_t>(idx);
        db->goldWorkers_specialization.at(i) = _nr;
        // An idx with no worker in this list still keeps its pick in the table above.
        if (i < db->workers_golden.size()) {
            if (F_Worker* worker = db->workers_golden[i].Get()) worker->specializationIDX = _nr;
        }
    }
    const auto item = static_cast<std::size_t>(_nr);
    if (UiLabel* header = text_header.Get();
        header != nullptr && item < texts_items.size() && texts_items[item]) {
        header->text = texts_items[item]->text;
    }
    Close();
}

void UI_Dropdown::Close() {
    if (!dropDownOpened) return;
    dropDownOpened = false;
    if (GameObject* list = panel.Get()) list->SetActive(false);
    arrowAngle = kClosedArrow;
}

}  // namespace tw
