#pragma once
// Spreads the shown children of its element (active, with an enabled rect)
// evenly across the element's width: each takes an equal share, centred in
// it, so a child that is hidden leaves no hole. Only the horizontal anchors and
// position are set; the children keep their own size, pivot and height.
// Re-placed in Update when a child comes or goes; the children are looked at
// only when the canvas's tree may have changed.
#include <cstdint>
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
    std::uint64_t seenStructure_ = 0;  // the canvas starts above it
};

}  // namespace tw
