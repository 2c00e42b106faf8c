#pragma once
// The producer panel's three booster cards (income, discount, express) of
// the producer it shows.
#include "boosts/UI_BoosterCards.h"

namespace tw {

class DataBase;

class UI_Panel_Producer_Boosters : public UI_BoosterCards {
public:
    static UI_Panel_Producer_Boosters* Instance() { return instance_; }

    Ref<DataBase> dataBase;
    int idx = 0;

    UI_Panel_Producer_Boosters() : UI_BoosterCards("producer", 3) {}
    // Refreshes the HUD's gems, then draws the three cards of producer `_idx`.
    void SetPanel(int _idx);

    void Awake() override { instance_ = this; }
    void OnDestroy() override;

protected:
    int ShownIdx() const override { return idx; }

private:
    inline static UI_Panel_Producer_Boosters* instance_ = nullptr;
};

}  // namespace tw
