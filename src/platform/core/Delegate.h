#pragma once
// A list of no-argument handlers: the game's broadcasts (save, load, build,
// boosts...). A listener subscribes under an owner key when it becomes active
// and unsubscribes with the same key when it becomes inactive. Handlers run in
// subscription order; subscribing or unsubscribing during Invoke is safe: a
// handler removed meanwhile is skipped, one added meanwhile waits for the next
// Invoke.
#include <cstdint>
#include <functional>
#include <vector>

namespace tw {

class Delegate {
public:
    using Handler = std::function<void()>;

    void Subscribe(const void* owner, Handler handler);
    // Removes every handler of this owner.
    void Unsubscribe(const void* owner);
    void Invoke();
    std::size_t Count() const;
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        const void* owner;
        Handler handler;
        std::uint64_t serial;
        bool removed = false;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextSerial_ = 1;
    int invoking_ = 0;
};

}  // namespace tw
