/*
 * Sells permanent upgrades and money packs for gems and keeps the upgrade levels. One table drives
 * the upgrades: prices, caps, labels, broadcasts and both save formats look up their row by
 * upgrade number. Buy raises the level, applies the effect, takes the gems, refreshes the widgets
 * and broadcasts, in that order. Packs have listed prices but are valued from current factory
 * income, and their money goes through UI_Panel_Reward rather than straight to the balance.
 * CheckIfEnoughCoins brings buttons and exclamation flags in step with the gem balance.
 */
#include "boosts/UI_Panel_Store.h"

#include <cstdio>

#include "boosts/UI_Panel_Reward.h"
#include "factory/F_Office.h"
#include "factory/F_Producer.h"
#include "factory/FloorBoosts.h"
#include "platform/core/Guard.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Analytics.h"
#include "platform/services/Services.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRect.h"
#include "state/D_Con.h"
#include "state/DataBase.h"
#include "state/IntegerSystem.h"
#include "state/Save_Load.h"

namespace tw {

StaticDelegate UI_Panel_Store::changeWorkersSpeed;
StaticDelegate UI_Panel_Store::reloadPVs;
StaticDelegate UI_Panel_Store::reloadConveyorSpeed;
StaticDelegate UI_Panel_Store::reloadEntrySpeed;
StaticDelegate UI_Panel_Store::reloadExitSpeed;

namespace {

// The next price is priceBase + priceStep * level, and the label shows effectStep * level +
// effectOffset. The effect fields feed only that text, so changing them does not change what a
// level does. A null notification means the purchase broadcasts nothing.
struct EliteUpgrade {
    int UI_Panel_Store::*level;
    int Dt::*record;  // the record field of the same name
    int priceBase, priceStep, maxLevel;
    int effectStep, effectOffset;
    const char* unit;
    Delegate* notification;
};

// Row order must follow the Upgrade enum. The row number is also the digit in the saved "ST" keys
// and in the analytics names, so reordering rows would attach stored levels to the wrong upgrades.
const std::array<EliteUpgrade, UI_Panel_Store::kUpgrades> kUpgradesTable{{
    {&UI_Panel_Store::lvl_boosterWorker_0, &Dt::lvl_boosterWorker_0, 20, 20, 20, 5, 0, "%",
     nullptr},
    {&UI_Panel_Store::lvl_boosterWorker_1, &Dt::lvl_boosterWorker_1, 25, 25, 20, 5, 0, "%",
     &UI_Panel_Store::changeWorkersSpeed},
    {&UI_Panel_Store::lvl_boosterPV_0, &Dt::lvl_boosterPV_0, 50, 0, 6, 1, 6, "",
     &UI_Panel_Store::reloadPVs},
    {&UI_Panel_Store::lvl_boosterPV_1, &Dt::lvl_boosterPV_1, 25, 25, 10, 50, 0, "%", nullptr},
    {&UI_Panel_Store::lvl_booster_Conveyor, &Dt::lvl_booster_Conveyor, 30, 10, 10, 10, 0, "%",
     &UI_Panel_Store::reloadConveyorSpeed},
    {&UI_Panel_Store::lvl_booster_Production, &Dt::lvl_booster_Production, 25, 15, 10, 10, 30, "s",
     nullptr},
    {&UI_Panel_Store::lvl_booster_Entry_0, &Dt::lvl_booster_Entry_0, 35, 10, 10, 5, 0, "%",
     &UI_Panel_Store::reloadEntrySpeed},
    {&UI_Panel_Store::lvl_booster_Entry_1, &Dt::lvl_booster_Entry_1, 25, 15, 10, 10, 30, "s",
     nullptr},
    {&UI_Panel_Store::lvl_booster_Exit_0, &Dt::lvl_booster_Exit_0, 35, 10, 10, 5, 0, "%",
     &UI_Panel_Store::reloadExitSpeed},
    {&UI_Panel_Store::lvl_booster_Exit_1, &Dt::lvl_booster_Exit_1, 25, 15, 10, 10, 30, "s",
     nullptr},
}};

// The lengths behind the texts in PackDurationText: 3600 s is 1 hour, 259200 s is 3 days; change
// both tables together.
constexpr std::array<int, UI_Panel_Store::kPacks> kPackSeconds{3600, 18000, 86400, 259200, 604800};

constexpr float kWorkerChanceBase = 0.02f;
constexpr float kWorkerChanceStep = 0.05f;

bool Known(int upgrade) { return upgrade >= 0 && upgrade < UI_Panel_Store::kUpgrades; }

const EliteUpgrade& Row(int upgrade) { return kUpgradesTable[static_cast<std::size_t>(upgrade)]; }

// Pads with zeros up to `digits`: 7 gives "7" by default and "07" with two digits. Text beyond 31
// characters would be cut.
std::string Numbered(const char* prefix, int n, int digits = 1) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%0*d", prefix, digits, n);
    return text;
}

}  // namespace

// No range check here, unlike Level: callers must pass a known upgrade number.
int& UI_Panel_Store::LevelField(int upgrade) { return this->*Row(upgrade).level; }

int UI_Panel_Store::Level(int upgrade) const {
    return Known(upgrade) ? this->*Row(upgrade).level : 0;
}

int UI_Panel_Store::MaxLevel(int upgrade) { return Known(upgrade) ? Row(upgrade).maxLevel : 0; }

// kWorker_0 at level 3 costs 20 + 20 * 3 = 80 gems; kPV_0 has step 0, so it stays at 50.
int UI_Panel_Store::Price(int upgrade) const {
    if (!Known(upgrade)) return 0;
    return Row(upgrade).priceBase + Row(upgrade).priceStep * Level(upgrade);
}

// kProduction at level 10 gives 10 * 10 + 30, shown as "130s"; at level 0 the offset alone
// remains, "30s".
std::string UI_Panel_Store::EffectText(int upgrade) const {
    if (!Known(upgrade)) return {};
    const EliteUpgrade& row = Row(upgrade);
    return std::to_string(row.effectStep * Level(upgrade) + row.effectOffset) + row.unit;
}

std::string UI_Panel_Store::PriceText(int upgrade) const {
    // An unknown number has level 0 and maximum 0, so it also reads "MAX".
    if (Level(upgrade) >= MaxLevel(upgrade)) return "MAX";
    return Numbered("<sprite=1> ", Price(upgrade));
}

bool UI_Panel_Store::CanBuy(int upgrade) const {
    const DataBase* db = DataBase::Instance();
    return Known(upgrade) && db != nullptr && Level(upgrade) < MaxLevel(upgrade) &&
           db->gems >= Price(upgrade);
}

bool UI_Panel_Store::Buy(int upgrade) {
    if (!CanBuy(upgrade)) return false;
    DataBase& db = *DataBase::Instance();
    // Read before the level goes up; afterwards Price would return the following level's cost, 40
    // instead of 20 for a first kWorker_0.
    const int price = Price(upgrade);
    // This chance is a running total in DataBase, raised by one step per purchase, whereas
    // ApplyEffect computes worker speed afresh from the level.
    if (upgrade == kWorker_0) db.multiple_workers_in_car += kWorkerChanceStep;
    ++LevelField(upgrade);
    ApplyEffect(upgrade);
    db.RemoveGems(price);
    CheckButtons();
    UpdateBoostersTexts();
    // Broadcast only now, so listeners find the new level and effect in place.
    if (Delegate* notification = Row(upgrade).notification) notification->Invoke();
    if (Analytics* analytics = Services::Get().analytics)
        analytics->DesignEvent(Numbered("Elite Upgrade ", upgrade, 2));
    return true;
}

// Worker speed gains 5% of 1.4 per level: 1.47 at level 1, 2.8 at level 20. Computing it from the
// level means repeated calls give the same result.
void UI_Panel_Store::ApplyEffect(int upgrade) {
    if (upgrade != kWorker_1) return;
    if (DataBase* db = DataBase::Instance())
        db->speed_workers = 1.4f + 1.4f * 0.05f * static_cast<float>(lvl_boosterWorker_1);
}

// A prestige resets the chance of a second worker per car to its new-game
// value, but the upgrade's levels stay bought: their share is kept.
void UI_Panel_Store::KeepWorkerChanceOfLevels() {
    DataBase* db = DataBase::Instance();
    if (db == nullptr) return;
    // Level 3 gives 0.02 + 0.05 * 3 = 0.17: a reset chance of 0.02 is lifted to that, a higher one
    // is left alone.
    const float least =
        kWorkerChanceBase + kWorkerChanceStep * static_cast<float>(lvl_boosterWorker_0);
    // The tolerance absorbs rounding from adding the step once per purchase.
    if (db->multiple_workers_in_car < least - 1e-4f) db->multiple_workers_in_car = least;
}

int UI_Panel_Store::PackSeconds(int pack) {
    return pack >= 0 && pack < kPacks ? kPackSeconds[static_cast<std::size_t>(pack)] : 0;
}

double UI_Panel_Store::IncomePerSecond() const {
    const DataBase* db = DataBase::Instance();
    const F_Office* office = F_Office::Instance();
    if (db == nullptr || office == nullptr) return 0.0;
    double carValue = 0.0;
    double secondsPerCar = 0.0;
    int built = 0;
    for (int p = 0; p < office->buildedProducersInt && p < static_cast<int>(db->producers.size());
         ++p) {
        const F_Producer* producer = db->producers[static_cast<std::size_t>(p)].Get();
        // A producer with no rate is left out of both sums, which also avoids dividing by zero.
        if (producer == nullptr || producer->carsPerMin <= 0.0f) continue;
        carValue += producer->totalCarValue;
        secondsPerCar += 60.0 / static_cast<double>(producer->carsPerMin);
        ++built;
    }
    if (built == 0 || secondsPerCar <= 0.0) return 0.0;
    // Cars worth 100 and 300 at 6 and 2 per minute take 10 s and 30 s, 20 s on average, so the
    // result is 400 / 20 = 20 per second.
    return carValue / (secondsPerCar / built);
}

void UI_Panel_Store::CalculateMoneyPackValues() {
    const double perSecond = IncomePerSecond();
    // At 20 per second the first pack is worth 20 * 3600 = 72000; without income all are 0.
    for (int k = 0; k < kPacks; ++k)
        values_moneyPacks[static_cast<std::size_t>(k)] = perSecond * PackSeconds(k);
}

bool UI_Panel_Store::BuyMoneyPack(int _packNr) {
    DataBase* db = DataBase::Instance();
    UI_Panel_Reward* reward = UI_Panel_Reward::Instance();
    if (db == nullptr || reward == nullptr || OutOfRange(_packNr < 0 || _packNr >= kPacks))
        return false;
    const int price = prices_moneyPacks[static_cast<std::size_t>(_packNr)];
    if (db->gems < price) return false;
    // Revalued at the moment of purchase, because income may have changed since the packs were
    // drawn; the queued entry then keeps this amount.
    CalculateMoneyPackValues();
    // The name must keep the form that PackOf in the reward panel parses: prefix and one digit.
    reward->AddReward(Numbered("moneyPack_", _packNr),
                      values_moneyPacks[static_cast<std::size_t>(_packNr)]);
    db->RemoveGems(price);
    reward->Open();
    DrawPacks();
    return true;
}

// Every gem change: the buy buttons follow the balance too.
void UI_Panel_Store::CheckIfEnoughCoins() {
    CheckButtons();
    // Only the two worker upgrades raise the mark; other affordable upgrades and packs do not.
    const bool affordable = CanBuy(kWorker_0) || CanBuy(kWorker_1);
    exclamationShown = affordable;
    exclamationPulse = affordable && !disableExclamationMark;
}

std::string UI_Panel_Store::PackDurationText(int pack) {
    static constexpr std::array<std::pair<int, const char*>, kPacks> kDurations{
        {{1, "hour"}, {5, "hours"}, {24, "hours"}, {3, "days"}, {7, "days"}}};
    if (pack < 0 || pack >= kPacks) return {};
    const auto& [count, unit] = kDurations[static_cast<std::size_t>(pack)];
    std::string text = std::to_string(count);
    text += ' ';
    text += TranslatedText(unit);
    return text;
}

void UI_Panel_Store::SetPanel() {
    if (DataBase* db = DataBase::Instance()) db->AddGems(0.0);  // the HUD's gem label
    ShowTab(activeCard);
}

void UI_Panel_Store::Button_Card_Packs() {
    activeCard = 0;
    SetPanel();
}

void UI_Panel_Store::Button_Card_EliteUpgrades() {
    activeCard = 1;
    SetPanel();
}

void UI_Panel_Store::ShowTab(int card) {
    const bool elite = card == 1;
    if (UiButton* tab = button_card_eliteUpgrades.Get()) tab->interactable = !elite;
    if (UiButton* tab = button_card_packs.Get()) tab->interactable = elite;
    if (UiImage* image = img_card_eliteUpgrades.Get())
        image->color = elite ? color_card_active : color_card_inactive;
    if (UiImage* image = img_card_packs.Get())
        image->color = elite ? color_card_inactive : color_card_active;
    if (GameObject* page = panel_packs.Get()) page->SetActive(!elite);
    if (GameObject* page = panel_eliteUpgrades.Get()) page->SetActive(elite);
    if (elite) {
        if (UiRect* scroll = scroll_content_1.Get()) scroll->SetAnchoredPosition({0.0f, 0.0f});
        CheckButtons();
        UpdateBoostersTexts();
    } else {
        DrawPacks();
    }
}

void UI_Panel_Store::DrawPacks() {
    CalculateMoneyPackValues();
    for (int k = 0; k < kPacks; ++k) {
        const std::size_t at = static_cast<std::size_t>(k);
        if (UiLabel* hours = texts_moneypack_hours[at].Get()) hours->text = PackDurationText(k);
        if (UiLabel* value = texts_moneypack_values[at].Get())
            value->text =
                IntegerSystem::Double_ShortFormat(values_moneyPacks[at], "", false, false);
        if (UiLabel* price = texts_price_moneyPacks[at].Get())
            price->text = Numbered("<sprite=1> ", prices_moneyPacks[at]);
    }
    CheckButtons();
}

void UI_Panel_Store::CheckButtons() {
    for (int u = 0; u < kUpgrades; ++u) {
        if (UiButton* buy = buttons_buyBooster[static_cast<std::size_t>(u)].Get())
            buy->interactable = CanBuy(u);
    }
    const DataBase* db = DataBase::Instance();
    for (int k = 0; k < kPacks; ++k) {
        const std::size_t at = static_cast<std::size_t>(k);
        if (UiButton* buy = buttons_moneyPack[at].Get())
            buy->interactable = db != nullptr && db->gems >= prices_moneyPacks[at];
    }
}

void UI_Panel_Store::UpdateBoostersTexts() {
    for (int u = 0; u < kUpgrades; ++u) {
        const std::size_t at = static_cast<std::size_t>(u);
        if (UiLabel* price = texts_price_booster[at].Get()) price->text = PriceText(u);
        if (UiLabel* percent = texts_percent_booster[at].Get()) percent->text = EffectText(u);
    }
}

void UI_Panel_Store::ClosePanel() {
    // Set before the check below, so the pulse stops at once while the still mark keeps following
    // the balance.
    disableExclamationMark = true;
    CheckIfEnoughCoins();
    // Closing again during a hold does not start a second one or extend the first.
    if (!exclamationMarkTimerStarted) StartRoutine(MarkHold());
    activeCard = 0;
}

Routine UI_Panel_Store::MarkHold() {
    exclamationMarkTimerStarted = true;
    co_await Wait(kMarkHold);
    disableExclamationMark = false;
    exclamationMarkTimerStarted = false;
}

void UI_Panel_Store::OnEnable() { Save_Load::SubscribeSaveHandlers(this); }

void UI_Panel_Store::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void UI_Panel_Store::Start() {
    d_con = D_Con::Instance();
    dataBase = DataBase::Instance();
    KeepWorkerChanceOfLevels();
    CheckIfEnoughCoins();
}

// "ST0" ... "ST9", upgrade 00 first.
void UI_Panel_Store::Save() {
    for (int u = 0; u < kUpgrades; ++u) Save_Load::SaveInt(Numbered("ST", u), Level(u));
}

void UI_Panel_Store::Load() {
    for (int u = 0; u < kUpgrades; ++u) LevelField(u) = Save_Load::LoadInt(Numbered("ST", u), 0);
}

void UI_Panel_Store::Save_New() {
    D_Con* holder = D_Con::Instance();
    if (holder == nullptr) return;
    // The table's member pointers pair each level with its record field, so Save_New and Load_New
    // cannot disagree about which is which.
    for (int u = 0; u < kUpgrades; ++u) holder->data.*Row(u).record = Level(u);
}

void UI_Panel_Store::Load_New() {
    D_Con* holder = D_Con::Instance();
    if (holder == nullptr) return;
    for (int u = 0; u < kUpgrades; ++u) LevelField(u) = holder->data.*Row(u).record;
}

}  // namespace tw
