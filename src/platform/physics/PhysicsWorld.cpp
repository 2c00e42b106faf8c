#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <utility>

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace tw {

namespace {

// A collider whose bounds cover more columns than this is kept in a short list
// tested against every mover, instead of being listed in each column.
constexpr std::int64_t kMaxCellsPerCollider = 64;

// How far a collider's bounds may move before it is listed again: a worker
// crosses it in about a third of a second, so it rebuilds its near list a few
// times a second instead of searching the grid every frame.
constexpr float kPadding = 0.5f;

void SetBit(std::vector<std::uint64_t>& bits, std::uint32_t slot) {
    bits[slot / 64] |= std::uint64_t{1} << (slot % 64);
}
bool HasBit(const std::vector<std::uint64_t>& bits, std::uint32_t slot) {
    return (bits[slot / 64] >> (slot % 64) & 1) != 0;
}

std::uint64_t PairKey(std::uint32_t x, std::uint32_t y) {
    return x < y ? std::uint64_t{x} << 32 | y : std::uint64_t{y} << 32 | x;
}
std::uint32_t Lower(std::uint64_t key) { return static_cast<std::uint32_t>(key >> 32); }
std::uint32_t Higher(std::uint64_t key) { return static_cast<std::uint32_t>(key); }

// Bitwise, so a NaN compares equal to itself and is not re-tested every frame.
template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

std::uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? 1u << static_cast<unsigned>(layer) : 0u;
}

}  // namespace

PhysicsWorld::PhysicsWorld(float cellSize) : grid_(cellSize) {}

void PhysicsWorld::SetCellSize(float size) {
    SpatialGrid grid(size);
    for (Registration& r : registrations_) r.listed = false;
    large_.clear();
    grid_ = std::move(grid);
    for (std::uint32_t s = 0; s < tracked_.size(); ++s) {
        if (tracked_[s].collider == nullptr) continue;
        registrations_[s].range = grid_.RangeOf(hot_[s].padded);
        List(s);
    }
}

// ---- registration ----

void PhysicsWorld::Add(Collider& collider) {
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(tracked_.size());
        placements_.emplace_back();
        tracked_.emplace_back();
        hot_.emplace_back();
        shapes_.emplace_back();
        registrations_.emplace_back();
        near_.emplace_back();
        touches_.emplace_back();
        syncing_.push_back(0);
        moved_.push_back(0);
        notes_.Reserve(tracked_.size());
        if (movedBits_.size() * 64 <= slot) movedBits_.push_back(0);
    }
    GameObject& owner = collider.gameObject();
    placements_[slot].transform = &owner.transform();
    tracked_[slot].collider = &collider;
    tracked_[slot].fresh = true;
    hot_[slot].owner = &owner;
    ReadWantsStay(slot);
    registrations_[slot].ownerId = owner.id();
    owner.transform().Watch(notes_, slot);
    Read(slot);
    notes_.Note(slot);
    collider.slot_ = slot;
    collider.generation_ = registrations_[slot].generation;
}

void PhysicsWorld::Remove(Collider& collider) {
    const std::uint32_t slot = collider.slot_;
    collider.slot_ = Collider::kNoSlot;
    if (slot >= tracked_.size() || registrations_[slot].generation != collider.generation_) return;
    const Side departing = SideOf(slot);
    // In the order of their pair keys, which for one slot is that of the others.
    std::vector<Touch>& touches = touches_[slot];
    std::sort(touches.begin(), touches.end(),
              [](const Touch& a, const Touch& b) { return a.other < b.other; });
    for (const Touch& t : touches) {
        if (TakeTouch(t.other, slot).told) pendingExits_.push_back({SideOf(t.other), departing});
        if (Stays(PairKey(slot, t.other))) EraseStayer(PairKey(slot, t.other));
    }
    touches.clear();
    Unlist(slot);
    ForgetNear(slot);
    placements_[slot].transform->Unwatch(slot);
    placements_[slot] = Placement{};
    tracked_[slot].collider = nullptr;
    hot_[slot].owner = nullptr;
    ++registrations_[slot].generation;
    freeSlots_.push_back(slot);
    if (delivering_ == 0) DrainExits();
}

// Exits of a departing collider are delivered at once, or, when it leaves
// inside a callback, as soon as that callback's delivery is over: an object
// is told of a contact by all its components before any is told it ended.
void PhysicsWorld::DrainExits() {
    if (draining_) return;
    draining_ = true;
    for (std::size_t i = 0; i < pendingExits_.size(); ++i) {
        const PendingExit e = pendingExits_[i];
        Call(e.survivor, e.departing, false, &Component::OnTriggerExit);
    }
    pendingExits_.clear();
    draining_ = false;
}

void PhysicsWorld::ForgetContacts() {
    for (std::vector<Touch>& touches : touches_) touches.clear();
    stayers_.clear();
    pendingExits_.clear();
    for (std::uint32_t s = 0; s < tracked_.size(); ++s) {
        tracked_[s].fresh = tracked_[s].collider != nullptr;
        placements_[s].slides = false;
        if (tracked_[s].fresh) notes_.Note(s);
    }
}

// ---- the step ----

void PhysicsWorld::Step() {
    if (std::exchange(staysChanged_, false)) ReadStayers();
    SyncPoses();
    FindChanges();
    CollectEvents();
    DeliverEvents();
}

// A move of a collider with no parent and its turns held: its position is
// all that changed. False when there is nothing to test: it stayed inside its
// padded bounds with nothing near, so its shape may wait (stale).
inline bool PhysicsWorld::Slide(std::uint32_t slot) {
    Placement& m = placements_[slot];
    m.transform->PoseRead();
    m.position = m.transform->localPosition();
    if (!m.windowed) {  // the shape's extent and offset hold while it slides
        m.window = shapes_[slot].SlideWindow(hot_[slot].padded);
        m.windowed = true;
    }
    if (!m.window.Holds(m.position)) {
        Settle(slot);
        return true;
    }
    if (near_[slot].empty() && touches_[slot].empty()) {
        m.stale = true;
        return false;
    }
    Refresh(slot);
    return true;
}

// Moves reported after this point (by callbacks) wait for the next Step.
void PhysicsWorld::SyncPoses() {
    std::fill(movedBits_.begin(), movedBits_.end(), 0);
    movedCount_ = 0;
    const std::size_t count = notes_.Take(syncing_);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t s = syncing_[i];
        const Placement& m = placements_[s];
        if (m.slides && m.transform->turns() == m.turns) {
            if (Slide(s)) AddMover(s);
            continue;
        }
        Tracked& t = tracked_[s];
        if (t.collider == nullptr) continue;
        m.transform->PoseRead();
        if (t.fresh) {
            t.fresh = false;
            Read(s);
        } else if (t.fixed || !Sync(s)) {
            continue;
        }
        AddMover(s);
    }
}

void PhysicsWorld::AddMover(std::uint32_t slot) {
    moved_[movedCount_++] = slot;
    SetBit(movedBits_, slot);
}

// Reads the collider's shape and flags and places it where its transform is.
void PhysicsWorld::Read(std::uint32_t slot) {
    Tracked& t = tracked_[slot];
    t.local = t.collider->Shape();
    t.fixed = t.collider->isStatic;
    const bool trigger = t.collider->isTrigger;
    Place(slot, Pose::Of(*placements_[slot].transform));
    Follow(slot);
    if (!registrations_[slot].listed || trigger != t.trigger ||
        !hot_[slot].padded.Contains(shapes_[slot].bounds)) {
        Refit(slot, trigger);
    }
}

// Follows any other move the transform reported; false when the pose is the
// one placed.
bool PhysicsWorld::Sync(std::uint32_t slot) {
    Tracked& t = tracked_[slot];
    Placement& m = placements_[slot];
    const Pose pose = Pose::Of(*m.transform);
    Follow(slot);
    if (SameBits(pose.rotation, t.rotation) && SameBits(pose.scale, t.scale)) {
        if (SameBits(pose.position, m.position)) return false;
        m.position = pose.position;
        Settle(slot);
    } else {
        Place(slot, pose);
        if (!hot_[slot].padded.Contains(shapes_[slot].bounds)) Refit(slot, t.trigger);
    }
    return true;
}

void PhysicsWorld::Place(std::uint32_t slot, const Pose& pose) {
    Tracked& t = tracked_[slot];
    Placement& m = placements_[slot];
    WorldShape& shape = shapes_[slot];
    t.rotation = pose.rotation;
    t.scale = pose.scale;
    shape = WorldShape::From(t.local, pose);
    m.position = pose.position;
    m.stale = false;
    m.windowed = false;
}

// Notes what the transform is now, so its next moves can be told apart.
void PhysicsWorld::Follow(std::uint32_t slot) {
    Placement& m = placements_[slot];
    const Tracked& t = tracked_[slot];
    m.turns = m.transform->turns();
    m.slides = !t.fresh && !t.fixed && m.transform->Parent() == nullptr;
}

// Moves a stale shape to the position placed.
void PhysicsWorld::Refresh(std::uint32_t slot) {
    Placement& m = placements_[slot];
    shapes_[slot].MoveTo(m.position);
    m.stale = false;
}

// Moves the shape and lists it again if it left its padded bounds.
void PhysicsWorld::Settle(std::uint32_t slot) {
    Refresh(slot);
    if (!hot_[slot].padded.Contains(shapes_[slot].bounds)) Refit(slot, tracked_[slot].trigger);
}

// Contacts begin and end only where something moved.
void PhysicsWorld::FindChanges() {
    changes_.clear();
    for (std::size_t i = 0; i < movedCount_; ++i) {
        const std::uint32_t s = moved_[i];
        if (!near_[s].empty() || !touches_[s].empty()) FindChangesOf(s);
    }
    std::sort(changes_.begin(), changes_.end(),
              [](const Change& a, const Change& b) { return a.key < b.key; });
}

// A pair of movers is the lower one's to test.
inline bool PhysicsWorld::Tests(std::uint32_t mover, std::uint32_t other) const {
    return other != mover && !(other < mover && Moved(other));
}

inline bool PhysicsWorld::Touching(std::uint32_t mover, std::uint32_t other) const {
    const Hot& p = hot_[mover];
    const Hot& q = hot_[other];
    return (p.trigger || q.trigger) && p.owner != q.owner &&
           shapes_[mover].bounds.Overlaps(shapes_[other].bounds) &&
           shapes_[mover].Overlaps(shapes_[other]);
}

// Contacts that end first, then those that begin: a contact of the slot not
// in its near list has no overlap, so testing it tells the same.
void PhysicsWorld::FindChangesOf(std::uint32_t slot) {
    std::vector<Touch>& touches = touches_[slot];
    for (std::size_t i = 0; i < touches.size();) {
        const std::uint32_t o = touches[i].other;
        if (!Tests(slot, o) || Touching(slot, o)) {
            ++i;
        } else {
            End(slot, i);
        }
    }
    for (std::uint32_t o : near_[slot]) {
        if (Tests(slot, o) && FindTouch(slot, o) == nullptr && Touching(slot, o)) Begin(slot, o);
    }
}

void PhysicsWorld::Begin(std::uint32_t slot, std::uint32_t other) {
    touches_[slot].push_back({other, false});
    touches_[other].push_back({slot, false});
    const std::uint64_t key = PairKey(slot, other);
    changes_.push_back({key, EventKind::Enter, {true, true}});
    if (Stays(key)) stayers_.insert(std::lower_bound(stayers_.begin(), stayers_.end(), key), key);
}

void PhysicsWorld::End(std::uint32_t slot, std::size_t touch) {
    std::vector<Touch>& touches = touches_[slot];
    const Touch mine = touches[touch];
    touches[touch] = touches.back();
    touches.pop_back();
    const Touch theirs = TakeTouch(mine.other, slot);
    const std::uint64_t key = PairKey(slot, mine.other);
    const bool slotIsLower = slot < mine.other;
    changes_.push_back(
        {key,
         EventKind::Exit,
         {slotIsLower ? mine.told : theirs.told, slotIsLower ? theirs.told : mine.told}});
    if (Stays(key)) EraseStayer(key);
}

PhysicsWorld::Touch* PhysicsWorld::FindTouch(std::uint32_t slot, std::uint32_t other) {
    for (Touch& t : touches_[slot]) {
        if (t.other == other) return &t;
    }
    return nullptr;
}

// Takes `other` out of slot's contacts (where it must be).
PhysicsWorld::Touch PhysicsWorld::TakeTouch(std::uint32_t slot, std::uint32_t other) {
    Touch* t = FindTouch(slot, other);
    const Touch taken = *t;
    *t = touches_[slot].back();
    touches_[slot].pop_back();
    return taken;
}

bool PhysicsWorld::Stays(std::uint64_t key) const {
    return hot_[Lower(key)].wantsStay || hot_[Higher(key)].wantsStay;
}

void PhysicsWorld::EraseStayer(std::uint64_t key) {
    const auto at = std::lower_bound(stayers_.begin(), stayers_.end(), key);
    if (at != stayers_.end() && *at == key) stayers_.erase(at);
}

void PhysicsWorld::ReadStayers() {
    stayers_.clear();
    for (std::uint32_t s = 0; s < hot_.size(); ++s) {
        if (hot_[s].owner != nullptr) ReadWantsStay(s);
    }
    for (std::uint32_t s = 0; s < touches_.size(); ++s) {
        for (const Touch& t : touches_[s]) {
            if (t.other > s && Stays(PairKey(s, t.other))) stayers_.push_back(PairKey(s, t.other));
        }
    }
    std::sort(stayers_.begin(), stayers_.end());
}

// The changes and the stays of the contacts that go on, in pair order. A
// contact that begins gets no stay in its first Step.
void PhysicsWorld::CollectEvents() {
    events_.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < changes_.size() || j < stayers_.size()) {
        if (j == stayers_.size() || (i < changes_.size() && changes_[i].key <= stayers_[j])) {
            const Change& c = changes_[i++];
            if (j < stayers_.size() && stayers_[j] == c.key) ++j;
            Emit(c.kind, c.key, c.deliver[0], c.deliver[1]);
        } else {
            const std::uint64_t key = stayers_[j++];
            Emit(EventKind::Stay, key, hot_[Lower(key)].wantsStay, hot_[Higher(key)].wantsStay);
        }
    }
}

void PhysicsWorld::Emit(EventKind kind, std::uint64_t key, bool deliverLower, bool deliverHigher) {
    events_.push_back(TriggerEvent{
        kind, key, {SideOf(Lower(key)), SideOf(Higher(key))}, {deliverLower, deliverHigher}});
}

void PhysicsWorld::DeliverEvents() {
    for (std::size_t i = 0; i < events_.size(); ++i) Deliver(events_[i]);
}

void PhysicsWorld::Deliver(const TriggerEvent& e) {
    for (int s = 0; s < 2; ++s) {
        const Side& self = e.side[s];
        const Side& other = e.side[1 - s];
        if (!e.deliver[s]) continue;
        switch (e.kind) {
            case EventKind::Enter: {
                if (!IsCurrent(self) || !IsCurrent(other)) continue;
                Touch* t = FindTouch(self.slot, other.slot);
                if (t == nullptr) continue;
                t->told = true;
                Call(self, other, true, &Component::OnTriggerEnter);
                break;
            }
            case EventKind::Stay:
                Call(self, other, true, &Component::OnTriggerStay);
                break;
            case EventKind::Exit:
                Call(self, other, false, &Component::OnTriggerExit);
                break;
        }
    }
}

// Calls `callback` on the live components of self's object, provided self is
// still listed and the other side still listed (enter, stay) or at least alive
// (exit). Self leaving stops the delivery (the departing side hears nothing
// more); the other side leaving does not, its exit follows. Components added
// by a callback wait for the next event.
void PhysicsWorld::Call(const Side& self, const Side& other, bool otherMustBeListed,
                        Callback callback) {
    if (!IsCurrent(self) || (otherMustBeListed && !IsCurrent(other))) return;
    GameObject& object = self.collider->gameObject();
    const std::size_t count = object.components().size();
    ++delivering_;
    for (std::size_t i = 0; i < count; ++i) {
        if (!IsCurrent(self) || !object.scene().IsAlive(other.object)) break;
        Component& c = *object.components()[i];
        if (c.live_) (c.*callback)(*other.collider);
    }
    if (--delivering_ == 0) DrainExits();
}

// ---- bookkeeping ----

void PhysicsWorld::Refit(std::uint32_t slot, bool trigger) {
    Tracked& t = tracked_[slot];
    Hot& h = hot_[slot];
    Registration& r = registrations_[slot];
    h.padded = t.fixed ? shapes_[slot].bounds : shapes_[slot].bounds.Padded(kPadding);
    placements_[slot].windowed = false;
    const SpatialGrid::CellRange range = grid_.RangeOf(h.padded);
    if (!r.listed || range != r.range || trigger != t.trigger) {
        Unlist(slot);
        r.range = range;
        t.trigger = trigger;
        h.trigger = trigger;
        List(slot);
    }
    ForgetNear(slot);
    FindNear(slot);
}

// Pairs with the colliders whose padded bounds meet the slot's: in its
// columns (only their triggers, for a solid slot) and the large ones; a
// large slot looks at everyone.
void PhysicsWorld::FindNear(std::uint32_t slot) {
    const Registration& r = registrations_[slot];
    ++queryStamp_;
    if (r.large) {
        for (std::uint32_t o = 0; o < hot_.size(); ++o) ConsiderNear(slot, o);
        return;
    }
    const bool solidsToo = hot_[slot].trigger;
    const auto consider = [&](std::uint32_t o, bool) { ConsiderNear(slot, o); };
    for (int x = r.range.min.x; x <= r.range.max.x; ++x) {
        for (int z = r.range.min.y; z <= r.range.max.y; ++z) {
            grid_.ForEachOfKindIn({x, z}, true, consider);
            if (solidsToo) grid_.ForEachOfKindIn({x, z}, false, consider);
        }
    }
    for (std::uint32_t o : large_) ConsiderNear(slot, o);
}

void PhysicsWorld::ConsiderNear(std::uint32_t slot, std::uint32_t other) {
    Registration& r = registrations_[other];
    const Hot& p = hot_[slot];
    const Hot& q = hot_[other];
    if (other == slot || q.owner == nullptr || r.queryStamp == queryStamp_) return;
    r.queryStamp = queryStamp_;
    if (!(p.trigger || q.trigger) || p.owner == q.owner || !p.padded.Overlaps(q.padded)) {
        return;
    }
    near_[slot].push_back(other);
    near_[other].push_back(slot);
    if (placements_[other].stale) Refresh(other);
}

void PhysicsWorld::ForgetNear(std::uint32_t slot) {
    for (std::uint32_t o : near_[slot]) std::erase(near_[o], slot);
    near_[slot].clear();
}

void PhysicsWorld::List(std::uint32_t slot) {
    Registration& r = registrations_[slot];
    r.large = r.range.CellCount() > kMaxCellsPerCollider;
    if (r.large) {
        large_.push_back(slot);
    } else {
        grid_.Insert(slot, hot_[slot].trigger, r.range);
    }
    r.listed = true;
}

void PhysicsWorld::Unlist(std::uint32_t slot) {
    Registration& r = registrations_[slot];
    if (!r.listed) return;
    if (r.large) {
        std::erase(large_, slot);
    } else {
        grid_.Remove(slot, hot_[slot].trigger, r.range);
    }
    r.listed = false;
}

bool PhysicsWorld::Moved(std::uint32_t slot) const { return HasBit(movedBits_, slot); }

void PhysicsWorld::ReadWantsStay(std::uint32_t slot) {
    const auto& components = hot_[slot].owner->components();
    hot_[slot].wantsStay = std::any_of(components.begin(), components.end(),
                                       [](const auto& c) { return c->wantsTriggerStay_; });
}

bool PhysicsWorld::IsCurrent(const Side& side) const {
    return side.slot < tracked_.size() && registrations_[side.slot].generation == side.generation &&
           tracked_[side.slot].collider == side.collider;
}

PhysicsWorld::Side PhysicsWorld::SideOf(std::uint32_t slot) const {
    const Registration& r = registrations_[slot];
    return Side{slot, r.generation, tracked_[slot].collider, r.ownerId};
}

// ---- queries ----

bool PhysicsWorld::InMask(std::uint32_t slot, std::uint32_t layerMask) const {
    return (LayerBit(hot_[slot].owner->layer) & layerMask) != 0;
}

bool PhysicsWorld::RayHit(std::uint32_t slot, const Ray& ray, float maxDistance,
                          std::uint32_t layerMask, float& distance) const {
    if (hot_[slot].owner == nullptr || !InMask(slot, layerMask)) return false;
    const Aabb& b = shapes_[slot].bounds;
    float enter = 0.0f;
    float exit = 0.0f;
    if (!RaySlabs(ray.origin, ray.direction, b.min, b.max, enter, exit) || exit < 0.0f ||
        enter > maxDistance) {
        return false;
    }
    return shapes_[slot].Raycast(ray, maxDistance, distance);
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                           RaycastHit& hit) {
    GatherOnRay(ray, maxDistance);
    bool found = false;
    float best = maxDistance;
    for (std::uint32_t s : found_) {
        float d = 0.0f;
        if (!RayHit(s, ray, best, layerMask, d) || (found && d >= best)) continue;
        found = true;
        best = d;
        hit = RaycastHit{tracked_[s].collider, ray.At(d), d};
    }
    return found;
}

void PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                              std::vector<RaycastHit>& hits) {
    hits.clear();
    GatherOnRay(ray, maxDistance);
    for (std::uint32_t s : found_) {
        float d = 0.0f;
        if (RayHit(s, ray, maxDistance, layerMask, d)) {
            hits.push_back({tracked_[s].collider, ray.At(d), d});
        }
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
}

void PhysicsWorld::OverlapSphere(Vec3 center, float radius, std::uint32_t layerMask,
                                 std::vector<Collider*>& out) {
    out.clear();
    if (!(radius >= 0.0f)) return;
    const Aabb box{center - radius, center + radius};
    Gather(box);
    for (std::uint32_t s : found_) {
        if (shapes_[s].bounds.Overlaps(box) && InMask(s, layerMask) &&
            shapes_[s].OverlapsSphere(center, radius)) {
            out.push_back(tracked_[s].collider);
        }
    }
}

// The slots listed in the columns the box covers and the large ones, in slot
// order, their shapes brought up to date; every slot when that is no more
// work. A slot's bounds lie in its listed columns, so nothing a query can hit
// is left out.
void PhysicsWorld::Gather(const Aabb& box) {
    found_.clear();
    const SpatialGrid::CellRange range = grid_.RangeOf(box);
    const bool finite = std::isfinite(box.min.x) && std::isfinite(box.min.z) &&
                        std::isfinite(box.max.x) && std::isfinite(box.max.z);
    if (!finite || range.CellCount() > static_cast<std::int64_t>(hot_.size())) {
        for (std::uint32_t s = 0; s < hot_.size(); ++s) {
            if (hot_[s].owner == nullptr) continue;
            if (placements_[s].stale) Refresh(s);
            found_.push_back(s);
        }
        return;
    }
    ++queryStamp_;
    const auto take = [&](std::uint32_t s) {
        Registration& r = registrations_[s];
        if (r.queryStamp == queryStamp_) return;
        r.queryStamp = queryStamp_;
        if (placements_[s].stale) Refresh(s);
        found_.push_back(s);
    };
    for (int x = range.min.x; x <= range.max.x; ++x) {
        for (int z = range.min.y; z <= range.max.y; ++z) {
            grid_.ForEachIn({x, z}, [&](std::uint32_t s, bool) { take(s); });
        }
    }
    for (std::uint32_t s : large_) take(s);
    std::sort(found_.begin(), found_.end());
}

// The segment the ray may hit along, grown so that rounding never leaves out
// a column it touches.
void PhysicsWorld::GatherOnRay(const Ray& ray, float maxDistance) {
    const Vec3 end = ray.At(maxDistance);
    Gather(Aabb{glm::min(ray.origin, end), glm::max(ray.origin, end)}.Padded(kPadding));
}

}  // namespace tw
