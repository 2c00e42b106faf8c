/*
 * Checks which addresses may be handed to the program that opens links, and how a request ends
 * when it is refused or the program cannot start. The rule is first tried on a table of addresses,
 * then through the two application classes. SystemApplication starts a real process, here a script
 * in a temporary folder whose output file the test waits for. RecordingApplication sorts requests
 * into two lists that can be read back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/core/Log.h"
#include "platform/services/OutsideAddress.h"
#include "platform/services/RecordingApplication.h"
#include "platform/services/SystemApplication.h"
#include "platform/services/TempFolder.h"

namespace tw {
namespace {

TEST(OutsideAddressTest, OnlyWebAndMailAddressesAreOpenable) {
    // The last case gives its length because a bare literal would end at the zero byte: 20
    // characters of address, the zero and the x make 22. Cut at 20 it would be a valid address.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://example.com/torqueworks", true},
        {"HTTP://example.com", true},
        {"mailto:support@example.com?subject=Hello there", true},
        {"https://example.com/a b\"c'd;$(rm -rf ~)`x`", true},
        {"https:", false},
        {"https://", false},
        {"mailto:", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"/usr/bin/xterm", false},
        {"", false},
        {" https://example.com", false},
        {"https://example.com/\nsecond line", false},
        {std::string("https://example.com/\0x", 22), false},
    };
    for (const auto& [address, openable] : cases) {
        EXPECT_EQ(IsOpenableAddress(address), openable) << address;
    }
}

// The opener here is a small script that writes how many arguments it got,
// then each one: an address with spaces and quotes must arrive as one.
TEST(SystemApplicationTest, AddressReachesTheOpenerAsOneArgument) {
    TempFolder folder;
    const std::string opener = folder / "opener";
    const std::string out = folder / "arguments";
    // The script writes under a .part name and renames it when done, so the wait below cannot find
    // a half-written file.
    TempFolder::Write(opener, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + out +
                                  ".part' && mv '" + out + ".part' '" + out + "'\n");
    ::chmod(opener.c_str(), 0700);
    // If a shell parsed this address, $(touch x) would leave a file named x in the working
    // directory, which the last check looks for.
    const std::string url = "https://example.com/a b \"c\" 'd' $(touch x);|&";
    {
        SystemApplication application(opener);
        ASSERT_TRUE(application.OpenUrl(url));
        // The opener runs as its own process, so its file is polled for: 1000 rounds of 10 ms,
        // about ten seconds at most.
        for (int i = 0; i < 1000 && !std::filesystem::exists(out); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    EXPECT_EQ(TempFolder::Read(out), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists("x"));
}

TEST(SystemApplicationTest, RefusedAndUnstartableOpenersReportFailure) {
    std::vector<std::string> log;
    // The sink writes into the local log by reference, so it must be reset before this test
    // returns.
    SetLogSink([&](std::string_view, std::string_view line) { log.emplace_back(line); });
    SystemApplication missing("/nonexistent/opener");
    EXPECT_FALSE(missing.OpenUrl("https://example.com"));
    EXPECT_FALSE(missing.OpenUrl("file:///etc/passwd\n"));
    SetLogSink({});
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "Application: cannot start /nonexistent/opener: No such file or directory");
    EXPECT_EQ(log[1],
              "Application: refused to open \"file:///etc/passwd\\n\" (only http, https "
              "and mailto addresses are opened)");
}

TEST(SystemApplicationTest, HostSettingsAreKeptForTheClient) {
    SystemApplication application;
    application.SetKeepScreenOn(true);
    application.SetTargetFrameRate(30);
    application.Quit();
    EXPECT_TRUE(application.KeepScreenOn());
    EXPECT_EQ(application.TargetFrameRate(), 30);
    EXPECT_TRUE(application.QuitRequested());
}

TEST(RecordingApplicationTest, SortsRequestsByTheSameRule) {
    RecordingApplication application;
    EXPECT_TRUE(application.OpenUrl("https://example.com"));
    EXPECT_FALSE(application.OpenUrl("ftp://example.com"));
    EXPECT_EQ(application.openedUrls, std::vector<std::string>{"https://example.com"});
    EXPECT_EQ(application.refusedUrls, std::vector<std::string>{"ftp://example.com"});
}

}  // namespace
}  // namespace tw
