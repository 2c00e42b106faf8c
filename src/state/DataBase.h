#pragma once
// The one game-state object of the factory scene: both currencies, the tuning
// tables (inherited from EconomyTables, so they read as db.p_base[p]), the
// building registries, the occupancy counters the dispatcher reads, rest-area
// and golden-worker state and a few play counters.
//
// Money and gems change only through the four currency operations (and by
// loading, the prestige reset and the clock check of the save cycle).
#include <array>
#include <string>
#include <vector>

#include "platform/core/Delegate.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "state/EconomyTables.h"

namespace tw {

class D_Con;
struct Dt;
class F_Departure;
class F_Entrance;
class F_Producer;
class F_RestArea_0;
class F_Worker;
class UI_Hud;
class UI_Panel_GoldWorkers;
class UI_Panel_Prestige;
class UI_Panel_Store;

class DataBase : public Component, public EconomyTables {
public:
    static constexpr int kLevelKeys = 20;  // level names and descriptions per producer

    explicit DataBase(EconomyTables tables);

    static DataBase* Instance();
    // Called once per frame while at least one finger touches the screen.
    static StaticDelegate clickEvent;

    // References, cached when the object starts.
    Ref<D_Con> d_con;
    Ref<UI_Hud> ui_Hud;
    Ref<UI_Panel_Prestige> ui_panel_Prestige;
    Ref<UI_Panel_Store> ui_panel_Store;
    Ref<UI_Panel_GoldWorkers> ui_panel_goldenWorkers;

    std::array<std::vector<std::string>, kProducers> lvlNames_prod;  // lvlNames_prod_0 .. _8
    std::array<std::vector<std::string>, kProducers> lvlDesc_prod;   // lvlDesc_prod_0 .. _8
    std::array<std::vector<std::string>, kProducers> lvlIcons_prod;  // look ids, configured

    double money = 0.0;
    double gems = 0.0;

    std::vector<int> workersInProdL;           // [global line] dispatch load, > 99 closed
    std::vector<int> workersInProdL_real;      // [global line] queued
    std::vector<int> workersInProdL_pre;       // [global line] on the way
    std::vector<int> workersInEntranceLines;   // [b]
    std::vector<int> workersInDepartureLines;  // [b]

    std::vector<Ref<F_Producer>> producers;     // [p], position equals idx
    std::vector<Ref<F_Entrance>> entrances;     // [b]
    std::vector<Ref<F_Departure>> departures;   // [b]
    std::vector<Ref<F_RestArea_0>> rest_areas;  // [r]

    float multiple_workers_in_car = 0.02f;  // chance of a second worker per car
    float speed_workers = 1.4f;

    int sessionNr = 0;  // loads of saved state
    int rateCanceled = 0;
    int rated = 0;

    std::vector<int> restArea_lvl = std::vector<int>(kRestAreas, 1);
    std::vector<int> restArea_queueLvl = std::vector<int>(kRestAreas, 1);
    std::vector<int> restArea_machines = std::vector<int>(kRestAreas, 0);

    std::vector<Ref<F_Worker>> workers_golden;
    int goldWorkers_buyed = 0;
    std::vector<int> goldWorkers_specialization = std::vector<int>(kProducers, 0);
    std::vector<int> goldWorkers_lvl = std::vector<int>(kProducers, 0);
    int spawnedGoldenWorkers = 0;

    std::string aclip_button = "button";
    std::string aclip_coinPop = "coinPop";
    std::string aclip_coinAdd = "coinAdd";
    std::string aclip_lvlUp = "lvlUp";

    void AddMoney(double _value);
    // No balance check: every caller checks affordability first.
    void RemoveMoney(double _value);
    void AddGems(double _value);
    void RemoveGems(double _value);

    // Save-cycle handlers, subscribed while the object is active.
    void Save();
    void Save_New();
    void Load();
    void Load_New();
    void ResetSaveOnPrestige();
    void ResetSaveOnPrestige_New();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildLevelKeys();
    void LoadGoldenWorkers(const Dt& record);
    void RefreshMoney();
    void RefreshGems();

    static DataBase* instance_;
};

}  // namespace tw
