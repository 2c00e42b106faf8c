#pragma once
// The parking panel's two booster cards (discount, express), each with the
// videos watched toward its next free level.
#include "boosts/UI_BoosterCards.h"

namespace tw {

class UI_Panel_Parking_Boosters : public UI_BoosterCards {
public:
    static UI_Panel_Parking_Boosters* Instance() { return instance_; }

    UI_Panel_Parking_Boosters() : UI_BoosterCards("parking", 2) {}
    void SetPanel() { SetCards(); }

    void Awake() override { instance_ = this; }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

protected:
    int ShownIdx() const override { return 0; }

private:
    inline static UI_Panel_Parking_Boosters* instance_ = nullptr;
};

}  // namespace tw
