#include "ui/UI_Hud.h"

#include "state/DataBase.h"
#include "state/IntegerSystem.h"

namespace tw {

void UI_Hud::Start() {
    dataBase = DataBase::Instance();
    UpdateMoneyText();
    UpdateGemsText();
}

void UI_Hud::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void UI_Hud::UpdateMoneyText() {
    DataBase* db = dataBase.Get();
    UiLabel* label = text_money.Get();
    if (db == nullptr || label == nullptr) return;
    label->text = IntegerSystem::Double_LargeFormat(db->money, "money", true);
}

void UI_Hud::UpdateGemsText() {
    DataBase* db = dataBase.Get();
    UiLabel* label = text_gems.Get();
    if (db == nullptr || label == nullptr) return;
    label->text = IntegerSystem::Double_ShortFormat(db->gems, "gems", false, false);
}

}  // namespace tw
