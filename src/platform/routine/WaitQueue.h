#pragma once
// The pending waits of one clock, handed out by due time, then by the order
// they began.
//
// Waits of the same length that begin in order are also due in order (time
// never runs back between them), so each length keeps a first-in first-out
// lane and only the lanes' heads are ordered, in a small heap: adding a wait
// costs a look-up of its lane, taking one a sift among the few lanes instead
// of among every pending wait. Should time ever run back, a wait that would
// be due before its lane's last starts a fresh lane of that length.
#include <cstdint>
#include <deque>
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
        std::deque<Wait> waits;
        bool open = false;  // listed in byLength_ to take new waits
    };
    struct Head {
        double at;
        std::uint64_t sequence;
        std::uint32_t lane;
        bool operator<(const Head& o) const {
            return at != o.at ? at < o.at : sequence < o.sequence;
        }
    };

    const Wait& Front(std::uint32_t lane) const { return lanes_[lane].waits.front(); }
    std::uint32_t OpenLane(double seconds);
    std::uint32_t NewLane(double seconds);
    void Close(std::uint32_t lane);
    Head HeadOf(std::uint32_t lane) const;
    void Insert(Head head);
    void RemoveTop();
    void SiftDown(std::size_t at);

    std::vector<Lane> lanes_;
    std::vector<std::uint32_t> freeLanes_;
    std::vector<std::pair<double, std::uint32_t>> byLength_;  // open lanes, sorted by length
    std::vector<Head> heap_;                                  // non-empty lanes not set aside
    std::vector<std::uint32_t> aside_;
    std::size_t size_ = 0;
};

}  // namespace tw
