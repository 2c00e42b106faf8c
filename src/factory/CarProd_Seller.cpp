/*
 * Turns an arriving car body into money. OnTriggerEnter filters the contacts and Sell starts two
 * independent timers: one destroys the body, the other is the Pay routine, which adds the money
 * and later frees the label. Sales may overlap, so each timer carries its own body, value and
 * label and does not read the shared current fields.
 */
#include "factory/CarProd_Seller.h"

#include "factory/CarProd_Controller.h"
#include "factory/Conveyor_Controller.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AudioSource.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/physics/Collider.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/ui/UiLabel.h"
#include "state/DataBase.h"
#include "state/IntegerSystem.h"

namespace tw {
namespace {

Animator* AnimatorOf(const GameObject* object) {
    return object != nullptr ? object->GetComponent<Animator>() : nullptr;
}

}  // namespace

StaticDelegate CarProd_Seller::sellProd;

std::string CarProd_Seller::ValueText(double value) {
    std::string text = "+";  // appended: g++ 12 warns wrongly on "+" + string
    text += IntegerSystem::Double_ShortFormat(value, "", true, true);
    return text;
}

void CarProd_Seller::Start() { dataBase = DataBase::Instance(); }

DataBase* CarProd_Seller::Db() {
    // Looks again on demand, for the case that no database existed yet when Start ran.
    if (!dataBase) dataBase = DataBase::Instance();
    return dataBase.Get();
}

void CarProd_Seller::Update() {
    if (GameObject* blades = fan.Get(); blades != nullptr && !scene().headless()) {
        Transform& t = blades->transform();
        // The step is per frame and not scaled by time: 72 frames make a full turn. Multiplying on
        // the right turns the fan about its own z axis.
        t.SetLocalRotation(t.localRotation() *
                           glm::angleAxis(glm::radians(kFanStep), Vec3(0, 0, 1)));
    }
}

void CarProd_Seller::OnTriggerEnter(Collider& other) {
    CarProd_Controller* body = CarProd_Controller::Of(other.gameObject());
    // Remembers the last body sold, so a body that touches the volume again before it is removed
    // is not sold twice.
    if (body != nullptr && currentCarProd != body) Sell(*body);
}

void CarProd_Seller::Sell(CarProd_Controller& body) {
    currentCarProd = body;
    if (Conveyor_Controller* belt = gameObject().GetComponentInChildren<Conveyor_Controller>())
        belt->ClearTargets();
    currentValue = body.value;
    UiLabel* label = FirstHiddenLabel();
    if (label != nullptr) {
        label->gameObject().SetActive(true);
        label->text = ValueText(currentValue);
        if (Animator* burst = AnimatorOf(&label->gameObject())) burst->Play("MoneyBurst");
    }
    Ref<GameObject> sold(body.gameObject());
    // Captures a Ref and looks it up when the delay ends, since the body may already be gone by
    // then. Payment comes 0.05 s earlier and uses a copied value, so it does not depend on the
    // body.
    Invoke(kDestroyDelay, [this, sold] {
        if (GameObject* gone = sold.Get()) scene().Destroy(*gone);
    });
    StartRoutine(Pay(currentValue, label));
    sellProd.Invoke();
}

// A label's active flag doubles as its busy mark: Sell sets it and Pay clears it about 1.2 s
// later. With three labels, a fourth sale within that time gets null.
UiLabel* CarProd_Seller::FirstHiddenLabel() const {
    for (const Ref<UiLabel>& label : texts_value) {
        UiLabel* l = label.Get();
        if (l != nullptr && !l->gameObject().activeSelf()) return l;
    }
    return nullptr;
}

// Pays the value of the body that arrived, even when another body arrives
// before the payment.
Routine CarProd_Seller::Pay(double value, Ref<UiLabel> label) {
    co_await Wait(kPayDelay);
    if (Animator* building = AnimatorOf(mesh.Get())) building->Play("car_sold");
    if (DataBase* db = Db()) db->AddMoney(value);
    paidOut += value;
    if (ParticleEffect* effect = particle_sys.Get()) effect->Play();
    if (AudioSource* sound = audioSource.Get()) sound->PlayOneShot(aclip_sold);
    co_await Wait(kLabelTime);
    // Hiding the label also returns it to the pool that FirstHiddenLabel searches.
    if (UiLabel* shown = label.Get()) shown->gameObject().SetActive(false);
}

}  // namespace tw
