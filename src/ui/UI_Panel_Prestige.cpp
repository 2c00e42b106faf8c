/*
 * Supplies the texts and pictures for each prestige level and drives the exclamation mark that
 * tells the player the next level is affordable. AddMoneyEvent compares the money with the next
 * price and sets animActive; Update then bobs the mark each frame while that flag is set. The text
 * methods are const lookups by level, which other panels can use without calling SetPanel first.
 */
#include "ui/UI_Panel_Prestige.h"

#include "platform/scene/Scene.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTweens.h"
#include "state/DataBase.h"
#include "state/IntegerSystem.h"
#include "state/PrestigeController.h"
#include "ui/PanelTexts.h"
#include "ui/UI_Card_Prestige_Car.h"

namespace tw {

namespace {

// The lists are filled outside the code here, so a level without an entry gives "" instead of
// reading past the end.
std::string At(const std::vector<std::string>& list, int i) {
    if (i < 0 || i >= static_cast<int>(list.size())) return "";
    return list[static_cast<std::size_t>(i)];
}

}  // namespace

void UI_Panel_Prestige::FetchReferences() {
    if (!dataBase) dataBase = DataBase::Instance();
    if (!prestigeControler) prestigeControler = PrestigeController::Instance();
}

void UI_Panel_Prestige::Start() {
    FetchReferences();
    AddMoneyEvent();
}

void UI_Panel_Prestige::SetPanel() {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (UI_Card_Prestige_Car* card = cards[i].Get()) card->SetCard(static_cast<int>(i));
    }
}

std::string UI_Panel_Prestige::TitleOf(int level) const {
    return Translated(At(strings_titles, level));
}

std::string UI_Panel_Prestige::DescriptionOf(int level) const {
    return Translated(At(strings_descriptions, level));
}

std::string UI_Panel_Prestige::PictureOf(int level) const { return At(sprites_cars, level); }

std::string UI_Panel_Prestige::EarningsOf(int level) const {
    // A const method cannot fill the cached reference, so it falls back to the instance when
    // called before Start.
    const DataBase* db = dataBase ? dataBase.Get() : DataBase::Instance();
    // A factor of 1 stands for no bonus when there is no database.
    const double factor =
        db != nullptr ? PrestigeController::MultiplierOf(db->prestige_multipliers, level) : 1.0;
    return Translated("earnings") + " <sprite=0> x" +
           IntegerSystem::Double_LargeFormat(factor, "", false);
}

void UI_Panel_Prestige::AddMoneyEvent() {
    FetchReferences();
    const PrestigeController* prestige = prestigeControler.Get();
    const DataBase* db = dataBase.Get();
    if (prestige == nullptr || db == nullptr || prestige->prestigeLvl > kLastMarkedLvl) return;
    // At prestigeLvl 2 the price at index 3 is compared with the money.
    const auto next = static_cast<std::size_t>(prestige->prestigeLvl + 1);
    // The size check comes first, so at the end of the price list the mark is hidden and no price
    // is read.
    animActive = next < db->prestige_prices.size() && db->money >= db->prestige_prices[next];
    if (UiRect* mark = exclamationMark_icon.Get()) mark->gameObject().SetActive(animActive);
}

void UI_Panel_Prestige::Update() {
    if (animActive) Bob();
}

// Each frame a fresh tween toward the end it heads for; it turns near either end.
void UI_Panel_Prestige::Bob() {
    UiRect* mark = exclamationMark_icon.Get();
    if (mark == nullptr) return;
    // Because the tween restarts every frame, the mark only creeps up on its end, so the turns lie
    // 2 units inside: rising toward 57 it turns at 55, falling toward 28 it turns at 30. Between
    // the two it keeps its direction.
    const float y = mark->anchoredPosition().y;
    if (isUp && y >= kMarkTurnDown) isUp = false;
    if (!isUp && y <= kMarkTurnUp) isUp = true;
    // Without this the tweens of earlier frames would go on moving the same mark.
    scene().tweens().Kill(bob_);
    bob_ = TweenAnchoredPosition(
        *mark, Vec2(mark->anchoredPosition().x, isUp ? kMarkTop : kMarkBottom), kMarkBob);
}

}  // namespace tw
