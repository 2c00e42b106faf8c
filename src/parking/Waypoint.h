#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

// One node of the road graph (its object is tagged "Waypoint"). Edges are
// directed: a two-way road lists each end in the other's neighbours.
// `previous` and `distance` are scratch values of the last route search.
class Waypoint : public Component {
public:
    static constexpr const char* kTag = "Waypoint";

    std::vector<Ref<Waypoint>> neighbors;
    Ref<Waypoint> previous;
    float distance = 0.0f;
};

}  // namespace tw
