#pragma once
// The pending waits of one clock, handed out by due time, then by the order
// they began.
//
// Waits of the same length that begin in order are also due in order (time
// never runs back between them), so each length keeps a first-in first-out
// lane and only the lanes' heads are ordered, in a small heap: adding a wait
// costs a look-up of its lane, taking one a sift among the few lanes instead
// of among every pending wait. Lanes stay when emptied (most are filled again
// at once) and are swept out only when many lie empty. Should time ever run
// back, a wait that would be due before its lane's last starts a fresh lane.
#include <cstdint>
#include <utility>
#include <vector>

namespace tw {

class WaitQueue {
public:
    struct Wait {
        double at;  // due time
        std::uint64_t sequence;
        std::uint32_t slot;
        std::uint32_t generation;
        std::int64_t frame;  // frame in which the wait began
    };

    void Push(const Wait& wait, double seconds);
    // The wait due first among those not set aside; nullptr if none.
    const Wait* Top() const { return heap_.empty() ? nullptr : &Front(heap_.front().lane); }
    Wait Pop();
    // Keeps the top wait's lane, and everything after it, out of Top until
    // RestoreAside: its waits began this frame, so all behind them did too.
    void SetTopAside();
    void RestoreAside();
    std::size_t Size() const { return size_; }

private:
    struct Lane {
        double seconds = 0.0;
        std::vector<Wait> waits;  // from `head` on
        std::size_t head = 0;
        bool open = false;  // listed in byLength_ to take new waits
        bool Empty() const { return head == waits.size(); }
    };
    struct Head {
        double at;
        std::uint64_t sequence;
        std::uint32_t lane;
        bool operator<(const Head& o) const {
            return at != o.at ? at < o.at : sequence < o.sequence;
        }
    };

    const Wait& Front(std::uint32_t lane) const { return lanes_[lane].waits[lanes_[lane].head]; }
    std::uint32_t OpenLane(double seconds);
    std::uint32_t NewLane(double seconds);
    void Close(std::uint32_t lane);
    void SweepEmptyLanes();
    Wait TakeFront(Lane& lane);
    Head HeadOf(std::uint32_t lane) const;
    void Insert(Head head);
    void RemoveTop();
    void SiftDown(std::size_t at);

    std::vector<Lane> lanes_;
    std::vector<std::uint32_t> freeLanes_;
    std::vector<std::pair<double, std::uint32_t>> byLength_;  // open lanes, sorted by length
    std::size_t sweepAt_ = 32;                                // byLength_ size that sweeps
    std::vector<Head> heap_;                                  // non-empty lanes not set aside
    std::vector<std::uint32_t> aside_;
    std::size_t size_ = 0;
};

}  // namespace tw
