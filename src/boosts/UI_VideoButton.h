#pragma once
// The video button of an offer panel: while no rewarded video is ready the
// button is disabled and shows the loading dots; once a video is ready it is
// enabled and shows the video icon. The panel starts the check when it opens
// and stops it when it closes; the check asks at once and then once a second
// (a video shown meanwhile makes the button wait for the next one).
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class UiButton;

class UI_VideoButton : public Component {
public:
    static constexpr float kCheckInterval = 1.0f;

    Ref<UiButton> button;
    Ref<GameObject> animDots;
    Ref<GameObject> icon_ad;

    void StartCheck(const std::string& kind);
    void StopCheck();
    bool Checking() const { return IsRunning(check_); }

private:
    void ShowReady(bool ready);
    Routine Check(std::string kind);

    RoutineHandle check_;
};

}  // namespace tw
