/*
 * Keeps components in step with whether their object is active. Attach ties a new component to its
 * owner and scene and, on an active object, wakes it at once; later changes of the active flag or
 * the parent go through RefreshActivity, which walks the components and then the children. Both
 * call Awake before making a component live.
 */
#include "platform/scene/GameObject.h"

#include <utility>

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"

namespace tw {

GameObject::GameObject(Scene& scene, ObjectId id, std::string objectName)
    : name(std::move(objectName)), scene_(&scene), id_(id), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    // An object queued for destruction counts as inactive at once, and so do its descendants,
    // through the walk up the parents.
    if (!activeSelf_ || destroyQueued_) return false;
    const Transform* parent = transform_.Parent();
    return parent == nullptr || parent->gameObject().activeInHierarchy();
}

void GameObject::SetTag(std::string tag) {
    if (tag == tag_) return;
    scene_->Untag(*this);
    tag_ = std::move(tag);
    scene_->ListTagged(*this);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActivity();
}

void GameObject::OnParentChanged() { RefreshActivity(); }

void GameObject::Attach(std::unique_ptr<Component> component, int executionOrder,
                        bool wantsUpdate) {
    Component& c = *component;
    c.owner_ = this;
    c.transform_ = &transform_;
    c.scene_ = scene_;
    c.executionOrder_ = executionOrder;
    c.wantsUpdate_ = wantsUpdate;
    components_.push_back(std::move(component));
    scene_->Register(c);
    if (c.wantsTriggerStay_) scene_->physics().NoteStayListener();
    // A component held back here is woken by RefreshActivity when that finds the object active and
    // building_ at 0.
    if (scene_->building_ > 0 || !activeInHierarchy()) return;
    c.awoken_ = true;
    c.Awake();
    // Awake may have disabled the component, switched the object off or already made the component
    // live, so all three are tested.
    if (c.enabled_ && !c.live_ && activeInHierarchy()) c.GoLive();
}

void GameObject::RefreshActivity() {
    const bool shouldLive = scene_->building_ == 0 && activeInHierarchy();
    // Callbacks may add components or children: walk by index and by copy.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (shouldLive) {
            if (!c.awoken_) {
                // Set before the call, so that a refresh started from Awake does not wake it
                // twice.
                c.awoken_ = true;
                c.Awake();
            }
            if (c.enabled_ && !c.live_ && activeInHierarchy()) c.GoLive();
        } else if (c.live_) {
            c.Deactivate();
        }
    }
    const std::vector<Transform*> children = transform_.Children();
    for (Transform* child : children) child->gameObject().RefreshActivity();
}

}  // namespace tw
