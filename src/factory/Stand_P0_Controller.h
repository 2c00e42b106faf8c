#pragma once
// The press, the stand of producer 0, run in code by stage:
//   1 the body rides to the press position while the front press closes,
//   2 the front press opens, 3 and 4 the main press comes down (the body
//   becomes a chassis) and goes up, 5 the back press pushes the body out
//   (the line's next body is made as the stroke ends), 6 it returns,
//   7 finish. Stages 3 to 6 wait for the worker's step.
// Reference points are objects, compared in the stand's own frame: the front
// and back press move along its x, the main press along its y. Each target
// lies 0.01 beyond its point, so every threshold is reached.
#include <string>

#include "factory/StandKind.h"

namespace tw {

class AudioSource;
class CarProd_Spawner;
class ParticleEffect;

class Stand_P0_Controller : public StandKind {
public:
    static constexpr float kBeyond = 0.01f;
    static constexpr float kServoPitch = 0.6f;

    Ref<GameObject> press, press_back, press_front;
    Ref<GameObject> pos_0, pos_1;
    Ref<GameObject> press_pos_0, press_pos_1;
    Ref<GameObject> press_back_pos_0, press_back_pos_1;
    Ref<GameObject> press_front_pos_0, press_front_pos_1;
    float moveProdSpeed = 1.0f;
    float movePressSpeed = 1.0f;
    float movePressBackFrontSpeed = 1.0f;
    Ref<ParticleEffect> particle_hit;
    Ref<CarProd_Spawner> carProd_Spawner;
    Ref<AudioSource> audioSource_explosion, audioSource_servo;
    std::string aclip_explosion = "explosion";
    std::string aclip_servo = "servo";

    // Asks the spawner for a body for this line.
    void OnStandEnable();
    void CheckFinish() override;

    void Update() override;

protected:
    bool AcceptsBody(const CarProd_Controller& body) const override;
    void BeginCycle(CarProd_Controller& body) override;

private:
    void RunFrontPress();  // stages 1 and 2
    void RunMainPress();   // stages 3 and 4
    void RunBackPress();   // stages 5 and 6
    // Moves `object` along one axis of the stand's frame; returns where it is on it.
    float MoveAxis(const Ref<GameObject>& object, int axis, float target, float speed);
    float Coordinate(const Ref<GameObject>& point, int axis) const;
    void MoveBodyToward(const Ref<GameObject>& point);
    void Servo(float pitch);
    void Hit();
};

}  // namespace tw
