#pragma once
// The daily revenue ladder: five rewards claimed one after another by
// watching videos (doubled revenue for 1, 2 and 3 hours, 15 and 30 gems),
// the boost's time left and the time until the ladder starts again.
#include <array>
#include <string>

#include "platform/scene/Ref.h"
#include "ui/UI_Panel.h"

namespace tw {

class GameObject;
class UI_VideoButton;
class UiLabel;
class UiSlider;

class UI_Panel_x2AD : public UI_Panel<UI_Panel_x2AD> {
public:
    static constexpr int kSlots = 5;

    Ref<UiSlider> slider_time;
    Ref<UiLabel> text_time;
    Ref<UiLabel> text_x2ResetTimer;
    std::array<Ref<GameObject>, kSlots> texts_claimed;
    std::array<Ref<UiLabel>, kSlots> texts_desc;
    std::array<Ref<UI_VideoButton>, kSlots> buttons_AD;  // with their dots and video icon
    bool open = false;

    // The reward kind of slot k: 0 +1 h, 1 +15 gems, 2 +2 h, 3 +30 gems, 4 +3 h.
    static const char* SlotKind(int slot);
    // "Revenue" or "Coins" followed by the slot's amount, as the slot shows it.
    static std::string SlotText(int slot);
    void SetPanel();
    void ClosePanel();
    // The boost's time left and the time to the ladder's reset, each second while open.
    void ShowTimes();
    // The slot's button: the video of its kind (the gem steps first set the reward's amount).
    bool WatchAD(int slot);

private:
    void StopChecks();
};

}  // namespace tw
