#pragma once
// The window stand (producer 5): front windows with the mask and front doors,
// back windows with the trunk or back doors where the car model has them.
// The front windows ride the left platform and arm. Seating the front
// windows removes the engine object, hidden under them from then on.
#include <initializer_list>

#include "factory/PairedPartStand.h"

namespace tw {

class Stand_P5_Controller : public PairedPartStand {
public:
    static constexpr const char* kLook = "car_part_mask";

    Ref<GameObject> hook_arm;
    Ref<GameObject> instantiateMask_front_pos, instantiateMask_back_pos;
    Ref<GameObject> actualMask_front, actualMask_back;

    void SpawnMask_F();
    void SpawnMask_B();

protected:
    HookHold HookHoldFor() const override { return {Vec3(0.000284f, 0.00472f, 0.0f), true}; }
    Side Front() override;
    Side Back() override;
    bool HasBack() const override;
    Vec3 SeatedTurn() const override { return Vec3(0.0f, -90.0f, 0.0f); }
    void SpawnFront() override { SpawnMask_F(); }
    void SpawnBack() override { SpawnMask_B(); }
    void OnFrontSeated() override;

private:
    using Windows = std::vector<std::string> PrestigeController::*;
    GameObject& SpawnWindows(Windows list, const Ref<GameObject>& at,
                             std::initializer_list<const char*> children);
};

}  // namespace tw
