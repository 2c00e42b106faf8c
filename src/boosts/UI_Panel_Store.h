#pragma once
// The store: gems buy ten permanent elite upgrades, each with its own level,
// and five money packs worth hours of the factory's current income. Some
// purchases broadcast so the affected objects recompute at once. Elite levels
// survive a prestige. The store also decides the exclamation marks of its HUD
// button: shown while a worker upgrade is affordable, the pulsing one held off
// for 120 s after the store closes.
//
// Every purchase checks the gems and the maximum itself and changes nothing
// when either fails.
#include <array>
#include <string>

#include "platform/core/Delegate.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class D_Con;
class DataBase;
class UiButton;
class UiImage;
class UiLabel;
class UiRect;

class UI_Panel_Store : public Component {
public:
    static constexpr int kUpgrades = 10;
    static constexpr int kPacks = 5;
    static constexpr float kMarkHold = 120.0f;

    // Upgrade numbers, in the order of the analytics names "Elite Upgrade 00" ... "09".
    enum Upgrade {
        kWorker_0,
        kWorker_1,
        kPV_0,
        kPV_1,
        kConveyor,
        kProduction,
        kEntry_0,
        kEntry_1,
        kExit_0,
        kExit_1
    };

    static UI_Panel_Store* Instance() { return instance_; }

    static StaticDelegate changeWorkersSpeed;
    static StaticDelegate reloadPVs;
    static StaticDelegate reloadConveyorSpeed;
    static StaticDelegate reloadEntrySpeed;
    static StaticDelegate reloadExitSpeed;

    Ref<D_Con> d_con;
    Ref<DataBase> dataBase;

    int lvl_boosterWorker_0 = 0;
    int lvl_boosterWorker_1 = 0;
    int lvl_boosterPV_0 = 0;
    int lvl_boosterPV_1 = 0;
    int lvl_booster_Conveyor = 0;
    int lvl_booster_Production = 0;
    int lvl_booster_Entry_0 = 0;
    int lvl_booster_Entry_1 = 0;
    int lvl_booster_Exit_0 = 0;
    int lvl_booster_Exit_1 = 0;

    bool disableExclamationMark = false;
    bool exclamationMarkTimerStarted = false;
    bool exclamationShown = false;  // the still mark
    bool exclamationPulse = false;  // the pulsing mark
    int activeCard = 0;             // 0 packs, 1 elite upgrades

    std::array<double, kPacks> values_moneyPacks{};
    std::array<int, kPacks> prices_moneyPacks{20, 80, 300, 800, 1700};  // a setting

    // The panel's contents (absent without an interface).
    Ref<GameObject> panel_packs;
    Ref<GameObject> panel_eliteUpgrades;
    Ref<UiButton> button_card_packs;
    Ref<UiButton> button_card_eliteUpgrades;
    Ref<UiImage> img_card_packs;
    Ref<UiImage> img_card_eliteUpgrades;
    Ref<UiRect> scroll_content_1;
    Vec4 color_card_active{0.23f, 0.48f, 0.84f, 1.0f};
    Vec4 color_card_inactive{0.17f, 0.25f, 0.41f, 1.0f};
    std::array<Ref<UiButton>, kUpgrades> buttons_buyBooster;  // button_buyBoosterWorker_0 ...
    std::array<Ref<UiLabel>, kUpgrades> texts_price_booster;
    std::array<Ref<UiLabel>, kUpgrades> texts_percent_booster;
    std::array<Ref<UiLabel>, kPacks> texts_moneypack_values;
    std::array<Ref<UiLabel>, kPacks> texts_moneypack_hours;
    std::array<Ref<UiLabel>, kPacks> texts_price_moneyPacks;
    std::array<Ref<UiButton>, kPacks> buttons_moneyPack;

    int Level(int upgrade) const;
    static int MaxLevel(int upgrade);
    int Price(int upgrade) const;  // gems for the next level
    // The effect label's text: "15%", "130s", or "12" for the solar cells.
    std::string EffectText(int upgrade) const;
    std::string PriceText(int upgrade) const;  // "<sprite=1> 80", or "MAX"
    bool CanBuy(int upgrade) const;
    bool Buy(int upgrade);

    // Money per second of the built producers: their car values over their
    // average seconds per car.
    double IncomePerSecond() const;
    static int PackSeconds(int pack);
    void CalculateMoneyPackValues();
    // Queues the pack in the reward panel and takes the gems.
    bool BuyMoneyPack(int _packNr);

    void CheckIfEnoughCoins();
    void SetPanel();
    void ClosePanel();
    void Button_Card_Packs();
    void Button_Card_EliteUpgrades();
    void CheckButtons();
    void UpdateBoostersTexts();
    // "1 hour", "5 hours", "24 hours", "3 days", "7 days".
    static std::string PackDurationText(int pack);

    void Save();
    void Save_New();
    void Load();
    void Load_New();

    void Awake() override { instance_ = this; }
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    int& LevelField(int upgrade);
    void ApplyEffect(int upgrade);
    void KeepWorkerChanceOfLevels();
    void ShowTab(int card);
    void DrawPacks();
    Routine MarkHold();

    inline static UI_Panel_Store* instance_ = nullptr;
};

}  // namespace tw
