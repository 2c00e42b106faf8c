/*
 * Buys booths, lays out their cards and saves their number for two panels, reaching what differs
 * between them through kind_. boothsBuyed drives the rest: loading restores it and AfterLoad
 * limits it and adds the cards it calls for, a purchase raises it, and SetPanel derives the price,
 * texts and buy card from it. The references are fetched on demand, so loading, saving or buying
 * does not depend on Start having run.
 */
#include "ui/UI_Panel_Booths.h"

#include <algorithm>
#include <cstdio>

#include "factory/F_Booth.h"
#include "factory/F_Office.h"
#include "services/SystemAchivements.h"
#include "state/D_Con.h"
#include "state/DataBase.h"
#include "state/Save_Load.h"
#include "ui/PanelEffects.h"
#include "ui/PanelTexts.h"
#include "ui/UI_Panel_Departure.h"
#include "ui/UI_Panel_Entrance.h"

namespace tw {

template <class T>
void UI_Panel_Booths<T>::FetchReferences() {
    if (!d_con) d_con = D_Con::Instance();
    if (!dataBase) dataBase = DataBase::Instance();
    if (!f_Office) f_Office = F_Office::Instance();
}

template <class T>
void UI_Panel_Booths<T>::OnEnable() {
    Save_Load::SubscribeSaveHandlers(this);
}

template <class T>
void UI_Panel_Booths<T>::Start() {
    FetchReferences();
    ReloadCards();
}

template <class T>
void UI_Panel_Booths<T>::SetPanel() {
    FetchReferences();
    ReloadCards();
    const DataBase* db = dataBase.Get();
    if (db == nullptr) return;
    // Indexed by the number already bought: with one booth, entry 1 is the price of the second. At
    // five booths entry 5 is still read, so the table must have it although nothing more is for
    // sale.
    buyPrice = db->entrance_departure_price.at(static_cast<std::size_t>(boothsBuyed));
    SetText(text_boothPrice, MoneyText(buyPrice));
    UpdateAllworkersPerMinText();
    SetText(text_booths_value, std::to_string(boothsBuyed) + "/5");
    ShowBuyButton();
    // The refresh loop has no end, so the flag keeps a reopened panel from starting a second one.
    if (!refreshing) {
        refreshing = true;
        this->StartRoutine(RefreshBuyButton());
    }
    if (UiRect* buy = buyBooth_card.Get()) buy->gameObject().SetActive(boothsBuyed < kMaxBooths);
}

template <class T>
void UI_Panel_Booths<T>::ClosePanel() {
    // The event is static in a class template, so each of the two panels has its own and closing
    // one does not notify the other's listeners.
    event_closePanel.Invoke();
}

template <class T>
Routine UI_Panel_Booths<T>::RefreshBuyButton() {
    while (true) {
        co_await Wait(kRefresh);
        ShowBuyButton();
    }
}

template <class T>
void UI_Panel_Booths<T>::ShowBuyButton() {
    // Compares with the price SetPanel stored last, so buyPrice must be up to date before this
    // runs.
    const DataBase* db = dataBase.Get();
    if (UiButton* button = button_buyBooth.Get(); button != nullptr && db != nullptr)
        button->interactable = db->money >= buyPrice;
}

template <class T>
float UI_Panel_Booths<T>::CalculateWorkersPerMinute() const {
    // This method is const and cannot fill the reference through FetchReferences, so it looks the
    // database up for this call only.
    const DataBase* db = dataBase ? dataBase.Get() : DataBase::Instance();
    float total = 0.0f;
    for (int b = 0; db != nullptr && b < boothsBuyed; ++b) {
        if (const F_Booth* booth = kind_.booth(*db, b)) total += booth->workers_min;
    }
    return total;
}

template <class T>
void UI_Panel_Booths<T>::UpdateAllworkersPerMinText() {
    const float total = CalculateWorkersPerMinute();
    // A negative totalDecimals selects the general format of up to seven significant digits: 12.5
    // becomes "12.5/min", without trailing zeros.
    if (kind_.totalDecimals >= 0) {
        SetText(text_workersPerMin_value, PerMinuteText(total, kind_.totalDecimals));
    } else {
        char text[48];
        std::snprintf(text, sizeof text, "%.7g/min", static_cast<double>(total));
        SetText(text_workersPerMin_value, text);
    }
}

// Cards run down from the top, the buy card under the last; the list is at
// least as tall as its frame and starts at the top again.
template <class T>
void UI_Panel_Booths<T>::ReloadCards() {
    UiRect* content = contentParent.Get();
    if (content == nullptr) return;
    const float frame = scrollParent ? scrollParent->sizeDelta().y : 0.0f;
    for (a = 0; a < static_cast<int>(cards.size()); ++a) {
        UI_Card_Booth* card = cards[static_cast<std::size_t>(a)].Get();
        if (card == nullptr) continue;
        card->gameObject().SetActive(true);
        card->SetCard(a);
        const Vec2 at(0.0f, -cardStartOffset - yOffset * static_cast<float>(a));
        if (UiRect* rect = card->gameObject().template GetComponent<UiRect>())
            rect->SetAnchoredPosition(at);
        // With the default offset the second card (a = 1) needs 2 x 149.5 + 60 = 359, plus the buy
        // card's height while booths are left. Each pass overwrites the size and the buy card's
        // place, so the last card's values remain.
        float height = yOffset * static_cast<float>(a + 1) + kBottomMargin;
        if (boothsBuyed < kMaxBooths) height += emptyCardSizeY;
        content->SetSizeDelta(Vec2(content->sizeDelta().x, std::max(height, frame)));
        content->SetAnchoredPosition(Vec2(0.0f, 0.0f));
        if (UiRect* buy = buyBooth_card.Get())
            buy->SetAnchoredPosition(at - Vec2(0.0f, emptyCardSizeY));
    }
    a = 0;
}

template <class T>
void UI_Panel_Booths<T>::AddCard() {
    // The number of cards is also the index of the next template, which keeps cards in booth
    // order; past the last template nothing is added.
    const std::size_t next = cards.size();
    if (next < cardTemplates.size()) cards.push_back(cardTemplates[next]);
}

template <class T>
void UI_Panel_Booths<T>::ButtonBuyBooth() {
    FetchReferences();
    DataBase* db = dataBase.Get();
    if (db == nullptr || boothsBuyed >= kMaxBooths) return;
    AddCard();
    ReloadCards();
    // boothsBuyed is still the old count here, which is the new booth's index counted from zero:
    // with two bought, booth 2 is the third. Raising the count earlier would switch on the wrong
    // booth.
    if (F_Booth* booth = kind_.booth(*db, boothsBuyed)) booth->active = true;
    if (F_Office* office = f_Office.Get()) (office->*kind_.addBooth)(boothsBuyed);
    // Has to come before SetPanel, which replaces buyPrice with the price of the next booth.
    db->RemoveMoney(buyPrice);
    boothsBuyed += 1;
    SetPanel();
    PlayPurchase(audioSource_button);
    SystemAchivements* achievements = SystemAchivements::Instance();
    // Reached once the fifth booth is bought; a further press returns at the top, so it does not
    // report again.
    if (boothsBuyed >= kMaxBooths && achievements != nullptr)
        (achievements->*kind_.allBoothsAchievement)(0);
}

template <class T>
void UI_Panel_Booths<T>::InstantiateCardsOnStart(int _no) {
    // A zero or negative count adds no card and only lays out the existing ones again.
    for (int i = 0; i < _no; ++i) AddCard();
    ReloadCards();
}

template <class T>
void UI_Panel_Booths<T>::Save() {
    Save_Load::SaveInt(kind_.key, boothsBuyed);
}

template <class T>
void UI_Panel_Booths<T>::Save_New() {
    FetchReferences();
    // kind_ holds a pointer to the record's field, so the same code writes the entrance's or the
    // departure's count.
    if (D_Con* record = d_con.Get()) record->data.*kind_.recordBoothsBuyed = boothsBuyed;
}

template <class T>
void UI_Panel_Booths<T>::Load() {
    boothsBuyed = Save_Load::LoadInt(kind_.key, 1);
    AfterLoad(false);
}

template <class T>
void UI_Panel_Booths<T>::Load_New() {
    FetchReferences();
    // Without a record the present count is kept and still passes through the limits in AfterLoad.
    if (const D_Con* record = d_con.Get()) boothsBuyed = record->data.*kind_.recordBoothsBuyed;
    AfterLoad(true);
}

// A damaged save may hold any count; the hall has one to five booths a kind.
template <class T>
void UI_Panel_Booths<T>::AfterLoad(bool record) {
    // Limited before any use as an index or card count: 0 becomes 1 and 9 becomes 5.
    boothsBuyed = std::clamp(boothsBuyed, 1, kMaxBooths);
    // Adds only the missing cards: with three booths loaded and one card present, two more.
    if (boothsBuyed != static_cast<int>(cards.size()))
        InstantiateCardsOnStart(boothsBuyed - static_cast<int>(cards.size()));
    const DataBase* db = dataBase ? dataBase.Get() : DataBase::Instance();
    // Only a load from the record switches the booths on here; a load by key ends with the cards.
    if (!record || db == nullptr) return;
    for (int b = 0; b < boothsBuyed; ++b) {
        if (F_Booth* booth = kind_.booth(*db, b)) {
            booth->active = true;
            booth->CheckMeshActive();
        }
    }
}

template <class T>
void UI_Panel_Booths<T>::ResetSaveOnPrestige() {
    Save_Load::Delete(kind_.key);
}

template <class T>
void UI_Panel_Booths<T>::ResetSaveOnPrestige_New() {
    FetchReferences();
    // Changes the record alone; boothsBuyed in memory keeps its value. One is the lowest count
    // AfterLoad accepts.
    if (D_Con* record = d_con.Get()) record->data.*kind_.recordBoothsBuyed = 1;
}

// The member bodies are in this source file and not in the header, so each panel type needs its
// instantiation here to link.
template class UI_Panel_Booths<UI_Panel_Entrance>;
template class UI_Panel_Booths<UI_Panel_Departure>;

}  // namespace tw
