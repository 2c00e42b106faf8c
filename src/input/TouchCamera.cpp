/*
 * Moves a focus point over the ground and derives the camera from it. Gestures act only on this
 * object's position and on size_; Update then clamps both and Apply writes the scene's camera, so
 * a new way of moving belongs before Clamp. Pan measures with the camera as the last Apply left
 * it. The bounds are cached and worked out again when the hall's position or scale differs from
 * the copy kept with them.
 */
#include "input/TouchCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/JsonReader.h"
#include "platform/input/InputState.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiCanvas.h"

namespace tw {

namespace {

float Positive(const JsonReader& r) {
    const float v = r.Float();
    // Written as a negation so that NaN is turned down too.
    if (!(v > 0.0f)) r.Fail("expected a positive number");
    return v;
}

bool Ends(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

}  // namespace

TouchCamera::Settings TouchCamera::LoadSettings(const std::string& path) {
    const JsonReader r = JsonReader::Load(path);
    Settings s;
    s.yaw = r["yaw"].Float();
    s.pitch = r["pitch"].Float();
    // The lower limit keeps the view rays well off the horizontal, where GroundAt would find no
    // ground.
    if (s.pitch < 10.0f || s.pitch > 90.0f) r["pitch"].Fail("expected 10 to 90 degrees");
    s.distance = Positive(r["distance"]);
    s.focus = r["focus"].Vector3();
    s.minSize = Positive(r["minSize"]);
    s.maxSize = Positive(r["maxSize"]);
    if (s.maxSize < s.minSize) r["maxSize"].Fail("expected at least minSize");
    s.size = std::clamp(Positive(r["size"]), s.minSize, s.maxSize);
    s.wheelFactor = Positive(r["wheelFactor"]);
    s.keySpeed = Positive(r["keySpeed"]);
    s.outdoorsMin = r["outdoors"]["min"].Vector2();
    s.outdoorsMax = r["outdoors"]["max"].Vector2();
    s.margin = r["margin"].Float();
    return s;
}

void TouchCamera::Start() {
    size_ = settings.size;
    RecomputeBounds();
    Apply();
}

void TouchCamera::RecomputeBounds() {
    boundsMin_ = settings.outdoorsMin;
    boundsMax_ = settings.outdoorsMax;
    if (const GameObject* hall = floor.Get()) {
        floorPosition_ = hall->transform().Position();
        floorScale_ = hall->transform().LossyScale();
        const Vec2 centre(floorPosition_.x, floorPosition_.z);
        const Vec2 half = Vec2(floorScale_.x, floorScale_.z) * 0.5f;
        // The bounds are one rectangle around both areas: a hall from x -10 to 30 and outdoors
        // from -20 to 5 give -20 to 30, with a margin of 2 then -22 to 32.
        boundsMin_ = glm::min(boundsMin_, centre - half);
        boundsMax_ = glm::max(boundsMax_, centre + half);
    }
    boundsMin_ -= Vec2(settings.margin);
    boundsMax_ += Vec2(settings.margin);
}

void TouchCamera::ShowAll() {
    RecomputeBounds();
    size_ = settings.maxSize;
    const Vec2 centre = (boundsMin_ + boundsMax_) * 0.5f;
    transform().SetPosition(Vec3(centre.x, transform().Position().y, centre.y));
    Apply();
}

bool TouchCamera::FloorMoved() const {
    const GameObject* hall = floor.Get();
    return hall != nullptr && (hall->transform().Position() != floorPosition_ ||
                               hall->transform().LossyScale() != floorScale_);
}

void TouchCamera::Update() {
    if (FloorMoved()) RecomputeBounds();  // the hall grew
    Pinch();
    Pan();
    Wheel();
    Clamp();
    Apply();
}

void TouchCamera::Pan() {
    const InputState& input = scene().input();
    if (input.TouchCount() != 1) {
        // A finger left over from a pinch does not pan: only a new Began sets panning_ again.
        panning_ = false;
        return;
    }
    const Touch& touch = input.touches[0];
    if (touch.phase == TouchPhase::Began) {
        panning_ = enableDrag && !scene().ui().IsPointerOverUi(touch.position);
        lastPan_ = touch.position;
        return;
    }
    if (Ends(touch.phase)) {
        panning_ = false;
        return;
    }
    if (!panning_ || !enableDrag || touch.position == lastPan_) return;
    // Both points are taken with the same camera, so their difference is the ground the finger
    // passed; the focus moves against the finger.
    const Vec3 drag = GroundAt(lastPan_) - GroundAt(touch.position);
    transform().SetPosition(transform().Position() + Vec3(drag.x, 0.0f, drag.z));
    lastPan_ = touch.position;
}

void TouchCamera::Pinch() {
    const InputState& input = scene().input();
    if (input.TouchCount() != 2 || !enablePinch) {
        pinching_ = false;
        return;
    }
    const Touch& a = input.touches[0];
    const Touch& b = input.touches[1];
    if (Ends(a.phase) || Ends(b.phase)) {
        pinching_ = false;
        return;
    }
    const float spread = glm::distance(a.position, b.position);
    if (!pinching_) {
        // The first frame of a pinch only records the spread, as there is no earlier one to
        // compare with.
        pinching_ = !scene().ui().IsPointerOverUi((a.position + b.position) * 0.5f);
    } else if (spread > 1.0f && lastSpread_ > 1.0f) {
        // Fingers going from 100 to 200 pixels apart halve the size, which zooms in.
        size_ *= lastSpread_ / spread;
    }
    lastSpread_ = spread;
}

void TouchCamera::Wheel() {
    const InputState& input = scene().input();
    if (input.scrollDelta == 0.0f || !enablePinch) return;
    if (scene().ui().IsPointerOverUi(input.pointerPosition)) return;  // a list scrolls there
    // With a factor of 0.88 two steps give 0.7744 and a step back divides by 0.88, so equal steps
    // both ways cancel out.
    size_ *= std::pow(settings.wheelFactor, input.scrollDelta);
}

void TouchCamera::Clamp() {
    size_ = std::clamp(size_, settings.minSize, settings.maxSize);
    const Vec3 at = transform().Position();
    const Vec2 kept = glm::clamp(Vec2(at.x, at.z), boundsMin_, boundsMax_);
    if (kept != Vec2(at.x, at.z)) transform().SetPosition(Vec3(kept.x, at.y, kept.y));
}

void TouchCamera::Apply() {
    Camera& camera = scene().camera();
    const Vec3 focus = transform().Position();
    const float yaw = glm::radians(settings.yaw);
    const float pitch = glm::radians(settings.pitch);
    // Unit vector from the focus to the camera: yaw 0 and pitch 45 give about (0, 0.71, -0.71),
    // above and behind a view along +z.
    const Vec3 back(-std::sin(yaw) * std::cos(pitch), std::sin(pitch),
                    -std::cos(yaw) * std::cos(pitch));
    camera.position = focus + back * settings.distance;
    camera.LookAt(focus);
    camera.orthographicSize = size_;
    camera.farPlane = settings.distance * 3.0f;
}

Vec3 TouchCamera::GroundAt(Vec2 screenPoint) const {
    const Ray ray = scene().camera().ScreenPointToRay(screenPoint, scene().input().screenSize);
    if (std::abs(ray.direction.y) < 1e-4f) return ray.origin;
    return ray.At(-ray.origin.y / ray.direction.y);
}

}  // namespace tw
