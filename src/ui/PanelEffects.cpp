#include "ui/PanelEffects.h"

#include "state/DataBase.h"

namespace tw {

void ShowParticles(std::initializer_list<Ref<ParticleEffect>> particles, bool shown) {
    for (const Ref<ParticleEffect>& particle : particles) {
        if (ParticleEffect* p = particle.Get()) p->gameObject().SetActive(shown);
    }
}

void PlayPurchase(const Ref<ParticleEffect>& particle, const Ref<AudioSource>& sound) {
    if (ParticleEffect* p = particle.Get()) p->Play();
    const DataBase* db = DataBase::Instance();
    if (AudioSource* source = sound.Get(); source != nullptr && db != nullptr)
        source->PlayOneShot(db->aclip_lvlUp);
}

}  // namespace tw
