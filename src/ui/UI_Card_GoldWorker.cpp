/*
 * Shows one golden worker from the database's parallel lists, where `idx` picks the same worker in
 * the level, specialization and worker lists. SetCard copies the entries into the card, derives
 * the bonuses and price from the level and ends in CheckButton, which decides whether gems
 * suffice. Upgrade writes the new level to the database first and then redraws through SetCard, so
 * the card's fields are a copy and the list is the source.
 */
#include "ui/UI_Card_GoldWorker.h"

#include <array>
#include <cstdio>

#include "factory/F_Worker.h"
#include "platform/anim/AudioSource.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRect.h"
#include "state/DataBase.h"
#include "ui/PanelTexts.h"
#include "ui/UI_Dropdown.h"
#include "ui/UI_Panel_GoldWorkers.h"

namespace tw {

namespace {

// Indexed by producer, so the order here must match the producer numbers stored in
// goldWorkers_specialization.
constexpr std::array<const char*, DataBase::kProducers> kSpecializations{
    "ui_office_chassispress", "ui_office_suspension",     "ui_office_body",
    "ui_office_engine",       "ui_office_interior",       "ui_office_windows",
    "ui_office_painting",     "ui_office_qualitycontrol", "ui_office_performancetests"};

std::string Percent(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "+%d%%", value);
    return text;
}

void Show(const Ref<UiLabel>& label, bool shown) {
    if (UiLabel* l = label.Get()) l->gameObject().SetActive(shown);
}

// Reads a list that may be shorter than the number of cards: an index outside it yields 0, which
// SetCard shows as level 0 at the first producer.
int EntryOf(const std::vector<int>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : 0;
}

}  // namespace

std::string UI_Card_GoldWorker::SpecializationKey(int producer) {
    if (producer < 0 || producer >= DataBase::kProducers) return "";
    return kSpecializations[static_cast<std::size_t>(producer)];
}

void UI_Card_GoldWorker::Start() {
    if (!dataBase) dataBase = DataBase::Instance();
    // Falls back to the audio source on the database's own object if none was assigned.
    if (!audioSource_button && dataBase)
        audioSource_button = dataBase->gameObject().GetComponent<AudioSource>();
}

void UI_Card_GoldWorker::SetCard(int _idx) {
    idx = _idx;
    if (!dataBase) dataBase = DataBase::Instance();
    const DataBase* db = dataBase.Get();
    if (db == nullptr) return;
    specialization = EntryOf(db->goldWorkers_specialization, idx);
    const std::string key = SpecializationKey(specialization);
    // An out-of-range producer has an empty key; a blank is shown then, and no translation is
    // looked up.
    const std::string name = key.empty() ? " " : Translated(key);
    if (UI_Dropdown* list = dropdown.Get()) {
        list->idx = idx;
        SetText(list->text_header, name);
    }
    SetText(text_specialization_value, name);
    lvl = EntryOf(db->goldWorkers_lvl, idx);
    SetText(text_title, Translated("goldworkers_worker") + " " + std::to_string(idx + 1));
    SetText(text_level, std::to_string(lvl) + "/" + std::to_string(kMaxLvl));
    // The total bonus at the current level: level 3 gives "+15%" for both speeds. The boost labels
    // below show the constant "+5%" of one more level and are hidden at the maximum.
    SetText(text_wSpeed_value, Percent(kBonusPerLvl * lvl));
    SetText(text_pSpeed_value, Percent(kBonusPerLvl * lvl));
    SetText(text_wSpeed_valueBoost, Percent(kBonusPerLvl));
    SetText(text_pSpeed_valueBoost, Percent(kBonusPerLvl));
    Show(text_wSpeed_valueBoost, lvl < kMaxLvl);
    Show(text_pSpeed_valueBoost, lvl < kMaxLvl);
    // The cost grows by 10 gems a level: 10 at level 0, 40 at level 3, 100 at level 9.
    price = PriceOf(lvl);
    CheckButton();
}

void UI_Card_GoldWorker::CheckButton() {
    const DataBase* db = dataBase.Get();
    UiButton* button = button_upgrade.Get();
    if (db == nullptr || button == nullptr) return;
    PlaceUpgradeLabel(lvl >= kMaxLvl ? kUpgradeLabelAtMax : kUpgradeLabel);
    // At the maximum the button is locked whatever the gem balance, and the price label is
    // blanked.
    if (lvl >= kMaxLvl) {
        button->interactable = false;
        SetText(text_upgrade, "max");
        SetText(text_price, " ");
        return;
    }
    button->interactable = db->gems >= price;
    SetText(text_upgrade, Translated("Upgrade"));
    SetText(text_price, "<sprite=1> " + std::to_string(price));
}

// Alone at the maximum, the label sits lower, in the middle of the button.
void UI_Card_GoldWorker::PlaceUpgradeLabel(float down) {
    UiLabel* label = text_upgrade.Get();
    if (label == nullptr) return;
    // Moves the label vertically only; `down` is a distance, hence the minus sign, and x is kept.
    if (UiRect* rect = label->gameObject().GetComponent<UiRect>())
        rect->SetAnchoredPosition(Vec2(rect->anchoredPosition().x, -down));
}

void UI_Card_GoldWorker::Upgrade() {
    DataBase* db = dataBase.Get();
    if (db == nullptr || idx < 0 || idx >= static_cast<int>(db->goldWorkers_lvl.size())) return;
    // The price still belongs to the old level here; SetCard below replaces it with the next one.
    db->RemoveGems(price);
    if (AudioSource* sound = audioSource_button.Get()) sound->PlayOneShot(db->aclip_button);
    db->goldWorkers_lvl[static_cast<std::size_t>(idx)] += 1;
    SetCard(idx);
    // The worker list is bounds-checked separately from the level list, and its entry may be
    // empty. The call comes after the level is stored, so the worker can pick up the new value.
    if (idx < static_cast<int>(db->workers_golden.size())) {
        if (F_Worker* worker = db->workers_golden[static_cast<std::size_t>(idx)].Get())
            worker->CheckGlobalSpeed();
    }
    if (UI_Panel_GoldWorkers* panel = UI_Panel_GoldWorkers::Instance()) {
        panel->Checkbutton();
        panel->ReloadButtons();
    }
}

}  // namespace tw
