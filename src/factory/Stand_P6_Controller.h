#pragma once
// The paint stand (producer 6): picks the body's colour, tints the sprays
// with it and paints the body.
#include <vector>

#include "factory/AnimatedStand.h"

namespace tw {

class Stand_P6_Controller : public AnimatedStand {
public:
    std::vector<Ref<ParticleEffect>> particles_hit;  // the spray effects

    void RandomColor();
    void PlayParticle();
    void PaintProd();

protected:
    HookHold HookHoldFor() const override { return {Vec3(0.00093f, 0.00472f, 0.0f), true}; }
    void BindOperations(Animator& animator) override;

private:
    void Tint(ParticleEffect* effect, Vec4 colour) const;
};

}  // namespace tw
