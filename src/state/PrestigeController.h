#pragma once
// The prestige level, its income multiplier (a factor of every producer's car
// value) and the prestige itself: the level rises, the money goes, the save
// cycle stores the run and resets what a prestige resets, and after 4 s the
// scene is built afresh from the reset save behind the reset panel.
// Starts before the producers, which compute car value from the multiplier.
#include <string>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class D_Con;
class DataBase;
class F_Office;
class UI_Panel_Prestige_Reset;

class PrestigeController : public Component {
public:
    static constexpr int ExecutionOrder = -900;
    static constexpr float kReloadDelay = 4.0f;

    static PrestigeController* Instance() { return instance_; }

    Ref<D_Con> d_con;
    Ref<DataBase> database;
    Ref<F_Office> f_office;
    Ref<UI_Panel_Prestige_Reset> ui_panel_prestige_reset;
    int prestigeLvl = 0;
    double prestigeMultiplier = 1.0;  // 1 until computed
    bool reseting = false;            // a prestige is in progress; blocks the periodic save
    // Look ids of the car parts the stands fit, by prestige level.
    std::vector<std::string> models_wheels, models_frames, models_engines, models_seats_front,
        models_seats_back, models_windows_front, models_windows_back;
    Ref<GameObject> button_goldenWorkers;  // the HUD's, shown from level 1 on

    // Starts the prestige unless one runs or a reward waits to be claimed.
    void Prestige();
    // Whether Prestige() would start now.
    bool CanPrestige() const;
    void CalculatePrestigeMultiplier();
    // The product of the multipliers of levels 0 .. `level`.
    static double MultiplierOf(const std::vector<float>& factors, int level);
    // "Prestige:" and the level as two digits.
    static std::string EventName(int level);

    // The level survives a prestige: no reset handlers.
    void Save();
    void Save_New();
    void Load();
    void Load_New();

    void Awake() override { instance_ = this; }
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine PrestigeRoutine();
    void StartAfterPrestige();

    inline static PrestigeController* instance_ = nullptr;
};

}  // namespace tw
