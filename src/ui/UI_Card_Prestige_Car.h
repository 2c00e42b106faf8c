#pragma once
// One car type of the prestige panel: picture, number, title, description,
// earnings factor and price. Only the level after the current one can be
// bought, once money covers its price; reached levels show a check mark.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class DataBase;
class PrestigeController;
class UI_Panel_Prestige;
class UiButton;
class UiImage;
class UiLabel;

class UI_Card_Prestige_Car : public Component {
public:
    Ref<DataBase> database;
    Ref<UI_Panel_Prestige> ui_panel_prestige;
    Ref<PrestigeController> prestigeController;
    int nr = 0;  // the prestige level the card shows
    Ref<UiLabel> text_title, text_description, text_earnigns, text_nr, text_price, text_buy;
    Ref<UiImage> img_car;
    Ref<GameObject> checkmark;
    Ref<UiButton> button_buy;

    void SetCard(int _nr);
    void Button_Buy();
    // The number as "00." shows it: two digits and the point.
    static std::string NumberText(int nr);

private:
    void FetchReferences();
    void CheckButton();
};

}  // namespace tw
