/*
 * Checks that a guard reports a bad index together with the place of the check, by a log line in
 * ordinary builds and by ending the process where TW_GUARDS_ABORT is defined.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"

namespace tw {
namespace {

// Holds the number of the line directly below, so nothing may be put between the two, not even a
// comment.
constexpr int kGuardLine = __LINE__ + 1;
bool Guarded(int index) { return OutOfRange(index < 0 || index >= 4); }
const std::string kWhere = "GuardTest.cpp:" + std::to_string(kGuardLine);

#ifndef TW_GUARDS_ABORT
// A guard that caught a bad index says where, once, at error level; a good
// index passes silently.
TEST(Guard, ABadIndexIsLoggedOnceWithItsFileAndLine) {
    std::vector<std::string> lines;
    SetLogSink([&](std::string_view level, std::string_view line) {
        lines.push_back(std::string(level) + " " + std::string(line));
    });
    EXPECT_FALSE(Guarded(2));
    EXPECT_TRUE(Guarded(7));
    // Also caught, but the same place has already been logged, so no second line appears.
    EXPECT_TRUE(Guarded(-1));
    SetLogSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("error index out of range at ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(kWhere), std::string::npos) << lines[0];
}
#else
TEST(GuardDeathTest, ABadIndexStopsTheSanitizerBuildWhereItHappens) {
    EXPECT_FALSE(Guarded(0));
    EXPECT_DEATH(Guarded(4), "index out of range at .*" + kWhere);
}
#endif

}  // namespace
}  // namespace tw
