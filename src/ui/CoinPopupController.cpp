/*
 * Flies one pop-up in two tweened legs and then retires it. The spawner sets startPos and target,
 * calls ResetMiddlePos to choose the scatter point, clears finished (which starts true and blocks
 * the arrival test) and calls StartMovement. A delayed call begins the second leg and the
 * shrinking, while Update measures the distance to the target each frame and hands over to Arrive.
 */
#include "ui/CoinPopupController.h"

#include <cmath>

#include "platform/anim/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTweens.h"
#include "state/DataBase.h"
#include "ui/UI_Hud.h"

namespace tw {

void CoinPopupController::Awake() { rectTransform = gameObject().GetComponent<UiRect>(); }

void CoinPopupController::Start() {
    dataBase = DataBase::Instance();
    ui_hud = UI_Hud::Instance();
    if (DataBase* db = dataBase.Get())
        audioSource_database = db->gameObject().GetComponent<AudioSource>();
}

Vec3 CoinPopupController::RandomCircle(Vec3 center, float _maxRadius) {
    Random& random = scene().random();
    // The factor converts degrees to radians. As both radii are at most _maxRadius, the point
    // stays within that circle: at 45 degrees with r1 = 100 and r2 = 20 the offset is about (70.7,
    // 14.1). The centre's z is dropped.
    const float angle = random.Value() * 360.0f * 0.017453292f;
    const float r1 = random.Range(0.0f, _maxRadius);
    const float r2 = random.Range(0.0f, _maxRadius);
    return Vec3(center.x + r1 * std::sin(angle), center.y + r2 * std::cos(angle), 0.0f);
}

void CoinPopupController::ResetMiddlePos() { middlePos = RandomCircle(startPos, radius); }

void CoinPopupController::StartMovement() {
    MoveToTarget_1();
    // The delay counts from the start of the first leg, not from its end. With the default 0.45 s
    // leg the pop-up rests at middlePos for about 0.55 s.
    Invoke(kSecondLeg, [this] { ChangeBool(); });
}

void CoinPopupController::MoveToTarget_1() {
    if (UiRect* rect = rectTransform.Get())
        TweenLayerPosition(*rect, Vec2(middlePos), phase1_duration, Ease::InOutExpo);
}

void CoinPopupController::ChangeBool() { MoveToTarget_2(); }

// The first leg is left running: when it is longer than a second both move.
void CoinPopupController::MoveToTarget_2() {
    scale = true;
    if (UiRect* rect = rectTransform.Get())
        TweenLayerPosition(*rect, target, phase2_duration, Ease::InOutExpo);
}

void CoinPopupController::Update() {
    UiRect* rect = rectTransform.Get();
    if (rect == nullptr) return;
    if (!finished && glm::distance(rect->Position(), target) <= kArrival) Arrive();
    if (!scale) return;
    // The cap keeps a long frame from turning the scale negative. At speed 1.5 a 0.02 s frame
    // gives k = 0.03 and keeps 97% of the scale; a 1 s frame would give 1.5 and is cut to 1, which
    // shrinks it to zero.
    const float k = std::min(1.0f, scale_speed * scene().time().deltaTime);
    rect->SetScale(rect->scale() * (1.0f - k));
}

void CoinPopupController::Arrive() {
    finished = true;
    if (GameObject* image = img.Get()) image->SetActive(false);
    scale = false;
    gameObject().SetActive(false);
    DataBase* db = dataBase.Get();
    // The sound plays on the DataBase object's source, not on one of this object's, which has just
    // been deactivated.
    if (AudioSource* sound = audioSource_database.Get(); sound != nullptr && db != nullptr)
        sound->PlayOneShot(db->aclip_coinAdd);
}

}  // namespace tw
