#pragma once
#include <array>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

// Reshapes the hall as it grows and holds the points where workers idle and
// gather before resting (one list per producer group).
class MapController : public Component {
public:
    static MapController* Instance();

    std::array<std::vector<Ref<GameObject>>, 4> workers_staypoint;  // workers_staypoint_0 .. _3
    std::array<std::vector<Ref<GameObject>>, 4> workers_idlepoint;  // workers_idlepoint_0 .. _3
};

}  // namespace tw
