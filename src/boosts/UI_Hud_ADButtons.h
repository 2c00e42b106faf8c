#pragma once
// The HUD's four offer buttons (extra workers, express producers, express
// entrances, express departures). A button slides in when its moment comes
// (producers short of workers, a long queue), shows for 29 s unless used or
// declined, and then rests for a 60 s cool-down before it may show again.
// Shown buttons fill the slots in the order they were shown and close up when
// one leaves. Nothing here is saved.
#include <array>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class DataBase;
class UiRect;

class UI_Hud_ADButtons : public Component {
public:
    enum Button { kWorkers, kProducers, kEntrances, kDepartures };
    static constexpr int kButtons = 4;
    static constexpr int kCooldown = 60;
    static constexpr int kDisplay = 30;
    static constexpr float kSlide = 1.0f;
    static constexpr float kLeavingAlpha = 0.5f;
    static constexpr float kNewPlayerWait = 300.0f;

    static UI_Hud_ADButtons* Instance() { return instance_; }

    Ref<DataBase> dataBase;
    // Configured, may be absent; a view group on a button's object shows it leaving.
    std::array<Ref<UiRect>, kButtons> buttons;
    std::vector<int> buttons_active;  // shown buttons, in the order shown
    std::vector<Vec2> positions;      // slot i of the i-th shown button
    Vec2 position_reset{0.0f};        // its x is where hidden buttons rest
    // timer_extraWorkers ... timer_expressDepartures: cool-down seconds.
    std::array<int, kButtons> timers{kCooldown, kCooldown, kCooldown, kCooldown};
    // timer_extraWorkers_active ...: display seconds of a shown button.
    std::array<int, kButtons> timers_active{kDisplay, kDisplay, kDisplay, kDisplay};
    std::array<bool, kButtons> running{};
    int notEnoughWorkersInProducers = 0;
    Ref<GameObject>
        button_investor;  // shown while the investor waits (the ad controller's countdown)

    void ActivateWorkersbutton() { Activate(kWorkers); }
    void ActivateProducersbutton() { Activate(kProducers); }
    void ActivateEntrancesbutton() { Activate(kEntrances); }
    void ActivateDeparturesbutton() { Activate(kDepartures); }
    void Activate(int button);
    void Deactivate(int button);
    bool Shown(int button) const;
    int SlotOf(int button) const;  // -1 while hidden

    void Awake() override { instance_ = this; }
    void Start() override;
    void OnDestroy() override;

private:
    void Layout();
    int CountShortOfWorkers() const;
    Routine Display(int button);
    Routine Cooldown(float firstWait);

    std::array<RoutineHandle, kButtons> display_;

    inline static UI_Hud_ADButtons* instance_ = nullptr;
};

}  // namespace tw
