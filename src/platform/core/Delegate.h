#pragma once
// A list of no-argument handlers: the game's broadcasts (save, load, build,
// boosts...). A component listens through Component::Listen, which holds a
// Connection: the handler leaves when the component stops being active, with
// no Unsubscribe to pair by hand. Code outside components may Connect (and
// keep the Connection) or Subscribe and Unsubscribe under an owner key.
// Handlers run in subscription order; subscribing or unsubscribing during
// Invoke is safe: a handler removed meanwhile is skipped, one added meanwhile
// waits for the next Invoke.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tw {

class Connection;

class Delegate {
public:
    using Handler = std::function<void()>;

    Delegate();
    virtual ~Delegate() = default;
    Delegate(const Delegate&) = delete;
    Delegate& operator=(const Delegate&) = delete;

    // The handler stays until the returned Connection is dropped or cut.
    [[nodiscard]] Connection Connect(Handler handler);
    void Subscribe(const void* owner, Handler handler);
    // Removes every handler of this owner.
    void Unsubscribe(const void* owner);
    void Invoke();
    std::size_t Count() const;
    void Clear();

private:
    friend class Connection;
    struct Entry {
        const void* owner;
        Handler handler;
        std::uint64_t serial;
        bool removed = false;
    };
    // Shared with the connections, which may outlive the list.
    struct Entries {
        std::vector<Entry> list;
        std::uint64_t nextSerial = 1;
        int invoking = 0;
        std::size_t removed = 0;  // entries marked removed, still in the list
        void Remove(const std::function<bool(const Entry&)>& which);
        void Cut(std::uint64_t serial);  // the one entry of a connection
        void Sweep();
    };
    std::shared_ptr<Entries> entries_;
};

// One handler's place in a Delegate; dropping it removes the handler. Safe
// whichever of the two goes first.
class Connection {
public:
    Connection() = default;
    ~Connection() { Cut(); }
    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Cut();
    bool Connected() const;

private:
    friend class Delegate;
    Connection(std::weak_ptr<Delegate::Entries> entries, std::uint64_t serial)
        : entries_(std::move(entries)), serial_(serial) {}

    std::weak_ptr<Delegate::Entries> entries_;
    std::uint64_t serial_ = 0;
};

// A broadcast that lives as a static: every such list is emptied when the
// last scene is torn down (ClearAll), so no handler of a gone scene remains.
class StaticDelegate : public Delegate {
public:
    StaticDelegate();
    ~StaticDelegate() override;
    static void ClearAll();
};

}  // namespace tw
