#pragma once
// Everything that tells the entrance panel from the departure panel: both
// run one behaviour (UI_Panel_Booths, UI_Card_Booth) reading these.
#include <vector>

#include "state/Dt.h"
#include "state/EconomyTables.h"

namespace tw {

class DataBase;
class F_Booth;
class F_Office;
class SystemAchivements;

struct BoothPanelKind {
    F_Booth* (*booth)(const DataBase& db, int idx);  // null past the list
    std::vector<int> EconomyTables::*priceConst;     // speed price = const × coef ^ level
    std::vector<float> EconomyTables::*priceCoef;
    int totalDecimals;                    // of the total rate; -1: up to 7 digits, no zeros
    void (F_Office::*addBooth)(int idx);  // the office opens a bought booth
    int tutorialStep;                     // the start tutorial's step that counts upgrades
    const char* key;                      // per-key save of the booths bought
    int Dt::*recordBoothsBuyed;
    void (SystemAchivements::*allBoothsAchievement)(int value);  // checked at five booths
};

}  // namespace tw
