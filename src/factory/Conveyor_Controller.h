#pragma once
// A belt segment: lists the car bodies that touch it and carries them toward
// its end point (its second child; the first marks the start).
//
// A body belongs to one belt at a time (its current_conveyor): a belt moves
// the bodies it owns while they are moving and claims the ones that belong
// to none. At the end a body is let go (DeleteTarget) and marked; a marked
// body is not listed again until 1 s after it stops touching the belt, so
// the next belt claims it.
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class CarProd_Controller;

class Conveyor_Controller : public Component {
public:
    static constexpr float kBaseSpeed = 3.0f;
    static constexpr float kArrived = 0.02f;  // horizontal distance to the end that counts as there
    static constexpr float kMarkRelease = 1.0f;

    std::vector<Ref<GameObject>> targets;
    std::vector<Ref<CarProd_Controller>> targets_controllers;  // same order as targets
    std::vector<Ref<GameObject>> deleteMark;
    float speed = kBaseSpeed;
    Vec3 targetEnd{0.0f};

    // 3 + 0.3 per conveyor elite level, in single precision as the store shows it.
    static float SpeedFor(int eliteLvl);

    void DeleteTarget(GameObject& target);
    // Drops every listed body (both lists).
    void ClearTargets();
    void UpdateSpeed();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool IsListed(const std::vector<Ref<GameObject>>& list, const GameObject& object) const;
    Vec3 Carry(CarProd_Controller& body, float step);
    void EraseAt(std::size_t i);
    void Unmark(const Ref<GameObject>& object);
};

}  // namespace tw
