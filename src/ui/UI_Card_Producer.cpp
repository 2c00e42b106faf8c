/*
 * Sells one producer of the office line. SetCard loads the built flag and the price into the card,
 * draws the texts and starts a routine that repeats CheckBuyButton, because the money changes
 * while the panel is open. Build records the producer in the office, charges the stored price and
 * informs the map, panel, achievements and analytics. The office's flag list is the source for
 * `builded`, which SetCard reads anew.
 */
#include "ui/UI_Card_Producer.h"

#include <cstdio>

#include "factory/F_Office.h"
#include "factory/FloorBoosts.h"
#include "factory/MapController.h"
#include "platform/anim/AudioSource.h"
#include "platform/services/Analytics.h"
#include "platform/services/Localization.h"
#include "platform/services/Services.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "services/SystemAchivements.h"
#include "state/DataBase.h"
#include "state/IntegerSystem.h"
#include "state/Save_Load.h"
#include "ui/UI_Panel_Office.h"

namespace tw {

namespace {

template <class C>
void ShowOwner(const Ref<C>& component, bool shown) {
    if (C* c = component.Get()) c->gameObject().SetActive(shown);
}

// Without a localisation service the key itself is shown.
void SetTranslation(const Ref<UiLabel>& label, const std::string& key) {
    UiLabel* l = label.Get();
    if (l == nullptr) return;
    const Localization* localization = Services::Get().localization;
    l->text = localization != nullptr ? localization->Get(key) : key;
}

}  // namespace

// Level 1 and producer 4 give "Producer_Build:01:04". The buffer holds even two ints of full
// width: 15 + 11 + 1 + 11 characters and the terminator make 39.
std::string UI_Card_Producer::BuildEventName(int prestigeLvl, int idx) {
    char name[40];
    std::snprintf(name, sizeof name, "Producer_Build:%02d:%02d", prestigeLvl, idx);
    return name;
}

void UI_Card_Producer::FetchReferences() {
    if (!dataBase) dataBase = DataBase::Instance();
    if (!f_Office) f_Office = F_Office::Instance();
    if (!panel_Office) panel_Office = UI_Panel_Office::Instance();
    if (!mapController) mapController = MapController::Instance();
}

void UI_Card_Producer::Start() {
    FetchReferences();
    if (MapController* map = mapController.Get()) {
        if (GameObject* sign = map->carProdSeller_text.Get())
            sign->transform().SetRotation(EulerDegrees(Vec3(35.0f, 45.0f, 0.0f)));
    }
}

// The close event is static and outlives the card, and the handler captures `this`, so OnDisable
// has to unsubscribe.
void UI_Card_Producer::OnEnable() {
    UI_Panel_Office::event_closePanel.Subscribe(this, [this] { StopRefresh(); });
}

void UI_Card_Producer::OnDisable() { UI_Panel_Office::event_closePanel.Unsubscribe(this); }

void UI_Card_Producer::SetCard() {
    FetchReferences();
    const F_Office* office = f_Office.Get();
    const DataBase* db = dataBase.Get();
    if (office == nullptr || db == nullptr || idx < 0 || idx >= DataBase::kProducers) return;
    const std::size_t at = static_cast<std::size_t>(idx);
    // A producer missing from the list counts as not built, and a missing price reads as 0.
    builded = at < office->buildedProducers.size() ? office->buildedProducers[at] : 0;
    price = at < db->producer_price.size() ? db->producer_price[at] : 0.0;
    if (UiLabel* label = text_price.Get())
        label->text = IntegerSystem::Double_ShortFormat(price, "money", true, true);
    if (const UI_Panel_Office* panel = panel_Office.Get()) {
        SetTranslation(text_header, panel->TitleKey(idx));
        SetTranslation(text_description, panel->DescriptionKey(idx));
    }
    CheckBuyButton();
    // SetCard also runs at the end of a build, when the routine is usually active already; the
    // flag prevents a second one.
    if (!refreshRunning) {
        refreshRunning = true;
        refresh_ = StartRoutine(RefreshBuyButton());
    }
}

Routine UI_Card_Producer::RefreshBuyButton() {
    while (true) {
        // Waits first, since SetCard has just checked the button.
        co_await Wait(kRefresh);
        CheckBuyButton();
    }
}

void UI_Card_Producer::StopRefresh() {
    StopRoutine(refresh_);
    refreshRunning = false;
}

// Only the producer after the last built one can be bought.
void UI_Card_Producer::CheckBuyButton() {
    const F_Office* office = f_Office.Get();
    const DataBase* db = dataBase.Get();
    UiButton* button = button_buy.Get();
    if (office == nullptr || db == nullptr || button == nullptr) return;
    const bool built = builded == 1;
    if (GameObject* mark = img_checkmark.Get()) mark->SetActive(built);
    ShowOwner(text_buy, !built);
    ShowOwner(text_price, !built);
    // Producer 0 passes with nothing built, as -1 < 0. Producer 3 needs at least three built, as 2
    // < 3.
    button->interactable = !built && db->money >= price && idx - 1 < office->buildedProducersInt;
}

void UI_Card_Producer::Build() {
    FetchReferences();
    F_Office* office = f_Office.Get();
    DataBase* db = dataBase.Get();
    // The index is tested against the list that is written to below; a bad one leaves before
    // anything is charged.
    if (office == nullptr || db == nullptr || idx < 0 ||
        idx >= static_cast<int>(office->buildedProducers.size()))
        return;
    // Set before SetCard runs further down, which reads this flag back; otherwise the card would
    // offer the producer again.
    office->buildedProducers[static_cast<std::size_t>(idx)] = 1;
    office->AddProducer(idx);
    db->RemoveMoney(price);
    PlayButtonSound();
    // Locks the button at once, ahead of the map's reaction and the full redraw.
    builded = 1;
    CheckBuyButton();
    if (MapController* map = mapController.Get()) map->OnProducerBuilt(idx);
    SetCard();
    if (UI_Panel_Office* panel = panel_Office.Get()) panel->producerBuyed = true;
    if (SystemAchivements* achievements = SystemAchivements::Instance())
        achievements->CheckMachineAchievement(idx);
    if (Analytics* analytics = Services::Get().analytics) {
        const Save_Load* save = Save_Load::Instance();
        // Reports the play time along with the event, or 0 if there is no save object.
        analytics->DesignEvent(BuildEventName(PrestigeLvl(), idx),
                               save != nullptr ? save->timePlayed : 0);
    }
}

void UI_Card_Producer::PlayButtonSound() {
    // Uses the literal clip name "button" when the database reference is empty.
    if (AudioSource* source = audioSource_button.Get())
        source->PlayOneShot(dataBase ? dataBase->aclip_button : "button");
}

}  // namespace tw
