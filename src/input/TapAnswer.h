#pragma once
// How a building answers a tap it accepts, at once and before its panel
// slides in: the button sound from the database's sound source and a short
// press of its look (squeezed, then springing back). The look is a child that
// carries nothing the game reads, so the squeeze moves no queue or stand.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenService.h"

namespace tw {

class TapAnswer : public Component {
public:
    static constexpr float kSqueeze = 0.9f;
    static constexpr float kSpring = 0.18f;  // seconds back to full size

    Ref<GameObject> look;

    void Play();
    // Answers for the building on `object` when it has a TapAnswer.
    static void On(GameObject& object);

private:
    TweenHandle press_;
    Vec3 fullScale_{1.0f};
};

}  // namespace tw
