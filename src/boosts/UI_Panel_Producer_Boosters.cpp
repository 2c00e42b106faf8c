/*
 * Points the booster cards at a chosen producer and has them redrawn.
 */
#include "boosts/UI_Panel_Producer_Boosters.h"

#include "state/DataBase.h"
#include "ui/UI_Hud.h"

namespace tw {

void UI_Panel_Producer_Boosters::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void UI_Panel_Producer_Boosters::SetPanel(int _idx) {
    if (!dataBase) dataBase = DataBase::Instance();
    if (UI_Hud* hud = UI_Hud::Instance()) hud->UpdateGemsText();
    // ShownIdx returns idx, so it is set before the cards are drawn.
    idx = _idx;
    SetCards();
}

}  // namespace tw
