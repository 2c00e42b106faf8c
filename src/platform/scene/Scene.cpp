/*
 * Stores a scene's objects, runs its frame and takes it down. Objects sit in slots reached by id,
 * and creationOrder_ keeps the ids in order of making, gone ones included, so walks resolve each
 * id through Get. Components enter by Register, pass RunStarts once and stay in the sorted
 * updates_ for as long as Relist finds them runnable. Destroy only queues; within Step,
 * FlushDestroys comes last, so component pointers held by the start and update passes are not
 * freed under them.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <utility>

#include "platform/core/Delegate.h"
#include "platform/input/InputState.h"
#include "platform/nav/NavSurface.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Camera.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/UiCanvas.h"

namespace tw {

// random_ takes its seed from settings_, since the parameter is moved from by then; settings_ must
// stay declared ahead of it. tweens_ and ui_ receive *this before the object lists exist.
Scene::Scene(SceneSettings settings)
    : settings_(std::move(settings)),
      random_(settings_.seed),
      routines_(time_),
      physics_(std::make_unique<PhysicsWorld>()),
      navSurface_(std::make_unique<NavSurface>()),
      tweens_(std::make_unique<TweenService>(*this)),
      input_(std::make_unique<InputState>()),
      camera_(std::make_unique<Camera>()),
      ui_(std::make_unique<UiCanvas>(*this)) {
    ++liveScenes_;
}

Scene::~Scene() { TearDown(); }

void Scene::NoteHierarchyChange(const GameObject& moved) {
    ++hierarchyVersion_;
    ui_->NoteMoved(moved);
}

// Reuses the slot freed last, if there is one. The generation is raised before use, so a new
// slot's first id has generation 1, not the empty 0, and slot 3 freed at generation 1 comes back
// as {3, 2}, which ids of the old object do not match.
GameObject& Scene::CreateObject(std::string objectName, GameObject* parent) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
        generations_.push_back(0);
    }
    const ObjectId id{index, ++generations_[index]};
    slots_[index] = std::make_unique<GameObject>(*this, id, std::move(objectName));
    GameObject& object = *slots_[index];
    object.creationIndex_ = nextObjectIndex_++;
    ++liveObjects_;
    creationOrder_.push_back(id);
    if (parent != nullptr) object.transform().SetParent(&parent->transform(), false);
    return object;
}

// building_ counts nested calls: an Instantiate inside a template finds it still above zero and
// refreshes nothing, leaving that to the outermost call. The position is set after parenting
// because it is in world space.
GameObject& Scene::Instantiate(const Template& build, std::string objectName, Vec3 position,
                               Quat rotation, GameObject* parent) {
    ++building_;
    GameObject& root = CreateObject(std::move(objectName), parent);
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    build(root);
    --building_;
    if (building_ == 0) root.RefreshActivity();
    return root;
}

// Queues the id, not the pointer, so asking twice, or for a child that went with its parent, finds
// null in FlushDestroys and does nothing.
void Scene::Destroy(GameObject& object) { destroyQueue_.push_back(object.id()); }

GameObject* Scene::Find(const std::string& objectName) const {
    for (ObjectId id : creationOrder_) {
        GameObject* object = Get(id);
        if (object != nullptr && object->name == objectName) return object;
    }
    return nullptr;
}

std::vector<GameObject*> Scene::FindWithTag(const std::string& objectTag) const {
    std::vector<GameObject*> found;
    if (objectTag.empty()) {
        for (ObjectId id : creationOrder_) {
            GameObject* object = Get(id);
            if (object != nullptr && object->tag().empty()) found.push_back(object);
        }
        return found;
    }
    const auto list = tagged_.find(objectTag);
    if (list != tagged_.end()) found = list->second;
    return found;
}

namespace {

bool CreatedBefore(const GameObject* a, const GameObject* b) {
    return a->creationIndex() < b->creationIndex();
}

}  // namespace

// An old object can be tagged late, so it is inserted by creation index: with 2, 5 and 9 listed, 4
// goes before 5.
void Scene::ListTagged(GameObject& object) {
    if (object.tag().empty()) return;
    std::vector<GameObject*>& list = tagged_[object.tag()];
    list.insert(std::upper_bound(list.begin(), list.end(), &object, CreatedBefore), &object);
}

// Must run while the object still has the tag it was listed under, since that tag picks the list
// to search.
void Scene::Untag(GameObject& object) {
    if (object.tag().empty()) return;
    std::vector<GameObject*>& list = tagged_[object.tag()];
    const auto at = std::lower_bound(list.begin(), list.end(), &object, CreatedBefore);
    if (at != list.end() && *at == &object) list.erase(at);
}

// Goes by index and rereads the size because fn may create objects; those are appended and visited
// too.
void Scene::ForEachObject(const std::function<void(GameObject&)>& fn) const {
    for (std::size_t i = 0; i < creationOrder_.size(); ++i) {
        if (GameObject* object = Get(creationOrder_[i])) fn(*object);
    }
}

void Scene::Register(Component& component) {
    component.creationIndex_ = nextCreationIndex_++;
    pendingStarts_.push_back(&component);
}

// The clocks move before any phase reads them. With deltaTime 0.02 and timeScale 0.5,
// time_.deltaTime is 0.01 while unscaledDeltaTime stays 0.02.
void Scene::Step(float deltaTime) {
    time_.unscaledDeltaTime = deltaTime;
    time_.deltaTime = deltaTime * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += deltaTime;
    ++time_.frameCount;

    physics_->Step();
    DeliverTaps();
    RunStarts();
    ui_->ProcessPointer(*input_);
    RunUpdates();
    routines_.ResumeDue();
    tweens_->Advance(time_);
    FlushDestroys();
}

// A tap needs press and release over the same object; both may fall in one frame, as the press is
// stored first. Over nothing, both ids are empty and match, but Get gives null. An object
// destroyed in between cannot match, even if its slot was reused.
void Scene::DeliverTaps() {
    const InputState& in = *input_;
    if (!in.pointerDown && !in.pointerUp) return;
    const Ray ray = camera_->ScreenPointToRay(in.pointerPosition, in.screenSize);
    RaycastHit hit;
    const bool struck = physics_->Raycast(ray, camera_->farPlane, ~0u, hit);
    const ObjectId target = struck ? hit.collider->gameObject().id() : ObjectId{};
    if (in.pointerDown) tapTarget_ = target;
    if (!in.pointerUp) return;
    const ObjectId pressed = std::exchange(tapTarget_, ObjectId{});
    GameObject* object = (pressed == target) ? Get(target) : nullptr;
    if (object == nullptr) return;
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
        Component& c = *object->components_[i];
        if (c.live_) c.OnTap();
    }
}

// The first batch of a frame holds every component not yet started that is,
// or has been since its last turn, live; a dormant one going live while that
// batch runs joins it if its turn is still to come, else waits for the next
// frame, as if it had been in the batch all along. Components added by a
// Start form the next batch of the same frame.
void Scene::RunStarts() {
    pendingStarts_.insert(pendingStarts_.end(), woken_.begin(), woken_.end());
    woken_.clear();
    bool first = true;
    while (!pendingStarts_.empty()) {
        std::vector<Component*> batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        std::stable_sort(batch.begin(), batch.end(), StartsBefore);
        RunStartBatch(batch, first);
        first = false;
    }
}

// The position is a member and the loop goes by index because NoteLive may insert into the first
// batch during a Start, after batchAt_.
void Scene::RunStartBatch(std::vector<Component*>& batch, bool first) {
    if (first) firstBatch_ = &batch;
    for (batchAt_ = 0; batchAt_ < batch.size(); ++batchAt_) {
        Component* c = batch[batchAt_];
        if (c->started_) continue;
        if (!c->live_) {
            c->dormant_ = true;
            continue;
        }
        // Relist needs started_ set. Listing comes before Start, so the component gets its first
        // Update in this same frame unless something stops it running.
        c->started_ = true;
        Relist(*c);
        c->Start();
    }
    firstBatch_ = nullptr;
}

// A component that is not dormant has started or is still queued. With (order, creation) keys,
// while (0, 4) starts, a dormant (0, 7) is inserted ahead of (0, 9), but (0, 3) has missed its
// turn and goes to woken_.
void Scene::NoteLive(Component& component) {
    if (!component.dormant_) return;
    component.dormant_ = false;
    std::vector<Component*>* batch = firstBatch_;
    if (batch == nullptr || !StartsBefore((*batch)[batchAt_], &component)) {
        woken_.push_back(&component);
        return;
    }
    const auto at = std::upper_bound(batch->begin() + static_cast<std::ptrdiff_t>(batchAt_) + 1,
                                     batch->end(), &component, StartsBefore);
    batch->insert(at, &component);
}

void Scene::RunUpdates() {
    // Components added during the pass wait for their Start; one that goes
    // live or wakes during it runs when its turn is still to come.
    for (updateNext_ = 0; updateNext_ < updates_.size();) {
        // Moving past the entry before its Update lets ListUpdater and UnlistUpdater correct
        // updateNext_ during the call.
        running_ = updates_[updateNext_++];
        running_->Update();
    }
    running_ = nullptr;
}

// Listed while it would run: started, live, wanting updates and awake.
void Scene::Relist(Component& component) {
    const bool runs =
        component.wantsUpdate_ && !component.asleep_ && component.live_ && component.started_;
    if (runs == component.listed_) return;
    if (runs) {
        ListUpdater(component);
    } else {
        UnlistUpdater(component);
    }
}

// Keys (order, creation) are unique, so the list is searched, never walked.
void Scene::ListUpdater(Component& component) {
    // An insert before the running entry shifts it right. With C running at index 2 and
    // updateNext_ 3, an earlier key moves C to 3, so updateNext_ must become 4 or C runs twice.
    const auto at = std::upper_bound(updates_.begin(), updates_.end(), &component, StartsBefore);
    if (running_ != nullptr && !StartsBefore(running_, &component)) ++updateNext_;  // turn passed
    updates_.insert(at, &component);
    component.listed_ = true;
}

// The component must be listed and its key unchanged since, as the search result is erased
// unchecked. Removing an entry already passed shifts the rest left; without the decrement the next
// updater would be skipped.
void Scene::UnlistUpdater(Component& component) {
    const auto at = std::lower_bound(updates_.begin(), updates_.end(), &component, StartsBefore);
    if (static_cast<std::size_t>(at - updates_.begin()) < updateNext_) --updateNext_;
    updates_.erase(at);
    component.listed_ = false;
}

void Scene::Sleep(Component& component) {
    component.asleep_ = true;
    Relist(component);
}

void Scene::Wake(Component& component) {
    component.asleep_ = false;
    Relist(component);
}

// Destroy hooks may queue more objects, which the outer loop takes in the same flush. Moving the
// queue out keeps those pushes off the vector being walked.
void Scene::FlushDestroys() {
    while (!destroyQueue_.empty()) {
        std::vector<ObjectId> batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (ObjectId id : batch) {
            if (GameObject* object = Get(id)) DestroyNow(*object);
        }
    }
    // Walks of creationOrder_ skip the gone; compacting only once they are an
    // eighth of it keeps a frame with one destroy from paying for the whole list.
    const std::size_t gone = creationOrder_.size() - liveObjects_;
    // With 80 entries, 10 gone leaves the list alone (80 > 80 fails) and 11 gone compacts it.
    if (gone * 8 > creationOrder_.size())
        std::erase_if(creationOrder_, [this](ObjectId id) { return !IsAlive(id); });
}

// The subtree is collected after OnDisable, so it reflects any reparenting done there. The
// OnDestroy calls all come before the first Release, so hooks can still reach the rest of the
// subtree.
void Scene::DestroyNow(GameObject& object) {
    object.destroyQueued_ = true;
    object.RefreshActivity();  // OnDisable through the subtree
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* o : subtree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.awoken_) c.OnDestroy();
        }
    }
    // Otherwise the parent's child list would keep a pointer to a freed Transform.
    object.transform().SetParent(nullptr, false);
    for (GameObject* o : subtree) Release(*o);
}

void Scene::CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform().Children()) CollectSubtree(child->gameObject(), out);
}

// The start lists, updates_ and tagged_ hold raw pointers, so the object leaves them before it is
// freed. The generation stays as it is; the null slot makes IsAlive false until CreateObject
// raises it.
void Scene::Release(GameObject& object) {
    for (const auto& c : object.components_) {
        std::erase(pendingStarts_, c.get());
        std::erase(woken_, c.get());
        if (c->listed_) UnlistUpdater(*c);
    }
    Untag(object);
    const ObjectId id = object.id();
    slots_[id.index].reset();
    freeSlots_.push_back(id.index);
    --liveObjects_;
}

void Scene::NotifyPause(bool paused) {
    ForEachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Scene::NotifyQuit() {
    ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); });
}

// Walks a copy of the ids because a handler may create objects and grow creationOrder_; those new
// objects are not called.
void Scene::ForEachLiveComponent(const std::function<void(Component&)>& fn) {
    std::vector<ObjectId> ids = creationOrder_;
    for (ObjectId id : ids) {
        GameObject* object = Get(id);
        if (object == nullptr) continue;
        for (std::size_t i = 0; i < object->components_.size(); ++i) {
            if (object->components_[i]->live_) fn(*object->components_[i]);
        }
    }
}

// Queues roots only, as DestroyNow takes their children along. The tornDown_ check comes after the
// flush: a second call, such as the destructor's, still destroys newer objects but does not lower
// liveScenes_ again.
void Scene::TearDown() {
    physics_->ForgetContacts();  // nothing is leaving: no trigger exits while everything goes
    for (ObjectId id : creationOrder_) {
        GameObject* object = Get(id);
        if (object != nullptr && object->transform().Parent() == nullptr) Destroy(*object);
    }
    FlushDestroys();
    routines_.StopAll();
    if (tornDown_) return;
    tornDown_ = true;
    // While another scene lives (a background load) its handlers are in the
    // same lists; the connections of this scene's components are gone already.
    if (--liveScenes_ == 0) StaticDelegate::ClearAll();
}

// Creation indices differ, so no two components tie, which the binary searches need. Order -10
// created last still precedes order 0 created first.
bool Scene::StartsBefore(const Component* a, const Component* b) {
    if (a->executionOrder_ != b->executionOrder_) return a->executionOrder_ < b->executionOrder_;
    return a->creationIndex_ < b->creationIndex_;
}

}  // namespace tw
