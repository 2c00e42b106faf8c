#pragma once
// The heads-up display over the factory: the money and gem balances, the
// income multiplier, the top bar that full-screen panels hide, the strip of
// the running double-income boost, the investor button that slides in and out,
// and the pool of pop-ups that fly collected gems to their counter.
// DataBase refreshes the balances whenever they change; Ads_Controller the
// multiplier, the strip and the investor button.
#include <vector>

#include "platform/core/Math.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiLabel.h"

namespace tw {

class Ads_Controller;
class AudioSource;
class CoinPopupController;
class DataBase;
class UiRect;

class UI_Hud : public Component {
public:
    static constexpr int kPopups = 30;  // pool size, for the life of the HUD
    static constexpr int kPopupsAnEffect = 10;
    static constexpr float kPopupGap = 0.05f;  // seconds between two departures
    static constexpr float kInvestorSlide = 1.0f;

    static UI_Hud* Instance() { return instance_; }

    Ref<DataBase> dataBase;              // taken when the HUD starts
    Ref<Ads_Controller> ads_controller;  // taken when it starts, again on first use
    Ref<UiLabel> text_money;
    Ref<UiLabel> text_gems;
    Ref<UiLabel> text_multipliers;
    Ref<GameObject> topPanel_background;  // full-screen panels hide it while shown
    Ref<GameObject> panel_x2ADTimer;      // shown while the double-income boost runs
    Ref<UiLabel> text_x2ADTimer;          // the boost's time left, kept by Ads_Controller
    Ref<UiRect> button_investor;
    Vec2 pos1_investorButton{0.0f};  // shown
    Vec2 pos2_investorButton{0.0f};  // hidden
    std::vector<Ref<CoinPopupController>> coinPopups;
    Ref<UiRect> effectsParentPanel;
    Ref<UiRect> endPos;  // each pop-up's first target
    Ref<AudioSource> audioSource_coin;
    // The bar of buttons that open the statistics, quests, store... panels, the
    // row of the multiplier and the offer and investor buttons at the side;
    // hidden with the top bar while a full-screen panel is shown, whose title
    // and content they would cover (and catch its taps).
    std::vector<Ref<GameObject>> hudButtons;

    void UpdateMoneyText();
    void UpdateGemsText();
    void UpdateMultipliersText();
    void ShowInvestorButton();
    void HideInvestorButton();
    // Flies up to ten pop-ups from `_spawnpos` (layer units) to the gem counter.
    // The amount was credited by the caller; the flight credits nothing.
    void CoinPopupsEffect(double _coins, Vec2 _spawnpos);
    // Where the pop-ups land: the gem label's icon, in layer units.
    Vec2 GemsTarget() const;

    void Awake() override { instance_ = this; }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Ads_Controller* Ads();
    void FillPool();
    void MoveInvestorButton(Vec2 to, bool shown);
    Routine PopupsEffect(double coins, Vec2 spawnpos);
    void Spawn(CoinPopupController& popup, double coins, Vec2 spawnpos, Vec2 target);

    inline static UI_Hud* instance_ = nullptr;
};

}  // namespace tw
