#pragma once
// The exit barrier: counts each leaving car out of the lot and stays open
// while cars keep passing, closing barier_timer seconds after the last one.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class Animator;
class AudioSource;
class Collider;
class Parking_Controller;

class Parking_Barier_Out : public Component {
public:
    static constexpr float kTick = 0.5f;

    Ref<Parking_Controller> p_c;
    Ref<Animator> animator;
    float barier_timer = 2.0f;
    float actual_timer = 0.0f;
    bool barierOpened = false;
    bool invokedClose = false;
    Ref<AudioSource> audioSource;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine CloseWhenIdle();
};

}  // namespace tw
