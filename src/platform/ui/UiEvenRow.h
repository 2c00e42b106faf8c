#pragma once
// Spreads the active children of its element evenly across the element's
// width: each takes an equal share, centred in it, so a child that is hidden
// leaves no hole. Only the horizontal anchors and position are set; the
// children keep their own size, pivot and height. Re-placed in Update when a
// child comes or goes.
#include <vector>

#include "platform/scene/Component.h"

namespace tw {

class UiRect;

class UiEvenRow : public Component {
public:
    void Update() override;

private:
    void Place(const std::vector<UiRect*>& shown);

    std::vector<const UiRect*> placed_;
};

}  // namespace tw
