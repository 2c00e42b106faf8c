#include "platform/core/Delegate.h"

#include <algorithm>

namespace tw {

void Delegate::Subscribe(const void* owner, Handler handler) {
    entries_.push_back(Entry{owner, std::move(handler), nextSerial_++});
}

void Delegate::Unsubscribe(const void* owner) {
    for (Entry& e : entries_) {
        if (e.owner == owner) e.removed = true;
    }
    if (invoking_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

void Delegate::Invoke() {
    ++invoking_;
    const std::uint64_t limit = nextSerial_;
    // Entries may be appended while handlers run: index, never iterate.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].removed || entries_[i].serial >= limit) continue;
        Handler handler = entries_[i].handler;  // the entry may move while it runs
        handler();
    }
    if (--invoking_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

std::size_t Delegate::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
}

}  // namespace tw
