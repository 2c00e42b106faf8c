#pragma once

namespace tw {

class TweenService {
public:
    void Advance(float /*deltaTime*/) {}
};

}  // namespace tw
