#pragma once
// Sells the car bodies at the end of the hall.
//
// A body entering the volume (each body once) stops on the seller's own belt,
// shows its value on the first hidden label, is removed 0.25 s later and is
// paid 0.2 s after it arrived; its label is hidden again 1 s after the
// payment. Every sale pays its own body's value and removes the body, also
// when every label is busy (the sale then shows no label).
#include <string>
#include <vector>

#include "platform/core/Delegate.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class Animator;
class AudioSource;
class CarProd_Controller;
class Conveyor_Controller;
class DataBase;
class ParticleEffect;
class UiLabel;

class CarProd_Seller : public Component {
public:
    static constexpr float kDestroyDelay = 0.25f;
    static constexpr float kPayDelay = 0.2f;
    static constexpr float kLabelTime = 1.0f;  // after the payment
    static constexpr float kFanStep = 5.0f;    // degrees per frame

    // Raised on each sale.
    static StaticDelegate sellProd;

    Ref<DataBase> dataBase;
    Ref<GameObject> mesh;  // the building, with an animator
    Ref<GameObject> fan;
    Ref<ParticleEffect> particle_sys;
    std::vector<Ref<UiLabel>> texts_value;  // each label's object has an animator
    double currentValue = 0.0;
    Ref<CarProd_Controller> currentCarProd;
    Ref<AudioSource> audioSource;
    double paidOut = 0.0;  // money paid since the scene started: what a purchase check subtracts
    std::string aclip_sold = "car_sold";

    // The text a label shows for a sale of `value`.
    static std::string ValueText(double value);

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Sell(CarProd_Controller& body);
    UiLabel* FirstHiddenLabel() const;
    Routine Pay(double value, Ref<UiLabel> label);
    DataBase* Db();
};

}  // namespace tw
