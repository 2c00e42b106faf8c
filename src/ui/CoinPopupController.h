#pragma once
// One pooled pop-up of the HUD's gem effect: it flies from where it was spawned
// to a point scattered near it, then (1 s after the start) to the gem counter
// while shrinking, and frees itself within 3 units of the counter with the
// arrival sound. It stands for a tenth of the amount but credits nothing: the
// amount was credited when it was earned.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class AudioSource;
class DataBase;
class UI_Hud;
class UiRect;

class CoinPopupController : public Component {
public:
    static constexpr float kArrival = 3.0f;  // layer units from the target
    static constexpr float kSecondLeg = 1.0f;

    Ref<DataBase> dataBase;
    Ref<UI_Hud> ui_hud;
    Vec3 startPos{0.0f};
    Vec3 middlePos{0.0f};
    float phase1_duration = 0.45f;
    float phase2_duration = 0.6f;
    float scale_speed = 1.5f;
    float radius = 140.0f;
    bool scale = false;
    double coins = 0.0;  // shown nowhere, credited nowhere
    Vec2 target{0.0f};
    Ref<GameObject> img;
    Vec2 velocity{0.0f};
    Ref<UiRect> rectTransform;
    Ref<AudioSource> audioSource_database;
    bool finished = true;

    // A point around `center`: a random angle, and a random distance up to
    // `_maxRadius` drawn apart for each axis.
    Vec3 RandomCircle(Vec3 center, float _maxRadius);
    void ResetMiddlePos();
    void StartMovement();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void MoveToTarget_1();
    void ChangeBool();
    void MoveToTarget_2();
    void Arrive();
};

}  // namespace tw
