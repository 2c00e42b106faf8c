/*
 * Drives the press stand as a state machine in which stage alone decides what moves. BeginCycle
 * sets stage 1, and Update then calls the one press routine that belongs to the current stage.
 * Each routine moves its press a step, compares the new coordinate with a reference point and
 * advances the stage once the point is passed. Stage 7 lasts until the next update, where
 * CheckFinish releases the body and returns the stage to 0.
 */
#include "factory/Stand_P0_Controller.h"

#include "factory/CarProd_Controller.h"
#include "factory/CarProd_Spawner.h"
#include "factory/Motion.h"
#include "factory/StandController.h"
#include "platform/anim/AudioSource.h"
#include "platform/anim/ParticleEffect.h"

namespace tw {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

}  // namespace

void Stand_P0_Controller::OnStandEnable() {
    if (CarProd_Spawner* spawner = carProd_Spawner.Get()) spawner->InstantiateCarProd(line_idx);
}

bool Stand_P0_Controller::AcceptsBody(const CarProd_Controller& body) const {
    // The base check compares only the producer level, which bodies of several lines can share;
    // this ties the body to its own line.
    return body.startIdx == line_idx;
}

void Stand_P0_Controller::BeginCycle(CarProd_Controller& /*body*/) {
    stage = 1;
    Servo(kServoPitch);
}

void Stand_P0_Controller::CheckFinish() {
    StandKind::CheckFinish();
    // Leaving stage 7 keeps Update from finishing again on the next frame.
    stage = 0;
}

void Stand_P0_Controller::Update() {
    const StandController* flags = standC.Get();
    // The flag stays set until CheckFinish clears it, so one work step carries the press through
    // stages 3 to 6.
    const bool stepDone = flags != nullptr && flags->preparedByWorker;
    if (stage == 1 || stage == 2) {
        RunFrontPress();
    } else if (stepDone && (stage == 3 || stage == 4)) {
        RunMainPress();
    } else if (stepDone && (stage == 5 || stage == 6)) {
        RunBackPress();
    } else if (stage == 7) {
        CheckFinish();
    }
}

void Stand_P0_Controller::RunFrontPress() {
    const float speed = movePressBackFrontSpeed;
    // Runs in both stages, so a body slower than the press keeps riding while the press opens; the
    // stage change does not wait for it.
    MoveBodyToward(pos_1);
    if (stage == 1) {
        const float closed = Coordinate(press_front_pos_1, kX);
        // With the point at 0.5 the target is 0.51, so the last step ends past 0.5 even if the
        // change of frames rounds the result slightly.
        if (MoveAxis(press_front, kX, closed + kBeyond, speed) >= closed) {
            stage = 2;
            Servo(kServoPitch);
        }
    } else {
        const float open = Coordinate(press_front_pos_0, kX);
        if (MoveAxis(press_front, kX, open - kBeyond, speed) <= open) {
            stage = 3;
            Servo(-kServoPitch);
        }
    }
}

void Stand_P0_Controller::RunMainPress() {
    if (stage == 3) {
        const float down = Coordinate(press_pos_1, kY);
        if (MoveAxis(press, kY, down - kBeyond, movePressSpeed) <= down) {
            stage = 4;
            // The stage changes in the same branch, so the hit happens once per stroke.
            Hit();
        }
    } else {
        const float up = Coordinate(press_pos_0, kY);
        if (MoveAxis(press, kY, up + kBeyond, movePressSpeed) >= up) {
            stage = 5;
            Servo(kServoPitch);
        }
    }
}

void Stand_P0_Controller::RunBackPress() {
    const float speed = movePressBackFrontSpeed;
    MoveBodyToward(pos_0);
    if (stage == 5) {
        const float pushed = Coordinate(press_back_pos_1, kX);
        if (MoveAxis(press_back, kX, pushed - kBeyond, speed) <= pushed) {
            stage = 6;
            // The stage has just left 5, so one cycle asks for one new body.
            OnStandEnable();
            Servo(kServoPitch);
        }
    } else {
        const float back = Coordinate(press_back_pos_0, kX);
        if (MoveAxis(press_back, kX, back + kBeyond, speed) >= back) {
            stage = 7;
            Servo(-kServoPitch);
        }
    }
}

float Stand_P0_Controller::MoveAxis(const Ref<GameObject>& object, int axis, float target,
                                    float speed) {
    GameObject* moved = object.Get();
    // A missing press reports its target, which lies beyond the threshold, so the cycle goes on
    // instead of sticking in this stage.
    if (moved == nullptr) return target;
    Transform& stand = transform();
    Vec3 local = stand.InverseTransformPoint(moved->transform().Position());
    // Only the chosen coordinate changes; the other two go back as they were read, so the press
    // slides along one axis however the stand is turned in the world.
    local[axis] =
        MoveTowards(local[axis], target, speed * speedMultiplier * scene().time().deltaTime);
    moved->transform().SetPosition(stand.TransformPoint(local));
    return local[axis];
}

float Stand_P0_Controller::Coordinate(const Ref<GameObject>& point, int axis) const {
    const GameObject* p = point.Get();
    // A missing point reads as 0, the stand's own origin on that axis.
    return p != nullptr ? transform().InverseTransformPoint(p->transform().Position())[axis] : 0.0f;
}

// The body keeps its height.
void Stand_P0_Controller::MoveBodyToward(const Ref<GameObject>& point) {
    CarProd_Controller* body = carProd.Get();
    const GameObject* p = point.Get();
    if (body == nullptr || p == nullptr) return;
    Transform& t = body->transform();
    const Vec3 from = t.Position();
    const Vec3 at = p->transform().Position();
    const float step = moveProdSpeed * speedMultiplier * scene().time().deltaTime;
    // Works in world space, unlike MoveAxis, and takes the body's own y as the target height, so
    // the step is spent on x and z alone.
    t.SetPosition(MoveTowards(from, Vec3(at.x, from.y, at.z), step));
}

void Stand_P0_Controller::Servo(float pitch) {
    if (AudioSource* source = audioSource_servo.Get()) {
        // The pitch is set first so that the sound starts with it.
        source->SetPitch(pitch);
        source->PlayOneShot(aclip_servo);
    }
}

// The main press is down: the raw body is now a chassis.
void Stand_P0_Controller::Hit() {
    if (ParticleEffect* effect = particle_hit.Get()) effect->Play();
    if (CarProd_Controller* body = carProd.Get()) body->ChangeMeshToChassis();
    if (AudioSource* source = audioSource_explosion.Get()) source->PlayOneShot(aclip_explosion);
}

}  // namespace tw
