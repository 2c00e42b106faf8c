#include <gtest/gtest.h>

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
        d.Unsubscribe(&b);                                // removed before its turn
        d.Subscribe(&c, [&] { calls.push_back(3); });     // waits for the next Invoke
        d.Unsubscribe(&a);                                // itself, while running
    });
    d.Subscribe(&b, [&] { calls.push_back(2); });
    d.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    d.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace tw
