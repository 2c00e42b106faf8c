#pragma once
// What the four offer panels (extra workers, express producers, entrances and
// departures) share: a video button and a gem price for one reward kind, and a
// decline. An opening accepts one press: watch, buy or decline. Buying checks
// the gems itself and changes nothing when they do not cover the price.
#include <functional>
#include <string>

#include "platform/scene/Ref.h"

namespace tw {

class UI_VideoButton;
class UiButton;
class UiLabel;

class AdOffer {
public:
    std::string kind;  // the reward kind offered
    int bonusPrice = 15;
    Ref<UiLabel> text_price;
    Ref<UiButton> button_buy;
    Ref<UI_VideoButton> videoCheck;
    bool buttonBlocked = false;
    // Runs before the video or the payment (the extra workers' count).
    std::function<void()> beforeOffer;

    void SetPanel();
    void ClosePanel();
    bool Button_WatchAD();
    bool Button_Buy();
    bool Button_Negative();

private:
    bool Take();
};

}  // namespace tw
