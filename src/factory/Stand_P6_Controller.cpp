/*
 * Paints the body in steps bound to the animator by name. RandomColor has the body choose a colour
 * and gives the same one to the sprays, PlayParticle plays them, and PaintProd has the body set
 * its colours. The choice is kept in the body's color index, which links the steps.
 */
#include "factory/Stand_P6_Controller.h"

#include "factory/CarProd_Controller.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/ui/RichText.h"
#include "state/DataBase.h"

namespace tw {

void Stand_P6_Controller::BindOperations(Animator& animator) {
    Bind<Stand_P6_Controller>(animator, {{"RandomColor", &Stand_P6_Controller::RandomColor},
                                         {"PlayParticle", &Stand_P6_Controller::PlayParticle},
                                         {"PaintProd", &Stand_P6_Controller::PaintProd}});
}

// Each spray and the effect on its first child take the new colour.
void Stand_P6_Controller::RandomColor() {
    CarProd_Controller* body = carProd.Get();
    if (body == nullptr) return;
    // Has to come first, as the index read below is the one chosen here.
    body->RandomColor();
    const DataBase* db = Db();
    // An index past the end of the list leaves the sprays in their former colour.
    if (db == nullptr || body->color >= static_cast<int>(db->materials_carProd.size())) return;
    // A text that does not parse as a colour gives white.
    const Vec4 colour = ParseHexColor(db->materials_carProd[static_cast<std::size_t>(body->color)])
                            .value_or(Vec4(1.0f));
    for (const Ref<ParticleEffect>& spray : particles_hit) {
        ParticleEffect* effect = spray.Get();
        if (effect == nullptr) continue;
        Tint(effect, colour);
        // The count is checked before the first child is fetched; a child without an effect yields
        // null, which Tint ignores.
        if (effect->transform().ChildCount() > 0)
            Tint(effect->transform().GetChild(0)->gameObject().GetComponent<ParticleEffect>(),
                 colour);
    }
}

void Stand_P6_Controller::Tint(ParticleEffect* effect, Vec4 colour) const {
    if (effect != nullptr) effect->startColor = colour;
}

void Stand_P6_Controller::PlayParticle() { PlayAll(particles_hit); }

void Stand_P6_Controller::PaintProd() {
    if (CarProd_Controller* body = carProd.Get()) body->SetColors();
}

}  // namespace tw
