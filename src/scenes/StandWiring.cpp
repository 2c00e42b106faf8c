/*
 * Turns a bare stand object into a working one by adding a controller and filling its fields.
 * Moving parts and positions are looked up among the stand's existing children, while most effects
 * and sounds are created here as new children. Press serves producer 0 and takes its speeds from
 * the layout; Animated serves the other kinds, choosing the controller in AddKind and then setting
 * the fields common to all of them. The stand's parts must exist before either is called, because
 * a part is looked up once and a missing one leaves its field empty.
 */
#include "scenes/StandWiring.h"

#include "factory/CarProd_Spawner.h"
#include "factory/Stand_P0_Controller.h"
#include "factory/Stand_P1_Controller.h"
#include "factory/Stand_P2_Controller.h"
#include "factory/Stand_P3_Controller.h"
#include "factory/Stand_P4_Controller.h"
#include "factory/Stand_P5_Controller.h"
#include "factory/Stand_P6_Controller.h"
#include "factory/Stand_P7_Controller.h"
#include "factory/Stand_P8_Controller.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AudioSource.h"
#include "platform/anim/ParticleEffect.h"
#include "scenes/SceneLayout.h"

namespace tw {

namespace {

// A missing part gives an empty Ref, not an error, so a name that differs between the stand data
// and this code shows up only as an unset field. The path may go through several levels, as in
// HookArm/Hook.
Ref<GameObject> Part(GameObject& stand, const char* path) {
    Transform* found = stand.transform().Find(path);
    return found != nullptr ? Ref<GameObject>(found->gameObject()) : Ref<GameObject>();
}

template <class T>
T& Effect(GameObject& stand, const char* name) {
    // The component gets a child object of its own, so a stand can carry several of the same type,
    // such as the two audio sources of the press.
    GameObject& holder = stand.scene().CreateObject(name, &stand);
    return holder.AddComponent<T>();
}

Ref<AudioSource> Welding(GameObject& stand) {
    AudioSource& source = Effect<AudioSource>(stand, "audioSource_welding");
    source.clip = "welding";
    return source;
}

void Identify(StandKind& kind, int producer, int line) {
    kind.prodLvl = producer;
    kind.line_idx = producer * SceneLayout::kLines + line;
}

std::vector<Ref<ParticleEffect>> Effects(GameObject& stand, int count) {
    std::vector<Ref<ParticleEffect>> effects;
    for (int i = 0; i < count; ++i) {
        // The children are named Effect_0, Effect_1 and so on, and their place in the list is the
        // same number.
        effects.push_back(Effect<ParticleEffect>(stand, ("Effect_" + std::to_string(i)).c_str()));
    }
    return effects;
}

// A spray on each named part, with the mist effect on its first child.
std::vector<Ref<ParticleEffect>> Sprays(GameObject& stand,
                                        std::initializer_list<const char*> parts) {
    std::vector<Ref<ParticleEffect>> sprays;
    for (const char* name : parts) {
        GameObject* part = Part(stand, name).Get();
        // A missing part is skipped, so the list can be shorter than the names and later sprays
        // move up: without SprayL, index 0 holds SprayR.
        if (part == nullptr) continue;
        sprays.push_back(part->AddComponent<ParticleEffect>());
        stand.scene().CreateObject("Mist", part).AddComponent<ParticleEffect>();
    }
    return sprays;
}

// The kind's controller with its parts bound; null for a kind without one.
AnimatedStand* AddKind(GameObject& stand, int kind, const std::shared_ptr<const ClipSet>& clips) {
    // Every branch binds only what its own controller has; the fields shared by all kinds are left
    // to Animated. A new kind needs its branch here, otherwise its stand gets no controller.
    switch (kind) {
        case 1: {
            auto& c = stand.AddComponent<Stand_P1_Controller>();
            c.hook_arm = Part(stand, "HookArm");
            c.platform = Part(stand, "Platform");
            c.inst_pos = Part(stand, "inst_pos");
            c.particles_hit = Effects(stand, 2);
            return &c;
        }
        case 2: {
            auto& c = stand.AddComponent<Stand_P2_Controller>();
            c.hook_arm = Part(stand, "HookArm");
            c.instantiateFrame_pos = Part(stand, "instantiateFrame_pos");
            // The machine has an animator of its own beside the stand's, fed from the same clip
            // set, so the two can play different clips at once. Without a Machine part the field
            // stays unset.
            if (GameObject* machine = Part(stand, "Machine").Get()) {
                c.animator_machine = machine->AddComponent<Animator>(clips);
            }
            return &c;
        }
        case 3: {
            auto& c = stand.AddComponent<Stand_P3_Controller>();
            c.robot_arm = Part(stand, "RobotArmR");
            c.platform = Part(stand, "Platform");
            c.instantiateEngine_pos = Part(stand, "instantiateEngine_pos");
            c.particle_hit = Effect<ParticleEffect>(stand, "particle_hit");
            c.audioSource_welding = Welding(stand);
            return &c;
        }
        case 4: {
            auto& c = stand.AddComponent<Stand_P4_Controller>();
            c.platform_l = Part(stand, "PlatformL");
            c.platform_r = Part(stand, "PlatformR");
            c.robotArm_l = Part(stand, "RobotArmL");
            c.robotArm_r = Part(stand, "RobotArmR");
            c.instantiateSeat_f_pos = Part(stand, "instantiateSeat_f_pos");
            c.instantiateSeat_b_pos = Part(stand, "instantiateSeat_b_pos");
            c.particles_hit = Effects(stand, 2);
            c.audioSource_welding = Welding(stand);
            return &c;
        }
        case 5: {
            auto& c = stand.AddComponent<Stand_P5_Controller>();
            c.hook_arm = Part(stand, "HookArm");
            c.platform_l = Part(stand, "PlatformL");
            c.platform_r = Part(stand, "PlatformR");
            c.robotArm_l = Part(stand, "RobotArmL");
            c.robotArm_r = Part(stand, "RobotArmR");
            c.instantiateMask_front_pos = Part(stand, "instantiateMask_front_pos");
            c.instantiateMask_back_pos = Part(stand, "instantiateMask_back_pos");
            c.particles_hit = Effects(stand, 2);
            c.audioSource_welding = Welding(stand);
            return &c;
        }
        case 6: {
            auto& c = stand.AddComponent<Stand_P6_Controller>();
            // These effects sit on the nozzle parts themselves, not on new children of the stand,
            // so they follow the parts when those move.
            c.particles_hit = Sprays(stand, {"SprayL", "SprayR"});
            return &c;
        }
        case 7:
            return &stand.AddComponent<Stand_P7_Controller>();
        case 8: {
            auto& c = stand.AddComponent<Stand_P8_Controller>();
            c.tester = Part(stand, "Tester");
            return &c;
        }
        default:
            return nullptr;
    }
}

}  // namespace

void StandWiring::Press(GameObject& stand, int line, const SceneLayout& layout,
                        CarProd_Spawner& spawner) {
    // The layout supplies only the three speeds; the end positions of each moving piece come from
    // marker children in pairs ending in _0 and _1, so moving a marker in the stand data changes
    // the travel without a change here.
    const SceneLayout::Press& data = layout.stands.press;
    Stand_P0_Controller& press = stand.AddComponent<Stand_P0_Controller>();
    Identify(press, 0, line);
    press.press = Part(stand, "Press");
    press.press_front = Part(stand, "PressFront");
    press.press_back = Part(stand, "PressBack");
    press.pos_0 = Part(stand, "pos_0");
    press.pos_1 = Part(stand, "pos_1");
    press.press_pos_0 = Part(stand, "press_pos_0");
    press.press_pos_1 = Part(stand, "press_pos_1");
    press.press_front_pos_0 = Part(stand, "press_front_pos_0");
    press.press_front_pos_1 = Part(stand, "press_front_pos_1");
    press.press_back_pos_0 = Part(stand, "press_back_pos_0");
    press.press_back_pos_1 = Part(stand, "press_back_pos_1");
    press.moveProdSpeed = data.moveProdSpeed;
    press.movePressSpeed = data.movePressSpeed;
    press.movePressBackFrontSpeed = data.movePressBackFrontSpeed;
    press.particle_hit = Effect<ParticleEffect>(stand, "particle_hit");
    press.audioSource_explosion = Effect<AudioSource>(stand, "audioSource_explosion");
    press.audioSource_servo = Effect<AudioSource>(stand, "audioSource_servo");
    press.carProd_Spawner = spawner;
}

void StandWiring::Animated(GameObject& stand, int kind, int line,
                           std::shared_ptr<const ClipSet> clips,
                           std::shared_ptr<const CarModels> carModels) {
    // The animator is added before the kind is known to be valid, so a stand of an unknown kind
    // keeps its animator but gets no controller and no number.
    Animator& animator = stand.AddComponent<Animator>(clips);
    AnimatedStand* controller = AddKind(stand, kind, clips);
    if (controller == nullptr) return;
    // The pointer is this function's own copy, so it can be moved on; a null one is passed through
    // as it is.
    controller->carModels = std::move(carModels);
    Identify(*controller, kind, line);
    controller->animator_main = animator;
    // Looked up for every kind, so a stand without a hook arm simply has an empty hook.
    controller->hook = Part(stand, "HookArm/Hook");
}

}  // namespace tw
