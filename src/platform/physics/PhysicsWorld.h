#pragma once
// The colliders of one scene, the trigger contacts between them, and queries.
//
// Ownership: objects own their colliders. A collider lists itself here while
// it is active and enabled and gets a slot (its pose, world shape and grid
// columns); contacts are pairs of slots. The world owns nothing of the scene.
//
// Contacts: two colliders of different objects are in contact while their
// shapes overlap and at least one of them is a trigger. Step re-tests only the
// colliders whose pose changed since the last Step (their transforms report
// it, see Transform::Watch) and new ones; a pair of unchanged colliders keeps
// its state. Each slot keeps the slots it is in contact with, so a Step costs
// what moved, not what touches: the contacts that go on are not walked, and
// those whose objects listen for stays are kept in a sorted list of their own.
// A collider's shape, trigger flag and isStatic are read when it joins and on
// its first Step (so they may be set right after adding it); re-enable a
// collider to change them later.
//
// Padded bounds: each collider is listed by its bounds grown by a margin, and
// keeps the list of colliders whose padded bounds meet its own (pairs that can
// make a contact). While its bounds stay inside the padded ones, a moving
// collider is tested against that list only, without the grid; when it leaves
// them it is padded and listed again and its list rebuilt. The list holds
// every pair whose bounds overlap, so the contacts are those a full search
// would find. To every live component of both objects, each
// given the other collider, Step delivers OnTriggerEnter on the first frame of
// a contact, OnTriggerStay on each later frame (only to objects that have a
// component overriding it) and OnTriggerExit when it ends.
//
// Order: pairs by (lower slot, higher slot); within a pair the lower slot's
// object first, its components in the order they were added. Slots are
// reused most-recently-freed first, so the order follows from the sequence of
// enables and disables alone, never from addresses or hashing.
//
// Leaving while inside: when a collider is disabled, or its object deactivated
// or destroyed, each collider still touching it that was told of the contact
// gets OnTriggerExit at once (inside a trigger callback: right after that
// callback's object has been told); the departing side gets nothing more.
//
// Callbacks may destroy, deactivate or move objects and add or remove
// colliders. Events are collected first, then delivered; before each call the
// world checks that both sides are still the registrations it collected, so a
// side that left meanwhile is skipped. Changes made by callbacks count from the
// next Step.
//
// Queries hit triggers and solid colliders alike and see the shapes as of the
// last Step (or of registration, for colliders enabled since).
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/LocalShape.h"
#include "platform/physics/MoveNotes.h"
#include "platform/physics/Pose.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/SpatialGrid.h"
#include "platform/physics/WorldShape.h"
#include "platform/scene/ObjectId.h"

namespace tw {

class Collider;
class Component;
class GameObject;

class PhysicsWorld {
public:
    // Columns about the size of a booth or a stand; a worker (0.3 m) mostly
    // stands in one.
    static constexpr float kDefaultCellSize = 4.0f;

    explicit PhysicsWorld(float cellSize = kDefaultCellSize);

    float cellSize() const { return grid_.cellSize(); }
    // Rebuilds the grid; throws std::invalid_argument unless size > 0.
    void SetCellSize(float size);

    // Finds trigger contacts and delivers enter / stay / exit.
    void Step();
    // Nearest collider the ray enters within maxDistance whose layer bit is in
    // layerMask; ties go to the lower slot. A ray starting inside a collider
    // does not hit that collider.
    bool Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask, RaycastHit& hit);
    // Every such hit, nearest first.
    void RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                    std::vector<RaycastHit>& hits);
    // Colliders overlapping the sphere, in slot order.
    void OverlapSphere(Vec3 center, float radius, std::uint32_t layerMask,
                       std::vector<Collider*>& out);
    // Forgets every contact without delivering exits (the scene tearing down).
    void ForgetContacts();
    // A component overriding OnTriggerStay was added to some object: who wants
    // stays is read again at the next Step.
    void NoteStayListener() { staysChanged_ = true; }

private:
    friend class Collider;

    // A registration: valid while its slot still has this generation.
    struct Side {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
        Collider* collider = nullptr;
        ObjectId object;
    };
    // Per slot, in arrays side by side, grouped by when they are read.
    // Placement: for every reported move. A collider with no parent whose
    // transform only slid since it was placed (its turns() held) is followed
    // from this record alone; while nothing is near it, its shape is moved
    // only when a query or a new neighbour reads it (stale until then).
    struct Placement {
        Transform* transform = nullptr;
        std::uint32_t turns = 0;  // the transform's turns() when placed
        bool slides = false;      // a move with the turns held is a slide
        bool stale = false;       // the shape is not yet at `position`
        bool windowed = false;    // `window` is worked out for the shape and padding
        Vec3 position{0.0f};      // of the pose placed
        Aabb window;              // positions whose bounds lie inside the padded ones
    };
    // Tracked: for the other moves and on joining.
    struct Tracked {
        Collider* collider = nullptr;       // null: free slot
        Quat rotation = kIdentityRotation;  // of the pose placed
        Vec3 scale{1.0f};
        bool fresh = false;  // shape and flags not yet read in a Step
        bool fixed = false;  // isStatic, as read
        bool trigger = false;
        LocalShape local;
    };
    // Hot: for every candidate of a mover.
    struct Hot {
        Aabb padded;  // what the slot is listed by
        bool trigger = false;
        bool wantsStay = false;  // the owner has a component overriding OnTriggerStay
        GameObject* owner = nullptr;
    };
    // Registration: on enable, disable and re-listing.
    struct Registration {
        ObjectId ownerId;
        std::uint32_t generation = 1;
        bool listed = false;  // in the grid or in large_
        bool large = false;
        SpatialGrid::CellRange range;
        std::uint64_t queryStamp = 0;
    };
    // One side of a contact: the slot it touches.
    struct Touch {
        std::uint32_t other = 0;
        bool told = false;  // this side got OnTriggerEnter
    };
    enum class EventKind : unsigned char { Enter, Stay, Exit };
    // A contact that began or ended in this Step. Pairs are keyed by their
    // slots as (lower << 32 | higher).
    struct Change {
        std::uint64_t key;
        EventKind kind;
        bool deliver[2];  // to the lower, the higher side
    };
    struct TriggerEvent {
        EventKind kind;
        std::uint64_t key;
        Side side[2];
        bool deliver[2];
    };
    struct PendingExit {
        Side survivor;
        Side departing;
    };
    using Callback = void (Component::*)(Collider&);

    void Add(Collider& collider);
    void Remove(Collider& collider);

    void SyncPoses();
    void AddMover(std::uint32_t slot);
    void Read(std::uint32_t slot);
    bool Slide(std::uint32_t slot);
    bool Sync(std::uint32_t slot);
    void Place(std::uint32_t slot, const Pose& pose);
    void Follow(std::uint32_t slot);
    void Refresh(std::uint32_t slot);
    void Settle(std::uint32_t slot);
    void FindChanges();
    void FindChangesOf(std::uint32_t slot);
    bool Tests(std::uint32_t mover, std::uint32_t other) const;
    bool Touching(std::uint32_t mover, std::uint32_t other) const;
    void Begin(std::uint32_t slot, std::uint32_t other);
    void End(std::uint32_t slot, std::size_t touch);
    Touch* FindTouch(std::uint32_t slot, std::uint32_t other);
    Touch TakeTouch(std::uint32_t slot, std::uint32_t other);
    bool Stays(std::uint64_t key) const;
    void EraseStayer(std::uint64_t key);
    void ReadStayers();
    void CollectEvents();
    void Emit(EventKind kind, std::uint64_t key, bool deliverLower, bool deliverHigher);
    void DeliverEvents();
    void Deliver(const TriggerEvent& event);
    void DrainExits();
    void Call(const Side& self, const Side& other, bool otherMustBeListed, Callback callback);

    void Refit(std::uint32_t slot, bool trigger);
    void FindNear(std::uint32_t slot);
    void ConsiderNear(std::uint32_t slot, std::uint32_t other);
    void ForgetNear(std::uint32_t slot);
    void List(std::uint32_t slot);
    void Unlist(std::uint32_t slot);
    bool Moved(std::uint32_t slot) const;
    void ReadWantsStay(std::uint32_t slot);
    bool IsCurrent(const Side& side) const;
    Side SideOf(std::uint32_t slot) const;
    bool InMask(std::uint32_t slot, std::uint32_t layerMask) const;
    bool RayHit(std::uint32_t slot, const Ray& ray, float maxDistance, std::uint32_t layerMask,
                float& distance) const;
    void Gather(const Aabb& box);
    void GatherOnRay(const Ray& ray, float maxDistance);

    SpatialGrid grid_;
    std::vector<Placement> placements_;
    std::vector<Tracked> tracked_;
    std::vector<Hot> hot_;
    std::vector<WorldShape> shapes_;
    std::vector<Registration> registrations_;
    std::vector<std::vector<std::uint32_t>> near_;  // per slot: see Padded bounds
    std::vector<std::vector<Touch>> touches_;       // per slot: its contacts
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> large_;    // slots spanning too many columns to list
    std::vector<std::uint64_t> stayers_;  // keys of contacts a side wants stays of, sorted
    MoveNotes notes_;                     // slots to look at in the next Step
    // Reused every frame, so a Step allocates nothing once warmed up.
    std::vector<std::uint32_t> syncing_;    // notes_ as the Step took them, room for every slot
    std::vector<std::uint32_t> moved_;      // slots re-tested this Step: the first
    std::size_t movedCount_ = 0;            // movedCount_, room for every slot
    std::vector<std::uint64_t> movedBits_;  // the same, one bit per slot
    std::vector<Change> changes_;           // sorted by key once found
    std::vector<TriggerEvent> events_;
    std::vector<PendingExit> pendingExits_;
    std::vector<std::uint32_t> found_;  // by the last query's Gather
    std::uint64_t queryStamp_ = 0;
    int delivering_ = 0;  // callbacks running: exits of colliders leaving wait
    bool draining_ = false;
    bool staysChanged_ = false;
};

}  // namespace tw
