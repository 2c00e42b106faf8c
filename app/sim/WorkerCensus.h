#pragma once
// The factory's workers counted by the state of their shift.
#include <array>
#include <string>

namespace tw {

class Scene;

class WorkerCensus {
public:
    static constexpr int kStates = 16;

    explicit WorkerCensus(Scene& scene);

    static const char* StateName(int state);
    int total() const { return total_; }
    int InState(int state) const { return byState_[static_cast<std::size_t>(state)]; }

private:
    std::array<int, kStates> byState_{};
    int total_ = 0;
};

}  // namespace tw
