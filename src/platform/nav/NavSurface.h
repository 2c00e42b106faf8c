#pragma once

namespace tw {

// The walkable surface of a scene.
class NavSurface {};

}  // namespace tw
