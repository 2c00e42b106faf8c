// The greedy player on the shipped economy: it keeps the pacing of a new
// game from drifting when the tables change. The curve itself is in
// data/README.md (torqueworks-sim --player greedy --hours 2 --csv FILE).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "AutoPlayer.h"
#include "SimRecorder.h"
#include "SimSession.h"

namespace tw {
namespace {

std::map<std::string, double> GreedyMilestones(double minutes) {
    SimOptions options;
    options.hours = minutes / 60.0;
    options.skipTutorial = true;  // the player's rule plays a game past the tutorials
    SimSession session(options);
    SimRecorder recorder(session);
    session.SetFrameObserver([&recorder] { recorder.Observe(); });
    AutoPlayer player(session, AutoPlayer::Rule::Greedy, false);
    session.SetTurn([&player] { player.Turn(); });
    session.Run([](std::int64_t) {});
    std::map<std::string, double> reached;
    for (const SimRecorder::Milestone& m : recorder.Milestones()) reached[m.name] = m.seconds;
    return reached;
}

TEST(EconomyCurveTest, TheFirstHalfHourKeepsItsPace) {
    std::map<std::string, double> at = GreedyMilestones(35.0);
    EXPECT_GT(at["first purchase"], 0.0);
    EXPECT_LE(at["first purchase"], 60.0) << "a first level within a minute";
    // Several levels bought an opening finish the level quests early: their
    // gems buy the first money pack at about ten minutes.
    EXPECT_GE(at["producer 2 built"], 9 * 60.0);
    EXPECT_LE(at["producer 2 built"], 16 * 60.0) << "the second producer in about 11 minutes";
    // The first gems buy an hour's income in the store: the third follows soon.
    EXPECT_GE(at["producer 3 built"], at["producer 2 built"]);
    EXPECT_LE(at["producer 3 built"], 25 * 60.0) << "the third in under 25 minutes";
}

}  // namespace
}  // namespace tw
