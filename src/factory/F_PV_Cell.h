#pragma once
// A solar cell on the roof. The cells in use are those whose rank `id` the
// solar-cell elite level has reached; the others stay hidden. A cell in use
// gets dirty on its timer (dirtStartTime the first time, dirtNominalTime
// after each cleaning) and waits; a tap on a dirty cell cleans it and pays
// half the car value of the built producers, raised by the solar-cell income
// level (50 % a level).
#include <string>

#include "platform/core/Delegate.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class Animator;
class AudioSource;
class DataBase;
class ParticleEffect;
class UI_Panel_Store;
class UiLabel;

class F_PV_Cell : public Component {
public:
    static constexpr float kStartWait = 0.5f;
    static constexpr float kLabelTime = 1.0f;  // the paid amount shows this long
    static constexpr int kTutorialStep = 23;

    // Raised by a cleaning during the start tutorial's step 23.
    static StaticDelegate cleanCell;

    Ref<DataBase> dataBase;
    Ref<UI_Panel_Store> ui_panel_store;
    bool uiTouched = false;
    double currentValue = 0.0;
    Ref<Animator> anim_text;
    Ref<ParticleEffect> particle_sys;
    Ref<UiLabel> text_value;
    int dirtStartTime = 60;
    int dirtNominalTime = 120;
    int dirtActualTime = 0;
    bool dirty = false;
    std::string mesh_normal = "solar_cell";
    std::string mesh_dirty = "solar_cell_dirty";
    // The cell's mesh object: its look is the clean or dirty mesh, and it is
    // shown while the cell is in use.
    Ref<GameObject> meshRenderer;
    Ref<AudioSource> audioSource;
    std::string aclip_collect = "coinAdd";
    int id = 0;
    bool active = false;
    bool dirtTimerRunning = false;

    void CheckIfPVActive();
    // The money a cleaning pays now.
    double CleaningValue() const;

    void OnEnable() override;
    void Start() override;
    void OnTap() override;

private:
    void FetchReferences();
    void StartDirtTimer();
    void Clean();
    void ShowMesh(const std::string& look);
    Routine StartUp();
    Routine DirtTimer();
};

}  // namespace tw
