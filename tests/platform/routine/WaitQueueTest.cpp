#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/routine/WaitQueue.h"

namespace tw {
namespace {

struct Add {
    double at;
    double seconds;  // the wait's length: its lane
};

// Pushes the waits in order (their sequence and slot are their index) and
// pops everything: the slots in the order they came out.
std::vector<std::uint32_t> Drain(const std::vector<Add>& adds) {
    WaitQueue queue;
    for (std::size_t i = 0; i < adds.size(); ++i) {
        const auto n = static_cast<std::uint32_t>(i);
        queue.Push({adds[i].at, n, n, 1, 0}, adds[i].seconds);
    }
    std::vector<std::uint32_t> order;
    while (queue.Top() != nullptr) order.push_back(queue.Pop().slot);
    return order;
}

TEST(WaitQueueTest, WaitsComeOutByDueTimeThenByTheOrderTheyBegan) {
    struct Case {
        const char* what;
        std::vector<Add> adds;
        std::vector<std::uint32_t> order;
    };
    const Case cases[] = {
        {"one length", {{1.0, 1.0}, {1.5, 1.0}, {2.0, 1.0}}, {0, 1, 2}},
        {"lengths interleaved",
         {{1.0, 1.0}, {0.1, 0.1}, {0.5, 0.5}, {0.2, 0.1}, {1.1, 1.0}, {0.6, 0.5}},
         {1, 3, 2, 5, 0, 4}},
        {"equal due times: the earlier begun first",
         {{0.5, 0.5}, {0.5, 0.1}, {0.5, 0.2}, {0.5, 0.5}},
         {0, 1, 2, 3}},
        {"time ran back within a length", {{5.0, 1.0}, {3.0, 1.0}, {4.0, 1.0}}, {1, 2, 0}},
        {"many lengths",
         {{9.0, 9.0}, {8.0, 8.0}, {7.0, 7.0}, {6.0, 6.0}, {5.0, 5.0}, {4.0, 4.0}, {3.0, 3.0}},
         {6, 5, 4, 3, 2, 1, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(Drain(c.adds), c.order) << c.what;
}

// A lane emptied and later filled again, also with another length in its
// place meanwhile, still hands out by due time.
TEST(WaitQueueTest, EmptiedLanesAreFilledAgainInOrder) {
    WaitQueue queue;
    queue.Push({1.0, 0, 0, 1, 0}, 1.0);
    queue.Push({0.5, 1, 1, 1, 0}, 0.5);
    EXPECT_EQ(queue.Pop().slot, 1u);
    queue.Push({0.7, 2, 2, 1, 0}, 0.2);
    EXPECT_EQ(queue.Pop().slot, 2u);
    EXPECT_EQ(queue.Pop().slot, 0u);
    EXPECT_EQ(queue.Top(), nullptr);
    queue.Push({2.0, 3, 3, 1, 0}, 0.5);
    queue.Push({1.5, 4, 4, 1, 0}, 1.0);
    EXPECT_EQ(queue.Pop().slot, 4u);
    EXPECT_EQ(queue.Pop().slot, 3u);
    EXPECT_EQ(queue.Top(), nullptr);
}

// A lane set aside leaves Top with what joins it meanwhile, and comes back whole.
TEST(WaitQueueTest, ALaneSetAsideComesBackWithWhatJoinedIt) {
    WaitQueue queue;
    queue.Push({0.0, 0, 0, 1, 7}, 0.0);
    queue.Push({0.1, 1, 1, 1, 7}, 0.1);
    queue.SetTopAside();
    queue.Push({0.0, 2, 2, 1, 7}, 0.0);
    ASSERT_NE(queue.Top(), nullptr);
    EXPECT_EQ(queue.Top()->slot, 1u);
    queue.SetTopAside();
    EXPECT_EQ(queue.Top(), nullptr);
    queue.RestoreAside();
    std::vector<std::uint32_t> order;
    while (queue.Top() != nullptr) order.push_back(queue.Pop().slot);
    EXPECT_EQ(order, (std::vector<std::uint32_t>{0, 2, 1}));
}

// Against a plain sorted list, over a long mix of adds and takes: lengths
// that come and go (lanes emptied, refilled, swept away), long lanes, and
// now and then a clock that ran back.
TEST(WaitQueueTest, AgreesWithASortedListOverALongMix) {
    WaitQueue queue;
    std::vector<WaitQueue::Wait> model;
    const auto before = [](const WaitQueue::Wait& a, const WaitQueue::Wait& b) {
        return a.at != b.at ? a.at < b.at : a.sequence < b.sequence;
    };
    std::uint32_t seed = 12345;
    const auto next = [&seed](std::uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    double now = 0.0;
    for (std::uint32_t i = 0; i < 5000; ++i) {
        now += next(50) == 0 ? -0.5 : 0.01;
        const double seconds = next(3) == 0 ? 0.1 * (1 + next(200)) : 0.1 * (1 + next(4));
        const WaitQueue::Wait wait{now + seconds, i, i, 1, 0};
        queue.Push(wait, seconds);
        model.insert(std::upper_bound(model.begin(), model.end(), wait, before), wait);
        for (std::uint32_t take = next(3); take > 0 && !model.empty(); --take) {
            ASSERT_NE(queue.Top(), nullptr);
            ASSERT_EQ(queue.Pop().sequence, model.front().sequence) << "step " << i;
            model.erase(model.begin());
        }
    }
    while (!model.empty()) {
        ASSERT_EQ(queue.Pop().sequence, model.front().sequence);
        model.erase(model.begin());
    }
    EXPECT_EQ(queue.Top(), nullptr);
}

}  // namespace
}  // namespace tw
