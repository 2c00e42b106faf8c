/*
 * Refreshes the producer cards when the panel opens and decides on closing whether to ask for a
 * rating.
 */
#include "ui/UI_Panel_Office.h"

#include "factory/F_Office.h"
#include "factory/FloorBoosts.h"
#include "platform/ui/UiScrollArea.h"
#include "state/DataBase.h"
#include "ui/UI_Card_Producer.h"
#include "ui/UI_Hud.h"
#include "ui/UI_Windows.h"

namespace tw {

std::string UI_Panel_Office::KeyAt(const std::vector<std::string>& keys, int idx) {
    // Covers negative indices too, before the cast to an unsigned size could turn them into huge
    // ones.
    if (idx < 0 || idx >= static_cast<int>(keys.size())) return "";
    return keys[static_cast<std::size_t>(idx)];
}

void UI_Panel_Office::Start() {
    f_Office = F_Office::Instance();
    ui_hud = UI_Hud::Instance();
}

void UI_Panel_Office::SetPanel() {
    if (UiScrollArea* list = scroll.Get()) list->SetNormalizedPosition(Vec2(0.0f, 1.0f));
    for (const Ref<UI_Card_Producer>& card : cards) {
        if (UI_Card_Producer* c = card.Get()) c->SetCard();
    }
}

bool UI_Panel_Office::RatingDue(int rated, int rateCanceled, int prestigeLvl) const {
    if (rated != 0 || !producerBuyed) return false;
    // With rateCanceled at 0 to 2 the prompt is due at any prestige level, at 3 only at
    // kRatePrestigeLvl, and from 4 on no more.
    return rateCanceled <= 2 || (rateCanceled <= 3 && prestigeLvl == kRatePrestigeLvl);
}

void UI_Panel_Office::ClosePanel() {
    const DataBase* db = DataBase::Instance();
    UI_Windows* windows = UI_Windows::Instance();
    if (db != nullptr && windows != nullptr &&
        RatingDue(db->rated, db->rateCanceled, PrestigeLvl())) {
        windows->Panel_Rate_Open();
        // Cleared only when the prompt opens, so a build that led to no prompt still counts at a
        // later close.
        producerBuyed = false;
    }
    event_closePanel.Invoke();
}

}  // namespace tw
