#pragma once
// The investor's offer: 40 times the car value of every built producer, for
// watching a video. Declining sends the investor away for three minutes.
#include "platform/scene/Ref.h"
#include "ui/UI_Panel.h"

namespace tw {

class UI_VideoButton;
class UiLabel;

class UI_Panel_Investor : public UI_Panel<UI_Panel_Investor> {
public:
    static constexpr double kCarValues = 40.0;

    Ref<UiLabel> text_profit;
    Ref<UI_VideoButton> videoCheck;
    double profit = 0.0;
    bool buttonBlocked = false;

    static double Offer();
    void SetPanel();
    void ClosePanel();
    bool Button_WatchAD();
    bool Button_Negative();
};

}  // namespace tw
