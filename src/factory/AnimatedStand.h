#pragma once
// The stand kinds 1 to 8: their cycle is two animation clips of the stand's
// animator, "Stand_P<k>_S1_1" (bringing the body in) and a work clip.
//
// The entry clip ends by setting stage 2. Each frame that finds stage 2 with
// the worker's step done creates the kind's part (for the car model of the
// prestige level) and plays the work clip, which leaves stage 2 on its first
// frame, calls the kind's key-frame operations, CheckFinish and brings stage
// back to 0. Key-frame operations are the animator events of the same name.
// Only SetStage2 enters stage 2: outside it the stand's Update sleeps.
//
// Attaching makes the part or body a child of the carrier; positions are
// world positions unless said local.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "factory/StandKind.h"
#include "platform/core/Math.h"

namespace tw {

class Animator;
class CarModels;
class ParticleEffect;
class PrestigeController;
struct CarModel;

class AnimatedStand : public StandKind {
public:
    Ref<Animator> animator_main;
    Ref<GameObject> hook;
    std::shared_ptr<const CarModels> carModels;  // the game's table when unset

    // Key-frame operations every kind shares.
    void SetStage0() { stage = 0; }
    void SetStage2();
    void SetStage3() { stage = 3; }
    void MoveProdWithHook();
    void DontMoveProdWithHook();

    // Creates the part for `carModel` and plays the work clip; Update calls it
    // with the prestige level's car model.
    void BeginWork(int carModel);
    int carModel() const { return carModel_; }
    std::string ClipName(int step, int variant) const;

    void Start() override;
    void Update() override;

protected:
    struct HookHold {
        Vec3 offset{0.0f};
        bool local = false;  // offset in the hook's space, else added to its world position
    };

    void BeginCycle(CarProd_Controller& body) override;
    bool AcceptsBody(const CarProd_Controller& body) const override;
    virtual HookHold HookHoldFor() const = 0;
    // Each kind binds its own key-frame operations on the main animator.
    virtual void BindOperations(Animator& animator) = 0;
    // Binds each event name to the operation of the same name.
    template <class Kind>
    void Bind(Animator& animator,
              std::initializer_list<std::pair<const char*, void (Kind::*)()>> operations);
    virtual void SpawnParts() {}
    virtual std::string WorkClip() const { return ClipName(2, 1); }

    const CarModel& Model() const;
    // The look of the part the prestige controller's `list` names for the car
    // model; `fallback` without a controller or an entry.
    std::string PartLook(std::vector<std::string> PrestigeController::*list,
                         const char* fallback) const;
    Ref<GameObject> Body() const;
    // A part object with its look at the carrier's position and the given rotation.
    GameObject& SpawnPart(const std::string& look, const Ref<GameObject>& at, Vec3 eulerDegrees,
                          GameObject* parent = nullptr);

    static void AttachAt(GameObject* child, const Ref<GameObject>& carrier, Vec3 world);
    static void AttachLocal(GameObject* child, const Ref<GameObject>& carrier, Vec3 local);
    // Keeps x and z; y = the carrier's height + `height`.
    static void AttachAbove(GameObject* child, const Ref<GameObject>& carrier, float height);
    static void Detach(GameObject* child);
    static void Show(GameObject* object);
    // Seats the part on the held body at a local pose and lets go of it.
    GameObject* FitPart(Ref<GameObject>& part, Vec3 local, Vec3 localEulerDegrees);
    static void PlayAll(const std::vector<Ref<ParticleEffect>>& effects);

private:
    static void BindEvent(Animator& animator, const char* name, std::function<void()> fn);

    int carModel_ = 0;
};

template <class Kind>
void AnimatedStand::Bind(
    Animator& animator,
    std::initializer_list<std::pair<const char*, void (Kind::*)()>> operations) {
    Kind* self = static_cast<Kind*>(this);
    for (const auto& [name, operation] : operations)
        BindEvent(animator, name, [self, operation = operation] { (self->*operation)(); });
}

}  // namespace tw
