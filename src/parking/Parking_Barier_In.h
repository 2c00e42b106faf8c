#pragma once
// The entry barrier: holds each arriving car for entry_time seconds (or not at
// all on an express entry), then opens and lets it drive to its place. One car
// is served per opening; the barrier closes when that car has left its volume.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class Animator;
class Collider;
class F_Car;
class Parking_Controller;
class UiImage;

class Parking_Barier_In : public Component {
public:
    static constexpr float kTick = 0.1f;
    static constexpr float kExpressIconTime = 2.0f;

    Ref<Parking_Controller> p_c;
    Ref<Animator> animator;
    bool barierOpened = false;
    bool invokedClose = false;
    bool processing = false;
    float entry_time = 3.0f;
    float entry_time_actual = 0.0f;
    Ref<GameObject> progress_circle;
    Ref<GameObject> icon_express;
    Ref<UiImage> progress_circle_fill;
    float progressFill = 0.0f;  // the ring's fill, 0..1, for whoever draws it
    Ref<F_Car> current_car;

    // Whether a draw of 0..99 lets the car in at once.
    static bool IsExpressEntry(float profitStep, int expressLvl, int draw);

    void Start() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine Serve(Ref<F_Car> car);
    Routine ShowExpressIcon();
    void Open();
    void SetFill(float fill);
};

}  // namespace tw
