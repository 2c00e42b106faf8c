/*
 * Plays the button sound and squeezes the building's look, which then springs back; either half
 * works without the other.
 */
#include "input/TapAnswer.h"

#include "platform/anim/AudioSource.h"
#include "platform/scene/Scene.h"
#include "state/DataBase.h"

namespace tw {

void TapAnswer::On(GameObject& object) {
    if (TapAnswer* answer = object.GetComponent<TapAnswer>()) answer->Play();
}

void TapAnswer::Play() {
    if (DataBase* db = DataBase::Instance()) {
        if (AudioSource* sound = db->gameObject().GetComponent<AudioSource>())
            sound->PlayOneShot(db->aclip_button);
    }
    GameObject* shape = look.Get();
    if (shape == nullptr) return;
    TweenService& tweens = scene().tweens();
    Transform& t = shape->transform();
    // A tap during the spring starts again from the full size it springs to.
    if (tweens.IsActive(press_)) {
        tweens.Kill(press_);
    } else {
        // Read only while no spring runs: a size caught halfway, say 0.95, would become the full
        // size the look ends at.
        fullScale_ = t.localScale();
    }
    t.SetLocalScale(fullScale_ * kSqueeze);
    press_ = tweens.To<Vec3>(
        *shape, [&t] { return t.localScale(); }, [&t](const Vec3& s) { t.SetLocalScale(s); },
        fullScale_, kSpring, Ease::OutBack);
}

}  // namespace tw
