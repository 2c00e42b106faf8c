#pragma once
#include "platform/scene/Component.h"

namespace tw {

class Collider : public Component {};

}  // namespace tw
