/*
 * Fills a row of booster cards from the booster data and passes a pressed card on to the booster
 * panel. A redraw comes from the panel's event or from a subclass calling SetCards, and each card
 * reads its values afresh, so only the references are kept between draws. The subclass fixes the
 * booster type and the card count, and ShownIdx names the producer.
 */
#include "boosts/UI_BoosterCards.h"

#include "boosts/Boosters_Data.h"
#include "boosts/UI_Panel_Booster.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSlider.h"
#include "ui/PanelTexts.h"

namespace tw {

namespace {

// Gives null for an index outside the list, so a card with no label or slider at its sub-type just
// skips that part.
template <class T>
T* At(const std::vector<Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].Get()
                                                       : nullptr;
}

}  // namespace

void UI_BoosterCards::OnEnable() {
    UI_Panel_Booster::SetBoosterPanelEvent.Subscribe(this, [this] { SetCards(); });
}

void UI_BoosterCards::OnDisable() { UI_Panel_Booster::SetBoosterPanelEvent.Unsubscribe(this); }

// Looks up only the references that are still empty, so one already set is kept.
void UI_BoosterCards::FetchReferences() {
    if (!boosters_data) boosters_data = Boosters_Data::Instance();
    if (!panel_booster) panel_booster = UI_Panel_Booster::Instance();
}

void UI_BoosterCards::SetCards() {
    for (int subType = 0; subType < cards_; ++subType) SetCard(subType);
}

void UI_BoosterCards::SetCard(int _subType) {
    FetchReferences();
    const Boosters_Data* boosters = boosters_data.Get();
    if (boosters == nullptr) return;
    const int idx = ShownIdx();
    const int lvl = boosters->Level(type_, _subType, idx);
    const int watched = boosters->AdsWatched(type_, _subType);
    const int toWatch = boosters->AdsToWatch(type_, _subType, idx);
    if (UiImage* card = At(images_card, _subType))
        card->picture = lvl > 0 ? sprite_card_active : sprite_card_inactive;
    if (UiLabel* profit = At(texts_card_profit, _subType)) {
        profit->color = lvl > 0 ? color_text_green : color_text_grey;
        profit->text = PercentText(boosters->CountProfitFromBooster(type_, _subType, idx));
    }
    if (UiLabel* level = At(texts_card_lvl, _subType)) level->text = LevelText(lvl);
    if (UiLabel* videos = At(texts_card_adLvl, _subType))
        videos->text = std::to_string(watched) + "/" + std::to_string(toWatch);
    if (UiSlider* slider = At(sliders_card, _subType)) {
        // The maximum goes first, so the watched count is set against the new range and not the
        // one from the last draw.
        slider->SetMaxValue(static_cast<float>(toWatch));
        slider->SetValueWithoutNotify(static_cast<float>(watched));
    }
}

void UI_BoosterCards::OpenCard(int _subType) {
    FetchReferences();
    UI_Panel_Booster* panel = panel_booster.Get();
    if (panel == nullptr) return;
    // SetPanel reads these three fields to find the booster, so they must be set before it runs.
    panel->type = type_;
    panel->subType = _subType;
    panel->idx = ShownIdx();
    panel->SetPanel();
}

}  // namespace tw
