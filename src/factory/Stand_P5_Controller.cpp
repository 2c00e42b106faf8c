/*
 * Supplies the windows to the paired stand and builds the child objects for mask, doors and trunk
 * under them. What gets built depends on the car model, and the body receives a reference to each
 * child so that it can reach them later. The base then moves the whole window object, and the
 * children go with it.
 */
#include "factory/Stand_P5_Controller.h"

#include "factory/CarModels.h"
#include "factory/CarProd_Controller.h"
#include "state/PrestigeController.h"

namespace tw {
namespace {

const Vec3 kTurn(0.0f, -90.0f, 0.0f);

Ref<GameObject> Child(GameObject& model, int index) {
    // The child has to exist, as the result of GetChild is used at once.
    return model.transform().GetChild(index)->gameObject();
}

}  // namespace

bool Stand_P5_Controller::HasBack() const { return CarModels::HasBackWindows(carModel()); }

PairedPartStand::Side Stand_P5_Controller::Front() {
    return {actualMask_front, platform_l, robotArm_l, Vec3(0.00055f, 0.00378f, -0.00343f),
            Model().mask_front};
}

PairedPartStand::Side Stand_P5_Controller::Back() {
    return {actualMask_back, platform_r, robotArm_r, Vec3(0.00175f, -0.00876f, 0.00028f),
            Model().mask_back};
}

void Stand_P5_Controller::OnFrontSeated() {
    // Called by the base right after the front windows are seated, when the engine is hidden.
    if (CarProd_Controller* body = carProd.Get()) body->DeleteEngine();
}

GameObject& Stand_P5_Controller::SpawnWindows(Windows list, const Ref<GameObject>& at,
                                              std::initializer_list<const char*> children) {
    GameObject& model = SpawnPart(PartLook(list, kLook), at, kTurn);
    // Children are made in list order, and the callers fetch them by that index, so the names and
    // the Child() numbers must change together.
    for (const char* name : children) scene().CreateObject(name, &model);
    return model;
}

void Stand_P5_Controller::SpawnMask_F() {
    const int m = carModel();
    // A model without front doors gets bare windows, and the body's mask and door references are
    // left untouched.
    if (!CarModels::HasFrontDoors(m)) {
        actualMask_front =
            SpawnWindows(&PrestigeController::models_windows_front, instantiateMask_front_pos, {});
        return;
    }
    GameObject& model =
        SpawnWindows(&PrestigeController::models_windows_front, instantiateMask_front_pos,
                     {"mask", "door_left_front", "door_right_front"});
    actualMask_front = model;
    if (CarProd_Controller* body = carProd.Get()) {
        // The indices follow the list above: mask 0, left door 1, right door 2.
        body->mask = Child(model, 0);
        body->door_left_front = Child(model, 1);
        body->door_right_front = Child(model, 2);
    }
}

void Stand_P5_Controller::SpawnMask_B() {
    const int m = carModel();
    // The trunk is asked for first, so a model with both a trunk and back doors gets the trunk
    // alone.
    if (CarModels::HasTrunk(m)) {
        GameObject& model = SpawnWindows(&PrestigeController::models_windows_back,
                                         instantiateMask_back_pos, {"trunk"});
        if (CarProd_Controller* body = carProd.Get()) body->trunk = Child(model, 0);
        actualMask_back = model;
    } else if (CarModels::HasBackDoors(m)) {
        GameObject& model =
            SpawnWindows(&PrestigeController::models_windows_back, instantiateMask_back_pos,
                         {"door_left_back", "door_right_back"});
        if (CarProd_Controller* body = carProd.Get()) {
            // Without a trunk in the list the doors start at 0.
            body->door_left_back = Child(model, 0);
            body->door_right_back = Child(model, 1);
        }
        actualMask_back = model;
    } else {
        // Neither trunk nor back doors: the windows have no children to record.
        actualMask_back =
            SpawnWindows(&PrestigeController::models_windows_back, instantiateMask_back_pos, {});
    }
}

}  // namespace tw
