/*
 * Shows one producer, chosen by idx, and sells its levels, robots and speed. SetPanel selects the
 * producer and fills every part of the panel; each purchase then takes the money, changes the
 * F_Producer and refreshes the parts it affects. A timed loop keeps the buttons in step with the
 * balance until ClosePanel, and a booster event refreshes values and prices while the panel is
 * enabled. Nearly every method starts from Producer(), which is null for an idx without a
 * producer.
 */
#include "ui/UI_Panel_Producer.h"

#include <algorithm>
#include <cstdio>

#include "boosts/UI_Panel_Booster.h"
#include "boosts/UI_Panel_Producer_Boosters.h"
#include "factory/F_Office.h"
#include "factory/F_Producer.h"
#include "platform/anim/AudioSource.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/services/Localization.h"
#include "platform/services/Services.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSlider.h"
#include "state/DataBase.h"
#include "state/IntegerSystem.h"
#include "ui/UI_Panel_Office.h"
#include "ui/UI_Panel_Tutorial.h"

namespace tw {

namespace {

std::string Translated(const std::string& key) {
    const Localization* localization = Services::Get().localization;
    // Without localization the key itself is shown.
    return localization != nullptr ? localization->Get(key) : key;
}

std::string Amount(double value, const char* icon) {
    return IntegerSystem::Double_ShortFormat(value, icon, true, true);
}

void SetText(const Ref<UiLabel>& label, const std::string& text) {
    if (UiLabel* l = label.Get()) l->text = text;
}

// Appends in place (g++ 12 warns falsely on some `"literal" + string` forms).
std::string Join(std::string head, const std::string& tail) {
    head.append(tail);
    return head;
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

// Switches the whole game object that carries the component, so a hidden label or button takes its
// children with it.
template <class C>
void ShowOwner(const Ref<C>& component, bool shown) {
    if (C* c = component.Get()) c->gameObject().SetActive(shown);
}

void Enable(const Ref<UiButton>& button, bool interactable) {
    if (UiButton* b = button.Get()) b->interactable = interactable;
}

// One purchase card: its check mark at the maximum, otherwise its label and
// price, and the button while the balance covers the price.
void CardState(bool atMaximum, bool affordable, const Ref<GameObject>& checkmark,
               const Ref<UiLabel>& label, const Ref<UiLabel>& price, const Ref<UiButton>& button) {
    Show(checkmark, atMaximum);
    ShowOwner(label, !atMaximum);
    ShowOwner(price, !atMaximum);
    Enable(button, !atMaximum && affordable);
}

}  // namespace

float UI_Panel_Producer::LevelProgress(const F_Producer& p) {
    // At the top level there is no next band, so the bar is shown full.
    if (p.lvl >= F_Producer::kTopLvl) return 1.0f;
    // A band is the number of levels between two bonuses, 25 times the multiplier, and rLvl counts
    // the bands already completed.
    const int band = 25 * p.rLvl_multiplier;
    // With rLvl_multiplier 1, rLvl 2 and lvl 60, the band is 25 and the progress (60 - 50) / 25 =
    // 0.4. The casts keep this from being an integer division.
    return static_cast<float>(p.lvl - band * p.rLvl) / static_cast<float>(band);
}

double UI_Panel_Producer::NextLevelBonus(const DataBase& db, const F_Producer& p) {
    // A factor of 1 means no gain; it is returned wherever the table has no pair of entries to
    // compare.
    if (p.mainLvl > kLastIcon || p.idx < 0 || p.idx >= DataBase::kProducers) return 1.0;
    const auto& multipliers = db.v_multiplier[static_cast<std::size_t>(p.idx)];
    const std::size_t now = static_cast<std::size_t>(p.mainLvl);
    // Needs an entry after the current one, and a current one other than 0 to divide by.
    if (now + 1 >= multipliers.size() || multipliers[now] == 0.0) return 1.0;
    // The bonus is the ratio of neighbouring entries: from 2 to 3 it is 1.5.
    return multipliers[now + 1] / multipliers[now];
}

DataBase* UI_Panel_Producer::Db() {
    // Looked up on demand, since SetPanel may be called before Start has run.
    if (!dataBase) dataBase = DataBase::Instance();
    return dataBase.Get();
}

F_Producer* UI_Panel_Producer::Producer() const {
    // Reads the cached reference only, so Db() must have run first; SetPanel and Start both see to
    // that. A result other than null also proves that dataBase is set, which the callers rely on
    // when they use it unchecked.
    const DataBase* db = dataBase.Get();
    if (db == nullptr || idx < 0 || idx >= static_cast<int>(db->producers.size())) return nullptr;
    return db->producers[static_cast<std::size_t>(idx)].Get();
}

void UI_Panel_Producer::Start() {
    Db();
    ui_panel_tutorial = UI_Panel_Tutorial::Instance();
    // A pop-up opened before Start ran stays open.
    if (!infoPanelOpened) Show(panel_info, false);
    ShowEffects(false);
}

void UI_Panel_Producer::OnEnable() {
    DataBase::clickEvent.Subscribe(this, [this] { HideInfoPanel(); });
    // A booster changes the car value and the level price.
    UI_Panel_Booster::SetBoosterPanelEvent.Subscribe(this, [this] {
        // The event can arrive before SetPanel has chosen a valid producer; then there is nothing
        // to refresh.
        if (Producer() == nullptr) return;
        LevelTexts();
        StatisticsTexts();
        ButtonsActive();
    });
}

void UI_Panel_Producer::OnDisable() {
    DataBase::clickEvent.Unsubscribe(this);
    UI_Panel_Booster::SetBoosterPanelEvent.Unsubscribe(this);
}

// ---- opening ----

void UI_Panel_Producer::SetPanel(int _idx) {
    Db();
    StartButtonRefresh();
    idx = _idx;
    // The range is set before Sliders() writes the speed level into it.
    if (UiSlider* speed = slider_speed_lvl.Get()) speed->SetMaxValue(kSpeedSteps);
    F_Producer* p = Producer();
    if (p == nullptr) return;
    // Both strings are rebuilt on the producer first, because LevelTexts only copies them.
    p->UpdateLvlName();
    p->UpdateLvlDescription();
    const UI_Panel_Office* office = UI_Panel_Office::Instance();
    const std::string title = office != nullptr ? Translated(office->TitleKey(idx)) : "";
    SetText(text_c0_Header, title);
    SetText(text_c1_upgradeHeader, Join(Translated("Upgrade") + " ", title));
    LevelTexts();
    StatisticsTexts();
    Sliders();
    // The starting point for Upgrade, so the icon effect plays only for a main level gained after
    // this producer was opened.
    previousIconNr = p->mainLvl;
    LevelIcon();
    ButtonsActive();
    if (UI_Panel_Producer_Boosters* boosters = ui_panel_boosters.Get()) boosters->SetPanel(idx);
    ShowEffects(true);
}

void UI_Panel_Producer::ClosePanel() {
    StopRoutine(buttonRefresh_);
    ShowEffects(false);
    if (infoPanelOpened) HideInfoPanel();
}

void UI_Panel_Producer::StartButtonRefresh() {
    // NextProducer and PreviousProducer call SetPanel on an open panel; the running loop is kept,
    // as it reads idx anew on each pass.
    if (!IsRunning(buttonRefresh_)) buttonRefresh_ = StartRoutine(RefreshButtons());
}

Routine UI_Panel_Producer::RefreshButtons() {
    while (true) {
        ButtonsActive();
        co_await Wait(kButtonRefresh);
    }
}

// ---- texts ----

void UI_Panel_Producer::LevelTexts() {
    const F_Producer* p = Producer();
    if (p == nullptr) return;
    SetText(text_c0_levelName, p->lvlName);
    SetText(text_c0_levelDescription, p->lvlDescription);
    const std::string level = Join(Translated("level"), " ");
    SetText(text_c0_levelValue, Join(level, std::to_string(p->lvl)));
    // At the top level the next-level label and its bonus are hidden and their texts left alone.
    const bool below = p->lvl < F_Producer::kTopLvl;
    ShowOwner(text_c0_levelNext, below);
    ShowOwner(text_c0_nextLevelBonus, below);
    if (!below) return;
    // The level that completes the current band: with multiplier 1 and rLvl 2 it is 75, the same
    // end LevelProgress counts toward.
    const int next = p->rLvl_multiplier * (p->rLvl * 25 + 25);
    SetText(text_c0_levelNext, Join(level, std::to_string(next)));
    SetText(text_c0_nextLevelBonus, Join("<sprite=0> x", Amount(NextLevelBonus(*Db(), *p), "")));
}

void UI_Panel_Producer::StatisticsTexts() {
    F_Producer* p = Producer();
    if (p == nullptr) return;
    // The car value and the prices are recalculated before the labels read them; this is also how
    // the next price appears after a purchase.
    p->UpdateTotalCarValue();
    p->UpdateUpgradePrice();
    char perMinute[32];
    // Two decimals, so 3.14159 reads "3.14/min"; snprintf cuts a text that would overrun the
    // buffer.
    std::snprintf(perMinute, sizeof perMinute, "%.2f/min", static_cast<double>(p->carsPerMin));
    SetText(text_c0_carPrice, Join("+", Amount(p->totalCarValue, "money")));
    SetText(text_c0_carsPerMin, perMinute);
    // The total is written out here, while ButtonsActive uses F_Producer::kLines; the two must
    // agree.
    SetText(text_c0_nrOfRobots, Join(std::to_string(p->workingLines), "/4"));
    SetText(text_c1_button_upgradePrice, Amount(p->upgradePrice, "money"));
    SetText(text_c2_robotPrice, Amount(p->workingLinePrice, "money"));
    SetText(text_c3_level, Join(Join(Translated("level"), " "), std::to_string(p->speedLvl)));
    SetText(text_c3_button_upgradePrice, Amount(p->speedUpgradePrice, "money"));
    // Each speed level counts as 5 percent: level 3 reads "+15%".
    SetText(text_c3_speedBonus, Join(Join("+", std::to_string(5 * p->speedLvl)), "%"));
}

void UI_Panel_Producer::Sliders() {
    const F_Producer* p = Producer();
    if (p == nullptr) return;
    if (UiSlider* level = slider_lvl.Get()) {
        // Maps the progress onto the slider's own range: 0.4 on a slider from 0 to 100 gives 40.
        // Setting it without notification keeps a refresh from looking like a player's move.
        level->SetValueWithoutNotify(level->minValue() +
                                     LevelProgress(*p) * (level->maxValue() - level->minValue()));
    }
    if (UiSlider* speed = slider_speed_lvl.Get())
        speed->SetValueWithoutNotify(static_cast<float>(p->speedLvl));
}

void UI_Panel_Producer::LevelIcon() {
    const F_Producer* p = Producer();
    UiImage* icon = img_lvlIcon.Get();
    if (p == nullptr || icon == nullptr || p->idx < 0 || p->idx >= DataBase::kProducers) return;
    const auto& icons = dataBase->lvlIcons_prod[static_cast<std::size_t>(p->idx)];
    // Main levels past kLastIcon keep the last icon; an entry the list does not have leaves the
    // present picture.
    const std::size_t entry = static_cast<std::size_t>(std::min(p->mainLvl, kLastIcon));
    if (entry < icons.size()) icon->picture = icons[entry];
}

// ---- buttons ----

void UI_Panel_Producer::ButtonsActive() {
    const F_Producer* p = Producer();
    const DataBase* db = dataBase.Get();
    if (p == nullptr || db == nullptr) return;
    // In each of the three cards the first argument is the maximum test, and reaching it disables
    // the button whatever the balance.
    CardState(p->lvl > F_Producer::kTopLvl - 1, db->money >= p->upgradePrice, checkmark_lvl,
              text_c1_button_upgrade, text_c1_button_upgradePrice, button_upgradeLvl);
    CardState(p->workingLines > F_Producer::kLines - 1, db->money >= p->workingLinePrice,
              checkmark_robots, text_c2_buy, text_c2_robotPrice, button_buyRobot);
    CardState(p->speedLvl > F_Producer::kTopSpeedLvl - 1, db->money >= p->speedUpgradePrice,
              checkmark_speed, text_c3_button_upgrade, text_c3_button_upgradePrice,
              button_upgradeSpeed);
    const F_Office* office = F_Office::Instance();
    // Without an office only the first producer counts as built, which hides the next button.
    const int built = office != nullptr ? office->buildedProducersInt : 1;
    // With three producers built, the button shows at idx 1, since 2 < 3, and is hidden at idx 2.
    // The first test also stops it at the last producer.
    ShowOwner(button_nextP, idx < DataBase::kProducers - 1 && idx + 1 < built);
    ShowOwner(button_previousP, idx > 0);
}

// ---- purchases ----

void UI_Panel_Producer::Upgrade() {
    F_Producer* p = Producer();
    // Tested again here, so a press at the top level takes no money.
    if (p == nullptr || p->lvl > F_Producer::kTopLvl - 1) return;
    // Paid before the level changes, because StatisticsTexts below replaces upgradePrice with the
    // next one.
    dataBase->RemoveMoney(p->upgradePrice);
    p->UpgradeLvl();
    Sliders();
    p->UpdateLvlName();
    p->UpdateLvlDescription();
    // Only a new main level changes the icon and plays the level-up sound and effect; an ordinary
    // level gets the button sound.
    if (p->mainLvl > previousIconNr) {
        if (ParticleEffect* effect = particle_icon.Get()) effect->Play();
        LevelIcon();
        previousIconNr = p->mainLvl;
        PlaySound(dataBase->aclip_lvlUp);
    } else {
        PlaySound(dataBase->aclip_button);
    }
    LevelTexts();
    StatisticsTexts();
    ButtonsActive();
    if (ParticleEffect* effect = particle_carValue.Get()) effect->Play();
    // Start may have found no tutorial yet, so an empty reference is looked up again.
    if (!ui_panel_tutorial) ui_panel_tutorial = UI_Panel_Tutorial::Instance();
    UI_Panel_Tutorial* tutorial = ui_panel_tutorial.Get();
    // Purchases count toward the tutorial only during its own step, and only those made through
    // Upgrade; robots and speed go through Buy.
    if (tutorial == nullptr || tutorial->tutorialStep_start != kTutorialStep) return;
    tutorialInt += 1;
    if (tutorialInt >= kTutorialPurchases) tutorial->IncrementTutorialStep_start();
}

void UI_Panel_Producer::BuyNewRobot() {
    Buy(&F_Producer::workingLinePrice, &F_Producer::AddWorkingLine, particle_lines);
}

void UI_Panel_Producer::UpgradeSpeed() {
    Buy(&F_Producer::speedUpgradePrice, &F_Producer::UpgradeSpeed, particle_production);
}

// The shared course of the robot and speed purchases. The caller names the price field and the
// purchase method through member pointers, so both take the money, buy and refresh in the same
// order.
void UI_Panel_Producer::Buy(double F_Producer::*price, void (F_Producer::*purchase)(),
                            const Ref<ParticleEffect>& effect) {
    F_Producer* p = Producer();
    if (p == nullptr) return;
    // The price is read before the purchase, which may change it.
    dataBase->RemoveMoney(p->*price);
    (p->*purchase)();
    PlaySound(dataBase->aclip_button);
    StatisticsTexts();
    ButtonsActive();
    Sliders();
    if (ParticleEffect* e = effect.Get()) e->Play();
}

// Steps by one without a bounds check of its own; ButtonsActive shows the button only where a
// built producer follows.
void UI_Panel_Producer::NextProducer() { SetPanel(idx + 1); }

// Relies on ButtonsActive in the same way, which hides this button at idx 0.
void UI_Panel_Producer::PreviousProducer() { SetPanel(idx - 1); }

// ---- information pop-up, effects, sound ----

void UI_Panel_Producer::ShowInfoPanel() {
    Show(panel_info, true);
    infoPanelOpened = true;
}

void UI_Panel_Producer::HideInfoPanel() {
    // Click events also arrive while the pop-up is closed; they end here.
    if (!infoPanelOpened) return;
    Show(panel_info, false);
    infoPanelOpened = false;
}

void UI_Panel_Producer::ShowEffects(bool shown) {
    // The list holds pointers, so the references themselves are not copied.
    for (const Ref<ParticleEffect>* effect :
         {&particle_icon, &particle_carValue, &particle_production, &particle_lines}) {
        ShowOwner(*effect, shown);
    }
}

void UI_Panel_Producer::PlaySound(const std::string& clip) {
    if (AudioSource* source = audioSource_database.Get()) source->PlayOneShot(clip);
}

}  // namespace tw
