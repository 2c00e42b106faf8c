#pragma once
// A scene: its objects, their components and the frame loop that drives them.
//
// One frame (Step):
//   1. input for the frame (set by the driver before Step)
//   2. physics: trigger enter / stay / exit
//   3. taps (before Update, so a tap sees the drag flag of its own gesture)
//   4. Start of components not yet started, by ExecutionOrder then creation
//      then the interface routes the pointer (presses, drags, releases)
//   5. Update, by ExecutionOrder then creation
//   6. routines that are due
//   7. tweens
//   8. deferred destroys
// Nothing iterates a hash container, so a seeded scene replays exactly.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/FrameTime.h"
#include "platform/core/Random.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectId.h"

namespace tw {

class Camera;
class InputState;
class NavSurface;
class PhysicsWorld;
class TweenService;
class UiCanvas;

// Builds an object tree under `root`; see Scene::Instantiate.
using Template = std::function<void(GameObject& root)>;

struct SceneSettings {
    std::string name = "Scene";
    std::uint64_t seed = 1;
    // Nobody draws this scene (the simulator): components skip work that only
    // changes the picture and nothing the game reads. The client never sets it.
    bool headless = false;
};

class Scene {
public:
    explicit Scene(SceneSettings settings = {});
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return settings_.name; }
    bool headless() const { return settings_.headless; }

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Builds `build` under a new object and only then wakes its components
    // (Awake, OnEnable) all at once, parents first.
    GameObject& Instantiate(const Template& build, std::string name, Vec3 position,
                            Quat rotation = kIdentityRotation, GameObject* parent = nullptr);
    // Marks the object and its children for destruction at the end of the frame.
    void Destroy(GameObject& object);
    bool IsAlive(ObjectId id) const {
        return !id.Empty() && id.index < slots_.size() && generations_[id.index] == id.generation &&
               slots_[id.index] != nullptr;
    }
    GameObject* Get(ObjectId id) const { return IsAlive(id) ? slots_[id.index].get() : nullptr; }
    // First root-level or nested object with this name, in creation order.
    GameObject* Find(const std::string& name) const;
    // Live objects with this tag, in creation order.
    std::vector<GameObject*> FindWithTag(const std::string& tag) const;
    // Every live object in creation order (for drawing and state dumps).
    void ForEachObject(const std::function<void(GameObject&)>& fn) const;
    std::size_t ObjectCount() const { return liveObjects_; }

    // Advances one frame of `deltaTime` unscaled seconds.
    void Step(float deltaTime);
    // The application was paused or resumed, or is quitting.
    void NotifyPause(bool paused);
    void NotifyQuit();
    // A component asks for the scene `name` to be built afresh in place of this
    // one; the program driving the scene does it after the frame (the last ask
    // wins). Empty: nothing asked.
    void RequestLoad(std::string name) { loadRequest_ = std::move(name); }
    const std::string& loadRequest() const { return loadRequest_; }
    // Disables and destroys everything now (components see OnDisable, OnDestroy).
    // The last scene torn down also empties every StaticDelegate.
    void TearDown();

    const FrameTime& time() const { return time_; }
    void SetTimeScale(float scale) { time_.timeScale = scale; }
    Random& random() { return random_; }
    RoutineScheduler& routines() { return routines_; }
    PhysicsWorld& physics() { return *physics_; }
    NavSurface& navSurface() { return *navSurface_; }
    TweenService& tweens() { return *tweens_; }
    InputState& input() { return *input_; }
    Camera& camera() { return *camera_; }
    UiCanvas& ui() { return *ui_; }

    // Bumped whenever any object changes parent or sibling order, so caches of
    // the hierarchy know when to look again. The interface canvas is told which
    // object moved and rebuilds only for its own objects.
    std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }
    void NoteHierarchyChange(const GameObject& moved);

private:
    inline static int liveScenes_ = 0;  // made and not yet torn down
    bool tornDown_ = false;
    friend class GameObject;
    friend class Component;

    void Register(Component& component);
    void ListTagged(GameObject& object);
    void Untag(GameObject& object);
    void NoteLive(Component& component);
    void RunStarts();
    void RunStartBatch(std::vector<Component*>& batch, bool first);
    void RunUpdates();
    void Relist(Component& component);
    void ListUpdater(Component& component);
    void UnlistUpdater(Component& component);
    void Sleep(Component& component);
    void Wake(Component& component);
    void FlushDestroys();
    void DeliverTaps();
    void DestroyNow(GameObject& object);
    static void CollectSubtree(GameObject& object, std::vector<GameObject*>& out);
    void Release(GameObject& object);
    static bool StartsBefore(const Component* a, const Component* b);
    void ForEachLiveComponent(const std::function<void(Component&)>& fn);

    SceneSettings settings_;
    std::string loadRequest_;
    FrameTime time_;
    Random random_;
    RoutineScheduler routines_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<NavSurface> navSurface_;
    std::unique_ptr<TweenService> tweens_;
    std::unique_ptr<InputState> input_;
    std::unique_ptr<Camera> camera_;
    std::unique_ptr<UiCanvas> ui_;

    std::vector<std::unique_ptr<GameObject>> slots_;
    std::vector<std::uint32_t> generations_;
    std::vector<std::uint32_t> freeSlots_;
    std::size_t liveObjects_ = 0;
    std::vector<ObjectId> creationOrder_;  // live and gone objects; compacted now and then
    // Tagged objects by tag, each list in creation order (untagged ones are not listed).
    std::map<std::string, std::vector<GameObject*>, std::less<>> tagged_;

    // Updaters that run: started, live and not asleep, sorted by (order,
    // creation); entries come and go in place, also during the pass.
    std::vector<Component*> updates_;
    std::size_t updateNext_ = 0;    // in the pass: the entry to run next
    Component* running_ = nullptr;  // in the pass: whose Update runs
    // Start: components added since the last look, and dormant ones that went
    // live since; dormant ones that stay inactive cost nothing per frame.
    std::vector<Component*> pendingStarts_;
    std::vector<Component*> woken_;
    std::vector<Component*>* firstBatch_ = nullptr;  // while it runs
    std::size_t batchAt_ = 0;
    std::vector<ObjectId> destroyQueue_;
    ObjectId tapTarget_;                   // what the pointer went down on
    std::uint64_t nextCreationIndex_ = 0;  // of components
    std::uint64_t nextObjectIndex_ = 0;
    std::uint64_t hierarchyVersion_ = 0;
    int building_ = 0;  // inside Instantiate: components wait to wake
};

}  // namespace tw
