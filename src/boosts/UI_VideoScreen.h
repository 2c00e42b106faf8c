#pragma once
// The full-screen stand-in of a playing rewarded video: while the video
// service shows one, this layer covers the game, catches every tap and counts
// the seconds down; it offers no way to skip. The reward follows the video's
// end through the ad controller, as for any video.
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/services/LocalizationParams.h"

namespace tw {

class LocalizedLabel;
class UiViewGroup;

class UI_VideoScreen : public Component {
public:
    Ref<UiViewGroup> group;              // the layer's
    Ref<LocalizedLabel> text_countdown;  // "video_countdown" with "0", the seconds left

    bool Showing() const { return shown_; }
    void Update() override;

private:
    void Show(bool shown);

    bool shown_ = false;
    int secondsShown_ = -1;
    std::shared_ptr<LocalizationParams> params_ = std::make_shared<LocalizationParams>();
};

}  // namespace tw
