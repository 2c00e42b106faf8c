#include "platform/core/Delegate.h"

#include <algorithm>

namespace tw {

Delegate::Delegate() : entries_(std::make_shared<Entries>()) {}

void Delegate::Entries::Remove(const std::function<bool(const Entry&)>& which) {
    for (Entry& e : list) {
        if (!e.removed && which(e)) {
            e.removed = true;
            ++removed;
        }
    }
    if (invoking == 0) Sweep();
}

void Delegate::Entries::Sweep() {
    std::erase_if(list, [](const Entry& e) { return e.removed; });
    removed = 0;
}

// Entries are appended with rising serials and leave in order, so the list
// stays sorted by serial. Outside Invoke a cut handler is released at once
// but its entry is swept out only once many are, so a cut costs a search.
void Delegate::Entries::Cut(std::uint64_t serial) {
    const auto at = std::lower_bound(list.begin(), list.end(), serial,
                                     [](const Entry& e, std::uint64_t s) { return e.serial < s; });
    if (at == list.end() || at->serial != serial || at->removed) return;
    at->removed = true;
    ++removed;
    if (invoking > 0) return;
    at->handler = nullptr;
    if (removed * 2 > list.size()) Sweep();
}

Connection Delegate::Connect(Handler handler) {
    const std::uint64_t serial = entries_->nextSerial;
    Subscribe(nullptr, std::move(handler));
    return Connection(entries_, serial);
}

void Delegate::Subscribe(const void* owner, Handler handler) {
    entries_->list.push_back(Entry{owner, std::move(handler), entries_->nextSerial++});
}

void Delegate::Unsubscribe(const void* owner) {
    if (owner == nullptr) return;  // connections have no owner key
    entries_->Remove([owner](const Entry& e) { return e.owner == owner; });
}

void Delegate::Invoke() {
    // The entries stay alive even if a handler destroys this list.
    const std::shared_ptr<Entries> entries = entries_;
    ++entries->invoking;
    const std::uint64_t limit = entries->nextSerial;
    // Entries may be appended while handlers run: index, never iterate.
    for (std::size_t i = 0; i < entries->list.size(); ++i) {
        if (entries->list[i].removed || entries->list[i].serial >= limit) continue;
        Handler handler = entries->list[i].handler;  // the entry may move while it runs
        handler();
    }
    if (--entries->invoking == 0) entries->Sweep();
}

std::size_t Delegate::Count() const {
    return static_cast<std::size_t>(std::count_if(entries_->list.begin(), entries_->list.end(),
                                                  [](const Entry& e) { return !e.removed; }));
}

void Delegate::Clear() {
    entries_->Remove([](const Entry&) { return true; });
}

Connection::Connection(Connection&& other) noexcept
    : entries_(std::move(other.entries_)), serial_(other.serial_) {
    other.entries_.reset();
}

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        Cut();
        entries_ = std::move(other.entries_);
        serial_ = other.serial_;
        other.entries_.reset();
    }
    return *this;
}

void Connection::Cut() {
    if (const std::shared_ptr<Delegate::Entries> entries = entries_.lock()) entries->Cut(serial_);
    entries_.reset();
}

bool Connection::Connected() const {
    const std::shared_ptr<Delegate::Entries> entries = entries_.lock();
    if (!entries) return false;
    return std::any_of(entries->list.begin(), entries->list.end(),
                       [this](const auto& e) { return e.serial == serial_ && !e.removed; });
}

namespace {

std::vector<StaticDelegate*>& StaticLists() {
    static std::vector<StaticDelegate*> lists;
    return lists;
}

}  // namespace

StaticDelegate::StaticDelegate() { StaticLists().push_back(this); }

StaticDelegate::~StaticDelegate() { std::erase(StaticLists(), this); }

void StaticDelegate::ClearAll() {
    for (StaticDelegate* list : StaticLists()) list->Clear();
}

}  // namespace tw
