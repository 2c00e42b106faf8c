/*
 * Keeps waits in lanes by length and merges them through a binary heap of lane heads. Push appends
 * to a lane and touches the heap when that lane was empty; Pop takes the top lane's front, then
 * replaces or removes its heap entry. Between calls a filled lane is therefore in heap_ or aside_,
 * an empty one in neither. A lane's index goes to freeLanes_ once the lane is both empty and
 * closed.
 */
#include "platform/routine/WaitQueue.h"

#include <algorithm>

namespace tw {

namespace {

using Lengths = std::vector<std::pair<double, std::uint32_t>>;

Lengths::iterator FirstNotShorter(Lengths& lengths, double seconds) {
    return std::lower_bound(lengths.begin(), lengths.end(), seconds,
                            [](const auto& e, double s) { return e.first < s; });
}

}  // namespace

void WaitQueue::Push(const Wait& wait, double seconds) {
    std::uint32_t lane = OpenLane(seconds);
    // Say the lane for 1 s ends with a wait due at 6.0 and the clock went back to 4.0: the new
    // wait, due at 5.0, must not queue behind it. The closed lane still hands out what it holds.
    if (!lanes_[lane].Empty() && wait.at < lanes_[lane].waits.back().at) {
        Close(lane);  // time ran back: this lane would fall out of order
        lane = NewLane(seconds);
    }
    Lane& target = lanes_[lane];
    const bool wasEmpty = target.Empty();
    target.waits.push_back(wait);
    ++size_;
    // A lane that already held waits is in the heap or set aside; a second entry would list it
    // twice.
    if (wasEmpty) Insert(HeadOf(lane));
}

WaitQueue::Wait WaitQueue::Pop() {
    const std::uint32_t lane = heap_.front().lane;
    const Wait wait = TakeFront(lanes_[lane]);
    if (lanes_[lane].Empty()) {
        if (!lanes_[lane].open) freeLanes_.push_back(lane);
        RemoveTop();
    } else {
        // The lane's next wait is not due before the one taken, so its entry can only move down.
        heap_.front() = HeadOf(lane);
        SiftDown(0);
    }
    return wait;
}

WaitQueue::Wait WaitQueue::TakeFront(Lane& lane) {
    const Wait wait = lane.waits[lane.head++];
    --size_;
    if (lane.Empty()) {
        lane.waits.clear();
        lane.head = 0;
    } else if (lane.head >= 64 && lane.head * 2 >= lane.waits.size()) {
        // Dropping the used front in bulk moves no more waits than it removes: with head at 64 of
        // 128, 64 move.
        lane.waits.erase(lane.waits.begin(),
                         lane.waits.begin() + static_cast<std::ptrdiff_t>(lane.head));
        lane.head = 0;
    }
    return wait;
}

void WaitQueue::SetTopAside() {
    aside_.push_back(heap_.front().lane);
    RemoveTop();
}

void WaitQueue::RestoreAside() {
    for (std::uint32_t lane : aside_) Insert(HeadOf(lane));
    aside_.clear();
}

std::uint32_t WaitQueue::OpenLane(double seconds) {
    const auto at = FirstNotShorter(byLength_, seconds);
    if (at != byLength_.end() && at->first == seconds) return at->second;
    return NewLane(seconds);
}

std::uint32_t WaitQueue::NewLane(double seconds) {
    if (byLength_.size() >= sweepAt_) SweepEmptyLanes();
    std::uint32_t lane;
    if (!freeLanes_.empty()) {
        lane = freeLanes_.back();
        freeLanes_.pop_back();
    } else {
        lane = static_cast<std::uint32_t>(lanes_.size());
        lanes_.emplace_back();
    }
    lanes_[lane].seconds = seconds;
    lanes_[lane].open = true;
    // Looked up after the sweep, which may have shifted the entries.
    const auto at = FirstNotShorter(byLength_, seconds);
    byLength_.insert(at, {seconds, lane});
    return lane;
}

void WaitQueue::SweepEmptyLanes() {
    // Empty lanes have no heap entry, so their indices can be reused without touching the heap.
    std::erase_if(byLength_, [this](const std::pair<double, std::uint32_t>& e) {
        if (!lanes_[e.second].Empty()) return false;
        lanes_[e.second].open = false;
        freeLanes_.push_back(e.second);
        return true;
    });
    // With 20 lanes left the next sweep comes at 40, with 10 at 32.
    sweepAt_ = std::max<std::size_t>(32, 2 * byLength_.size());
}

void WaitQueue::Close(std::uint32_t lane) {
    // The index is not freed here, as the lane still holds waits; Pop frees it with the last one.
    lanes_[lane].open = false;
    std::erase_if(byLength_, [lane](const auto& e) { return e.second == lane; });
}

WaitQueue::Head WaitQueue::HeadOf(std::uint32_t lane) const {
    const Wait& first = Front(lane);
    return Head{first.at, first.sequence, lane};
}

void WaitQueue::Insert(Head head) {
    std::size_t at = heap_.size();
    heap_.push_back(head);
    while (at > 0) {
        const std::size_t parent = (at - 1) / 2;
        if (!(heap_[at] < heap_[parent])) break;
        std::swap(heap_[at], heap_[parent]);
        at = parent;
    }
}

void WaitQueue::RemoveTop() {
    heap_.front() = heap_.back();
    heap_.pop_back();
    if (!heap_.empty()) SiftDown(0);
}

void WaitQueue::SiftDown(std::size_t at) {
    const std::size_t n = heap_.size();
    while (true) {
        std::size_t least = at;
        const std::size_t left = 2 * at + 1;
        if (left < n && heap_[left] < heap_[least]) least = left;
        if (left + 1 < n && heap_[left + 1] < heap_[least]) least = left + 1;
        if (least == at) return;
        std::swap(heap_[at], heap_[least]);
        at = least;
    }
}

}  // namespace tw
