/*
 * Sells golden workers for gems and keeps one card for each. The cards are ready-made slots that
 * CreateCard switches on in order. goldWorkers_buyed in the database sets the price and whether
 * buying is still offered, while the number of cards sets the layout. SetPanel brings both up to
 * date and is run again after a purchase.
 */
#include "ui/UI_Panel_GoldWorkers.h"

#include <algorithm>
#include <string>

#include "factory/F_Transporter.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScrollArea.h"
#include "state/DataBase.h"
#include "ui/UI_Card_GoldWorker.h"

namespace tw {

void UI_Panel_GoldWorkers::FetchReferences() {
    if (!dataBase) dataBase = DataBase::Instance();
}

void UI_Panel_GoldWorkers::SetPanel() {
    FetchReferences();
    const DataBase* db = dataBase.Get();
    if (db == nullptr) return;
    ReloadCards();
    // Must precede Checkbutton, which compares the gems with this price. The cast below drops any
    // fraction from the label.
    buyPrice = PriceOf(db->goldWorkers_buyed);
    if (UiLabel* label = text_workerPrice.Get())
        label->text = "<sprite=1> " + std::to_string(static_cast<long long>(buyPrice));
    Checkbutton();
}

void UI_Panel_GoldWorkers::Checkbutton() {
    const DataBase* db = dataBase.Get();
    if (db == nullptr) return;
    if (UiButton* button = button_buyWorker.Get()) button->interactable = db->gems >= buyPrice;
    if (GameObject* section = panel_buyWorker.Get())
        section->SetActive(db->goldWorkers_buyed < kMaxWorkers);
}

void UI_Panel_GoldWorkers::CreateCard() {
    // The card count is the index of the next free slot, so cards and slots stay in step. With no
    // slot left, or an empty one next, no card is added.
    if (cards.size() >= card_slots.size()) return;
    UI_Card_GoldWorker* card = card_slots[cards.size()].Get();
    if (card == nullptr) return;
    card->gameObject().SetActive(true);
    cards.emplace_back(*card);
}

void UI_Panel_GoldWorkers::ButtonBuyWorker() {
    FetchReferences();
    DataBase* db = dataBase.Get();
    if (db == nullptr || db->goldWorkers_buyed >= kMaxWorkers) return;
    CreateCard();
    ReloadCards();
    // Takes the price shown for this worker; the SetPanel at the end replaces buyPrice, and needs
    // the raised count to find the next one.
    db->RemoveGems(buyPrice);
    db->goldWorkers_buyed += 1;
    if (F_Transporter* transporter = F_Transporter::Instance()) transporter->SpawnWorkers_Gold(1);
    SetPanel();
}

// A count of zero does nothing, not even a layout; otherwise the panel is brought up to date after
// each card.
void UI_Panel_GoldWorkers::InstantiateCardsOnStart(int count) {
    for (int i = 0; i < count; ++i) {
        CreateCard();
        SetPanel();
    }
}

void UI_Panel_GoldWorkers::ReloadButtons() {
    for (const Ref<UI_Card_GoldWorker>& card : cards) {
        if (UI_Card_GoldWorker* c = card.Get()) c->CheckButton();
    }
}

// Cards from the top, one yOffset apart; the buy card below the last.
void UI_Panel_GoldWorkers::ReloadCards() {
    UiRect* content = contentParent.Get();
    UiRect* buy = buyWorker_card.Get();
    // Without both rects the method stops before the loop, so the cards are not given their index
    // either.
    if (content == nullptr || buy == nullptr) return;
    const auto count = static_cast<int>(cards.size());
    float height = emptyContentHeight;
    for (a = 0; a < count; ++a) {
        UI_Card_GoldWorker* card = cards[static_cast<std::size_t>(a)].Get();
        if (card == nullptr) continue;
        card->SetCard(a);
        if (UiRect* rect = card->gameObject().GetComponent<UiRect>())
            rect->SetAnchoredPosition(
                Vec2(0.0f, -cardStartOffset - yOffset * static_cast<float>(a)));
    }
    if (count > 0) {
        const UiScrollArea* scroll = scrollParent.Get();
        const float viewport =
            scroll != nullptr ? scroll->gameObject().GetComponent<UiRect>()->Size().y : 0.0f;
        // With an empty card size of 80, an offset of 100 and three cards this gives 80 + 300 + 60
        // = 440; a viewport of 600 would win. With no cards emptyContentHeight stands.
        height = std::max(emptyCardSizeY + yOffset * static_cast<float>(count) + 60.0f, viewport);
    }
    buy->SetAnchoredPosition(Vec2(0.0f, -cardStartOffset - yOffset * static_cast<float>(count)));
    content->SetSizeDelta(Vec2(content->sizeDelta().x, height));
    // The position is relative to the content's size, so it is set after the new height.
    if (UiScrollArea* scroll = scrollParent.Get()) scroll->SetNormalizedPosition(Vec2(0.0f, 1.0f));
}

}  // namespace tw
