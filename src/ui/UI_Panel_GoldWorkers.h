#pragma once
// The golden-workers panel: sells golden workers for gems (up to nine) and
// lists a card per owned worker, where it is levelled and given its producer.
// The cards are the layout's nine hidden copies; creating one shows the next.
// ReloadCards stacks the shown cards from the top with the buy card below them.
#include <vector>

#include "platform/scene/Ref.h"
#include "ui/UI_Panel.h"

namespace tw {

class DataBase;
class UI_Card_GoldWorker;
class UiButton;
class UiLabel;
class UiRect;
class UiScrollArea;

class UI_Panel_GoldWorkers : public UI_Panel<UI_Panel_GoldWorkers> {
public:
    static constexpr int kMaxWorkers = 9;
    static constexpr double kPriceStep = 50.0;  // gems: 50 for the first, 450 for the ninth

    Ref<DataBase> dataBase;
    std::vector<Ref<UI_Card_GoldWorker>> card_slots;  // the hidden copies cards are made from
    Ref<UiRect> buyWorker_card;
    std::vector<Ref<UI_Card_GoldWorker>> cards;
    Ref<UiRect> contentParent;
    Ref<UiScrollArea> scrollParent;
    float yOffset = 149.5f;
    float cardStartOffset = 0.0f;
    float emptyCardSizeY = 0.0f;
    float emptyContentHeight = 1885.2f;  // with no card
    int a = 0;
    double buyPrice = 0.0;
    Ref<GameObject> panel_buyWorker;
    Ref<UiButton> button_buyWorker;
    Ref<UiLabel> text_workerPrice;

    void SetPanel();
    void Checkbutton();
    void ButtonBuyWorker();
    // Cards for workers restored from a save; no more than the slots.
    void InstantiateCardsOnStart(int count);
    void ReloadButtons();
    void ReloadCards();
    static double PriceOf(int owned) { return kPriceStep * owned + kPriceStep; }

private:
    void FetchReferences();
    void CreateCard();
};

}  // namespace tw
