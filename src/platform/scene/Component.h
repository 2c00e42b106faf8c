#pragma once
// Base of every behaviour attached to a GameObject.
//
// Lifecycle: Awake when the object is first active after the component was
// added (at once for an active object); OnEnable each time it becomes active
// and enabled; Start once, before its first Update, ordered by the class's
// ExecutionOrder (lower first) and then by creation; Update every frame while
// active and enabled; OnDisable when it stops being so (its routines stop);
// OnDestroy when the object is destroyed at the end of the frame.
//
// A class declares its start order with `static constexpr int ExecutionOrder = -100;`.
#include <functional>
#include <vector>

#include "platform/core/Delegate.h"
#include "platform/routine/Routine.h"

namespace tw {

class Collider;
class GameObject;
class Scene;
class Transform;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;
    // Calls `fn` after `seconds` of game time, unless stopped like a routine.
    RoutineHandle Invoke(float seconds, std::function<void()> fn);
    // Runs `handler` on every broadcast of `event` until this component stops
    // being active (call it from OnEnable); nothing to unsubscribe.
    void Listen(Delegate& event, Delegate::Handler handler);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    // The pointer was pressed and released over this object's collider.
    virtual void OnTap() {}
    // The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    // The component's Update would do nothing until WakeUpdates: the scene
    // stops calling it. Woken, it runs in exactly the frames it would have
    // run in anyway (this one, when its turn is still to come).
    void SleepUpdates();
    void WakeUpdates();

private:
    friend class GameObject;
    friend class PhysicsWorld;
    friend class Scene;

    GameObject* owner_ = nullptr;
    Transform* transform_ = nullptr;  // the owner's, kept for the many per-frame reads
    Scene* scene_ = nullptr;
    int executionOrder_ = 0;
    std::uint64_t creationIndex_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;     // OnEnable ran and OnDisable has not
    bool dormant_ = false;  // not started, and was not live when its turn to start came
    bool wantsUpdate_ = false;
    bool asleep_ = false;            // see SleepUpdates
    bool listed_ = false;            // in the scene's update list
    bool wantsTriggerStay_ = false;  // lets physics skip Stay for objects that ignore it
    // Marks it live, then OnEnable.
    void GoLive();
    // Stops routines and broadcasts, then OnDisable.
    void Deactivate();

    std::vector<RoutineHandle> routines_;
    std::vector<Connection> connections_;
    std::size_t pruneAt_ = 8;
};

}  // namespace tw
