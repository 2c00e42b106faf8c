#include <gtest/gtest.h>

#include "platform/services/RecordingRewardedVideo.h"
#include "platform/services/StandInRewardedVideo.h"

namespace tw {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Every event as a line, in the order delivered.
struct EventLog {
    std::vector<std::string> lines;
    // The callbacks hold a pointer to this log, so it must neither move nor be destroyed while the
    // video is still polled.
    RewardedVideo::Listener Listener() {
        return {
            [this] { lines.push_back("loaded"); },
            [this](const std::string& error) { lines.push_back("failed: " + error); },
            [this] { lines.push_back("closed"); },
            [this](const std::string& type, double amount) {
                // The amount is cut to a whole number, so 10.0 reads as "earned 10 coins".
                lines.push_back("earned " + std::to_string(static_cast<int>(amount)) + " " + type);
            }};
    }
};

// Polls in whole frames and may run up to about one frame past the time asked for, so tests should
// not depend on an exact instant.
void PollFor(RewardedVideo& video, float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) video.Poll(kFrame);
}

TEST(StandInRewardedVideoTest, LoadShowAndWatchToTheEnd) {
    StandInRewardedVideo video({.loadDelaySeconds = 0.5f,
                                .showDurationSeconds = 2.0f,
                                .rewardType = "coins",
                                .rewardAmount = 10});
    EventLog log;
    video.SetListener(log.Listener());
    video.Initialize();
    video.Load("rewarded-unit");
    PollFor(video, 0.4f);
    EXPECT_FALSE(video.IsLoaded());
    EXPECT_TRUE(log.lines.empty());
    // Brings the total to about 0.6 s, past the load delay of 0.5 s that the first 0.4 s had not
    // reached.
    PollFor(video, 0.2f);
    EXPECT_TRUE(video.IsLoaded());
    EXPECT_EQ(log.lines, std::vector<std::string>{"loaded"});

    video.Show();
    EXPECT_TRUE(video.Showing());
    EXPECT_FALSE(video.IsLoaded()) << "a shown video is used up";
    PollFor(video, 1.0f);
    // The margin of two frames allows for the rounding in PollFor.
    EXPECT_NEAR(video.ShowSecondsLeft(), 1.0f, 2 * kFrame);
    PollFor(video, 1.1f);
    EXPECT_FALSE(video.Showing());
    // The reward is delivered before the close, so a listener already knows the result when the
    // video goes away.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"loaded", "earned 10 coins", "closed"}));
}

TEST(StandInRewardedVideoTest, SkippedVideoClosesWithoutReward) {
    StandInRewardedVideo video({.loadDelaySeconds = 0.0f});
    EventLog log;
    video.SetListener(log.Listener());
    video.Initialize();
    video.Load("unit");
    video.Poll(kFrame);
    video.Show();
    video.Poll(kFrame);
    video.Skip();
    EXPECT_EQ(log.lines, std::vector<std::string>{"loaded"}) << "events wait for Poll";
    video.Poll(kFrame);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"loaded", "closed"}));
    // Polling well past the skip shows that no late reward or second close follows.
    PollFor(video, 10.0f);
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(StandInRewardedVideoTest, ShowOrLoadAtTheWrongTimeDoesNothingHarmful) {
    StandInRewardedVideo video({.loadDelaySeconds = 1.0f});
    EventLog log;
    video.SetListener(log.Listener());
    video.Load("unit");  // before Initialize
    video.Show();        // nothing loaded
    video.Poll(kFrame);
    EXPECT_EQ(log.lines, std::vector<std::string>{"failed: not initialised"});
    EXPECT_FALSE(video.Showing());

    video.Initialize();
    video.Load("unit");
    PollFor(video, 0.5f);
    // About 1.1 s pass in all, 0.6 s of them after this call. A restarted 1 s delay would not be
    // over yet and "loaded" would be missing; a second request would log it twice.
    video.Load("unit");  // still loading: no second request, no restart
    PollFor(video, 0.6f);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"failed: not initialised", "loaded"}));
    video.Load("");
    video.Poll(kFrame);
    EXPECT_EQ(log.lines.back(), "failed: no ad unit");
}

// The same seed gives the same successes and failures; the rate shows.
TEST(StandInRewardedVideoTest, FailuresFollowTheSeededRate) {
    // Turns 200 loads into a string of L and F, one letter per load. With no delay each load is
    // answered by the very next Poll, and nothing is shown, so the last two callbacks can stay
    // null.
    auto outcomes = [](std::uint64_t seed, float rate) {
        StandInRewardedVideo video({.loadDelaySeconds = 0.0f, .failureRate = rate, .seed = seed});
        std::string sequence;
        video.SetListener({[&] { sequence += 'L'; }, [&](const std::string&) { sequence += 'F'; },
                           nullptr, nullptr});
        video.Initialize();
        for (int i = 0; i < 200; ++i) {
            video.Load("unit");
            video.Poll(kFrame);
        }
        return sequence;
    };
    const std::string first = outcomes(42, 0.3f);
    EXPECT_EQ(first, outcomes(42, 0.3f));
    EXPECT_NE(first, outcomes(43, 0.3f));
    const auto failures = std::count(first.begin(), first.end(), 'F');
    // A rate of 0.3 over 200 loads gives 60 failures on average; the bounds leave 20 on either
    // side.
    EXPECT_GT(failures, 40);
    EXPECT_LT(failures, 80);
    EXPECT_EQ(outcomes(1, 0.0f), std::string(200, 'L'));
    EXPECT_EQ(outcomes(1, 1.0f), std::string(200, 'F'));
}

TEST(RecordingRewardedVideoTest, FollowsItsScriptAndRecordsCalls) {
    RecordingRewardedVideo video;
    EventLog log;
    video.SetListener(log.Listener());
    // Each script entry is used once, in order, and a script that has run out means success: the
    // third load succeeds, and the second video shown earns its reward.
    video.loadScript = {RecordingRewardedVideo::LoadOutcome::Fails,
                        RecordingRewardedVideo::LoadOutcome::Loads};
    video.showScript = {RecordingRewardedVideo::ShowOutcome::Skipped};
    video.Load("a");
    video.Poll(kFrame);
    // The first load failed, so this Show has nothing to play. It still counts as a call, which is
    // why showCalls ends at 3 and videosShown at 2.
    video.Show();
    video.Load("b");
    EXPECT_FALSE(video.IsLoaded()) << "a load answers at the next Poll";
    video.Poll(kFrame);
    video.Show();
    video.Poll(kFrame);
    video.Load("c");
    video.Poll(kFrame);
    video.Show();
    video.Poll(kFrame);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"failed: scripted failure", "loaded", "closed",
                                                   "loaded", "earned 1 reward", "closed"}));
    EXPECT_EQ(video.loadRequests, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(video.showCalls, 3);
    EXPECT_EQ(video.videosShown, 2);
}

}  // namespace
}  // namespace tw
