#pragma once
// The welcome-back panel: the money the factory earned while the game was
// closed, taken plain, doubled by watching a video or tripled for 20 gems.
// The amount is paid once, whichever way it is claimed; a claim button
// pressed again within a second is ignored, and the plain take waits while a
// doubled or tripled amount sits in the reward panel.
#include <string>

#include "platform/scene/Component.h"

namespace tw {

class UI_Panel_Welcome : public Component {
public:
    static constexpr int kTriplePrice = 20;
    static constexpr float kClaimGuard = 1.0f;

    static UI_Panel_Welcome* Instance() { return instance_; }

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
    void ClosePanel() { open = false; }
    bool Continue();
    bool GetX2Income();
    bool GetX3Income();

    void Awake() override { instance_ = this; }
    void OnDestroy() override;

private:
    bool Claim();
    bool RaisedQueued() const;

    inline static UI_Panel_Welcome* instance_ = nullptr;
};

}  // namespace tw
