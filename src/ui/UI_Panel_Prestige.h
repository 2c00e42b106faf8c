#pragma once
// The prestige panel: one card per car type (prestige level), the next one
// buyable once money covers its price. AddMoneyEvent, called as money comes
// in, shows the HUD's exclamation mark while the next level is affordable;
// the mark bobs while shown.
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/tween/TweenService.h"
#include "ui/UI_Panel.h"

namespace tw {

class DataBase;
class PrestigeController;
class UI_Card_Prestige_Car;
class UiRect;

class UI_Panel_Prestige : public UI_Panel<UI_Panel_Prestige> {
public:
    static constexpr int kLastMarkedLvl = 10;  // above it the mark never shows
    static constexpr float kMarkTop = 57.0f, kMarkBottom = 28.0f, kMarkBob = 0.6f;
    static constexpr float kMarkTurnDown = 55.0f, kMarkTurnUp = 30.0f;

    Ref<DataBase> dataBase;
    Ref<PrestigeController> prestigeControler;
    std::vector<std::string> sprites_cars;          // picture per prestige level
    std::vector<std::string> strings_titles;        // localisation keys per level
    std::vector<std::string> strings_descriptions;  // localisation keys per level
    std::vector<Ref<UI_Card_Prestige_Car>> cards;   // card i shows level i
    Ref<UiRect> exclamationMark_icon;
    bool isUp = true;
    bool animActive = false;

    void SetPanel();
    void AddMoneyEvent();

    // What the cards and the reset panel show for a level.
    std::string TitleOf(int level) const;
    std::string DescriptionOf(int level) const;
    std::string PictureOf(int level) const;
    // "Earnings <sprite=0> x" and the product of the multipliers up to `level`.
    std::string EarningsOf(int level) const;

    void Start() override;
    void Update() override;

private:
    void FetchReferences();
    void Bob();

    TweenHandle bob_{};
};

}  // namespace tw
