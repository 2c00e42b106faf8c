/*
 * Drives a stand's cycle as a handshake between animation clips and the stage number. BeginCycle
 * plays the entry clip; its SetStage2 event wakes Update, which waits for preparedByWorker and
 * then calls BeginWork. BeginWork fixes the car model, lets the kind spawn its part and plays the
 * work clip. From there the operations bound in Start take over, using the attach, fit and detach
 * helpers to move the body and parts between carriers.
 */
#include "factory/AnimatedStand.h"

#include "factory/CarModels.h"
#include "factory/CarProd_Controller.h"
#include "factory/FloorBoosts.h"
#include "factory/StandController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleEffect.h"
#include "state/PrestigeController.h"

namespace tw {

void AnimatedStand::Start() {
    StandKind::Start();
    // Done before the animator check, so a stand without an animator still gets its table.
    if (!carModels) carModels = CarModels::Game();
    Animator* animator = animator_main.Get();
    if (animator == nullptr) return;
    Bind<AnimatedStand>(*animator,
                        {{"SetStage0", &AnimatedStand::SetStage0},
                         {"SetStage2", &AnimatedStand::SetStage2},
                         {"SetStage3", &AnimatedStand::SetStage3},
                         {"CheckFinish", &AnimatedStand::CheckFinish},
                         {"MoveProdWithHook", &AnimatedStand::MoveProdWithHook},
                         {"DontMoveProdWithHook", &AnimatedStand::DontMoveProdWithHook}});
    BindOperations(*animator);
}

void AnimatedStand::BindEvent(Animator& animator, const char* name, std::function<void()> fn) {
    animator.BindEvent(name, std::move(fn));
}

// For example, prodLvl 3 with step 2 and variant 1 gives "Stand_P3_S2_1"; the animator must have a
// clip of exactly that name.
std::string AnimatedStand::ClipName(int step, int variant) const {
    return "Stand_P" + std::to_string(prodLvl) + "_S" + std::to_string(step) + "_" +
           std::to_string(variant);
}

bool AnimatedStand::AcceptsBody(const CarProd_Controller& /*body*/) const { return stage == 0; }

void AnimatedStand::BeginCycle(CarProd_Controller& /*body*/) {
    if (Animator* animator = animator_main.Get()) animator->Play(ClipName(1, 1));
    // Leaving stage 0 makes AcceptsBody refuse further bodies until a clip event sets the stage
    // back to 0.
    stage = 1;
}

void AnimatedStand::SetStage2() {
    stage = 2;
    // Update puts itself to sleep in every other stage, so without this wake the stand would stay
    // in stage 2 and never begin its work.
    WakeUpdates();
}

void AnimatedStand::Update() {
    if (stage != 2) {
        SleepUpdates();
        return;
    }
    const StandController* flags = standC.Get();
    // The stage stays 2 here. If the work clip did not leave it at once, the next Update could
    // call BeginWork again and spawn a second part.
    if (flags != nullptr && flags->preparedByWorker) BeginWork(CarModels::ModelOf(PrestigeLvl()));
}

void AnimatedStand::BeginWork(int carModel) {
    // Stored before SpawnParts because Model and PartLook read carModel_ while the kind creates
    // its part.
    carModel_ = CarModels::ModelOf(carModel);
    SpawnParts();
    if (Animator* animator = animator_main.Get()) animator->Play(WorkClip());
}

const CarModel& AnimatedStand::Model() const {
    // Falls back to the game's table so that the call also works before Start has filled
    // carModels.
    const CarModels& table = carModels ? *carModels : *CarModels::Game();
    return table.At(carModel_);
}

std::string AnimatedStand::PartLook(std::vector<std::string> PrestigeController::*list,
                                    const char* fallback) const {
    const PrestigeController* prestige = PrestigeController::Instance();
    if (prestige == nullptr) return fallback;
    const std::vector<std::string>& looks = prestige->*list;
    const auto at = static_cast<std::size_t>(carModel_);
    // A list may be shorter than the model range: with 10 looks, models 10 and 11 get the
    // fallback.
    return at < looks.size() ? looks[at] : fallback;
}

Ref<GameObject> AnimatedStand::Body() const {
    CarProd_Controller* body = carProd.Get();
    return body != nullptr ? Ref<GameObject>(body->gameObject()) : Ref<GameObject>();
}

// A local offset is measured along the hook's own axes, while a world offset ignores the hook's
// rotation: a hook at height 2 with offset y -0.5 puts the body at 1.5. Without a body or a hook
// nothing moves.
void AnimatedStand::MoveProdWithHook() {
    CarProd_Controller* body = carProd.Get();
    if (body == nullptr) return;
    const HookHold hold = HookHoldFor();
    if (hold.local) {
        AttachLocal(&body->gameObject(), hook, hold.offset);
    } else if (const GameObject* carrier = hook.Get()) {
        AttachAt(&body->gameObject(), hook, carrier->transform().Position() + hold.offset);
    }
}

void AnimatedStand::DontMoveProdWithHook() {
    if (CarProd_Controller* body = carProd.Get()) Detach(&body->gameObject());
}

GameObject& AnimatedStand::SpawnPart(const std::string& look, const Ref<GameObject>& at,
                                     Vec3 eulerDegrees, GameObject* parent) {
    const GameObject* place = at.Get();
    // Without a carrier the part appears at the stand's own position, so the caller still gets a
    // valid object.
    const Vec3 position = place != nullptr ? place->transform().Position() : transform().Position();
    return scene().Instantiate([look](GameObject& part) { part.look = look; }, look, position,
                               EulerDegrees(eulerDegrees), parent);
}

void AnimatedStand::AttachAt(GameObject* child, const Ref<GameObject>& carrier, Vec3 world) {
    GameObject* parent = carrier.Get();
    if (child == nullptr || parent == nullptr) return;
    child->transform().SetParent(&parent->transform(), true);
    child->transform().SetPosition(world);
}

void AnimatedStand::AttachLocal(GameObject* child, const Ref<GameObject>& carrier, Vec3 local) {
    GameObject* parent = carrier.Get();
    if (child == nullptr || parent == nullptr) return;
    // The parent must be set first, since the local position counts in the space of whichever
    // parent the child has at that moment.
    child->transform().SetParent(&parent->transform(), true);
    child->transform().SetLocalPosition(local);
}

void AnimatedStand::AttachAbove(GameObject* child, const Ref<GameObject>& carrier, float height) {
    const GameObject* parent = carrier.Get();
    if (child == nullptr || parent == nullptr) return;
    const Vec3 at = child->transform().Position();
    // With the carrier at height 1 and `height` 0.5 the child ends at y 1.5, exactly where it was
    // in x and z.
    AttachAt(child, carrier, Vec3(at.x, parent->transform().Position().y + height, at.z));
}

void AnimatedStand::Detach(GameObject* child) {
    if (child != nullptr) child->transform().SetParent(nullptr, true);
}

void AnimatedStand::Show(GameObject* object) {
    if (object != nullptr) object->SetActive(true);
}

// Needs both a part and a held body; otherwise it changes nothing and returns null. The returned
// pointer lets the caller go on with the fitted part.
GameObject* AnimatedStand::FitPart(Ref<GameObject>& part, Vec3 local, Vec3 localEulerDegrees) {
    GameObject* fitted = part.Get();
    const Ref<GameObject> body = Body();
    if (fitted == nullptr || !body) return nullptr;
    AttachLocal(fitted, body, local);
    fitted->transform().SetLocalRotation(EulerDegrees(localEulerDegrees));
    // From here the part belongs to the body's hierarchy. Clearing the stand's reference makes a
    // repeated call return null instead of seating the part again.
    part = nullptr;
    return fitted;
}

void AnimatedStand::PlayAll(const std::vector<Ref<ParticleEffect>>& effects) {
    for (const Ref<ParticleEffect>& effect : effects) {
        if (ParticleEffect* e = effect.Get()) e->Play();
    }
}

}  // namespace tw
