#pragma once
// The entrance and departure panels' one behaviour: up to five booths of a
// kind, a card for each bought booth (its speed upgrade) and the buy card of
// the next booth. The cards are laid out down a scrolled list; the buy
// button follows the money every 0.5 s from the first opening on. The panel
// saves how many booths were bought.
#include <vector>

#include "platform/anim/AudioSource.h"
#include "platform/core/Delegate.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRect.h"
#include "ui/BoothPanelKind.h"
#include "ui/UI_Card_Booth.h"
#include "ui/UI_Panel.h"

namespace tw {

class D_Con;
class DataBase;
class F_Office;
class UI_Hud;

template <class T>
class UI_Panel_Booths : public UI_Panel<T> {
public:
    static constexpr int kMaxBooths = 5;
    static constexpr float kRefresh = 0.5f;
    static constexpr float kBottomMargin = 60.0f;

    inline static Delegate event_closePanel;

    Ref<D_Con> d_con;
    Ref<DataBase> dataBase;
    Ref<F_Office> f_Office;
    Ref<UiLabel> text_booths_value, text_workersPerMin_value, text_boothPrice;
    Ref<UiButton> button_buyBooth;
    std::vector<Ref<UI_Card_Booth>> cardTemplates;  // one made for each booth that can be bought
    Ref<UiRect> buyBooth_card;
    std::vector<Ref<UI_Card_Booth>> cards;  // of the bought booths, in booth order
    Ref<UiRect> contentParent, scrollParent;
    float yOffset = 149.5f;
    float cardStartOffset = 0.0f;
    float emptyCardSizeY = 0.0f;
    int a = 0;
    int boothsBuyed = 1;
    bool refreshing = false;
    double buyPrice = 0.0;
    Ref<AudioSource> audioSource_button;

    void SetPanel();
    void ClosePanel();
    void ButtonBuyBooth();
    void UpdateAllworkersPerMinText();
    float CalculateWorkersPerMinute() const;
    void InstantiateCardsOnStart(int _no);
    void ReloadCards();

    void Save();
    void Save_New();
    void Load();
    void Load_New();
    void ResetSaveOnPrestige();
    void ResetSaveOnPrestige_New();

    void OnEnable() override;
    void Start() override;

protected:
    explicit UI_Panel_Booths(const BoothPanelKind& kind) : kind_(kind) {}

private:
    Routine RefreshBuyButton();
    void ShowBuyButton();
    void AfterLoad(bool record);
    void FetchReferences();
    void AddCard();

    const BoothPanelKind& kind_;
};

}  // namespace tw
