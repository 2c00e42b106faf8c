#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Delegate.h"

namespace tw {
namespace {

TEST(Delegate, HandlersRunInOrderAndLeaveByOwner) {
    Delegate d;
    std::vector<int> calls;
    int a = 0, b = 0;
    d.Subscribe(&a, [&] { calls.push_back(1); });
    d.Subscribe(&b, [&] { calls.push_back(2); });
    d.Invoke();
    d.Unsubscribe(&a);
    d.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(d.Count(), 1u);
}

TEST(Delegate, ChangesDuringInvokeAreSafe) {
    Delegate d;
    std::vector<int> calls;
    int a = 0, b = 0, c = 0;
    d.Subscribe(&a, [&] {
        calls.push_back(1);
        d.Unsubscribe(&b);                             // removed before its turn
        d.Subscribe(&c, [&] { calls.push_back(3); });  // waits for the next Invoke
        d.Unsubscribe(&a);                             // itself, while running
    });
    d.Subscribe(&b, [&] { calls.push_back(2); });
    d.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    d.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

// A connection removes its handler when dropped, whichever of it and the
// list goes first.
TEST(Delegate, AConnectionRemovesItsHandlerWhenDropped) {
    std::vector<int> calls;
    auto d = std::make_unique<Delegate>();
    {
        const Connection first = d->Connect([&] { calls.push_back(1); });
        Connection second = d->Connect([&] { calls.push_back(2); });
        d->Invoke();
        second.Cut();
        d->Invoke();
        EXPECT_EQ(d->Count(), 1u);
    }
    d->Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(d->Count(), 0u);
    Connection outlives = d->Connect([] {});
    d.reset();
    EXPECT_FALSE(outlives.Connected());
    outlives.Cut();  // the list is gone: nothing to do, nothing to crash
}

// Connections cut out of a longer list, one of them while the list runs:
// the rest keep their order and the cut one does not run again.
TEST(Delegate, CutConnectionsLeaveTheOthersInOrder) {
    Delegate d;
    std::vector<int> calls;
    std::vector<Connection> connections;
    connections.reserve(5);
    for (int i = 0; i < 5; ++i) {
        connections.push_back(d.Connect([&, i] {
            calls.push_back(i);
            if (i == 1) connections[3].Cut();
        }));
    }
    connections[0].Cut();
    d.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 4}));
    connections[2].Cut();
    connections[2].Cut();
    calls.clear();
    d.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 4}));
    EXPECT_EQ(d.Count(), 2u);
    EXPECT_TRUE(connections[4].Connected());
    EXPECT_FALSE(connections[3].Connected());
}

}  // namespace
}  // namespace tw
