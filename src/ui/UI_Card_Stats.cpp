/*
 * Copies one producer's current figures into a statistics card and links the card to that
 * producer's own panel. SetCard takes a snapshot and nothing here refreshes it, so it must be
 * called again for new values. The stored `idx` is what the open button later passes on.
 */
#include "ui/UI_Card_Stats.h"

#include <algorithm>

#include "factory/F_Producer.h"
#include "state/DataBase.h"
#include "ui/PanelTexts.h"
#include "ui/UI_Panel_Office.h"
#include "ui/UI_Windows.h"

namespace tw {

void UI_Card_Stats::SetCard(int _idx) {
    idx = _idx;
    if (!dataBase) dataBase = DataBase::Instance();
    DataBase* db = dataBase.Get();
    // Both limits matter: the first protects the producer list, the second the icon table, which
    // is indexed below without a further check.
    if (db == nullptr || _idx < 0 || _idx >= static_cast<int>(db->producers.size()) ||
        _idx >= DataBase::kProducers)
        return;
    const F_Producer* p = db->producers[static_cast<std::size_t>(_idx)].Get();
    if (p == nullptr) return;
    if (const UI_Panel_Office* office = UI_Panel_Office::Instance())
        SetText(text_name, Translated(office->TitleKey(_idx)));
    SetText(text_lvl_name, p->lvlName);
    SetText(text_lvl, LevelText(p->lvl));
    SetText(text_value, MoneyText(p->totalCarValue));
    // Value per car times cars per minute: 200 at 3 a minute is 600.
    SetText(text_income, MoneyText(p->totalCarValue * p->carsPerMin) + "/min");
    SetText(text_productionTime, GeneralText(p->processing) + "s");
    SetText(text_prodSpeed_lvl, LevelText(p->speedLvl) + "/100");
    SetText(text_lines_lvl, std::to_string(p->workingLines) + "/4");
    const auto& icons = db->lvlIcons_prod[static_cast<std::size_t>(_idx)];
    // Levels beyond the last icon keep using that one, and negative ones use the first. The size
    // test below still covers a shorter icon list.
    const auto entry = static_cast<std::size_t>(std::clamp(p->mainLvl, 0, kLastIcon));
    if (UiImage* icon = img_icon.Get(); icon != nullptr && entry < icons.size())
        icon->picture = icons[entry];
}

void UI_Card_Stats::ButtonOpenProducerPanel() {
    UI_Windows* windows = UI_Windows::Instance();
    if (windows == nullptr) return;
    windows->Panel_Stats_Close();
    windows->Panel_Producer_Open(idx);
    windows->producerPanelOpened2nd = 1;
}

}  // namespace tw
