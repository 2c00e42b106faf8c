#pragma once
// The welcome-back panel: the money the factory earned while the game was
// closed, taken plain, doubled by watching a video or tripled for 20 gems.
// The amount is paid once, whichever way it is claimed; a claim button
// pressed again within a second is ignored, and the plain take waits while a
// doubled or tripled amount sits in the reward panel.
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/services/LocalizationParams.h"

namespace tw {

class LocalizedLabel;
class UI_VideoButton;
class UiButton;
class UiLabel;
class UiSlider;

class UI_Panel_Welcome : public Component {
public:
    static constexpr int kTriplePrice = 20;
    static constexpr float kClaimGuard = 1.0f;

    static UI_Panel_Welcome* Instance() { return instance_; }

    Ref<UiLabel> text_income;
    Ref<LocalizedLabel> text_time;  // "ui_welcome_time_10h_0" with "timerFormatted"
    Ref<UiButton> button_continue;
    Ref<UiButton> button_x2Income;
    Ref<UiButton> button_x3Income;
    Ref<UiSlider> slider_time;
    Ref<UI_VideoButton> videoCheck;  // the double button's loading dots and video icon
    bool claimed = false;
    bool open = false;

    // The away time as "02d 00h 00m 00s".
    static std::string TimerFormatted(int seconds);
    // Whole hours away, 0..10.
    static int SliderHours(int seconds);
    bool TripleAffordable() const;

    // Shown and hidden through the window manager.
    void Open();
    void Close();
    // The window manager's fill and tidy-up.
    void SetPanel();
    void ClosePanel();
    bool Continue();
    bool GetX2Income();
    bool GetX3Income();

    void Awake() override { instance_ = this; }
    void OnDestroy() override;

private:
    bool Claim();
    bool RaisedQueued() const;

    std::shared_ptr<LocalizationParams> params_ = std::make_shared<LocalizationParams>();

    inline static UI_Panel_Welcome* instance_ = nullptr;
};

}  // namespace tw
