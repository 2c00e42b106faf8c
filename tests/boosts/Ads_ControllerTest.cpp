/*
 * Plays rewarded videos and claims their rewards in a launched game, then checks the timers,
 * levels, gems and money that result. A reward takes one of two ways here: WatchVideo queues it on
 * the reward panel and Claim pays it out, or Rewarded_ClaimReward grants it directly, which skips
 * the video. Time passes only as the tests run the game or relaunch it with some time away. The
 * events are static and outlive a test, so a test that subscribes to one also unsubscribes.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "BoostsTestGame.h"
#include "factory/FloorBoosts.h"

namespace tw {
namespace {

using Ads_ControllerTest = BoostsTestGame;

// The number in a kind is not its place on the ladder: the order is 0, 3, 1, 4, 2.
TEST_F(Ads_ControllerTest, TheLadderGrantsItsFiveStepsInOrderAndEachOnce) {
    Launch();
    struct Row {
        const char* kind;
        int lvl;
        int boostAtLeast;
        double gems;
    };
    // Boost and gems are running totals after each step, not what the step adds. The second step
    // adds gems (15) and no boost time, the third about two hours of boost and no gems, the fourth
    // 30 more gems. The lower bounds sit a little under the full hours to leave room for seconds
    // that pass between steps.
    const Row rows[] = {
        {"rev_x2_0", 1, 3598, 0},   {"rev_x2_3", 2, 3590, 15},  {"rev_x2_1", 3, 10780, 15},
        {"rev_x2_4", 4, 10770, 45}, {"rev_x2_2", 5, 21500, 45},
    };
    for (const Row& r : rows) {
        WatchVideo(r.kind);
        ASSERT_EQ(reward->rewards.size(), 1u) << r.kind;
        EXPECT_TRUE(reward->Claim()) << r.kind;
        EXPECT_FALSE(reward->Claim()) << "a second press of " << r.kind;
        EXPECT_EQ(ads->revX2Lvl, r.lvl) << r.kind;
        EXPECT_GE(ads->timer_rev_x2_ad, r.boostAtLeast) << r.kind;
        EXPECT_LE(ads->timer_rev_x2_ad, Ads_Controller::kRevenueBoostCap) << r.kind;
        EXPECT_DOUBLE_EQ(db->gems, r.gems) << r.kind;
        EXPECT_EQ(RevenueMultiplier(), 2) << r.kind;
    }
    // A step queued twice, or out of order, grants nothing the second time.
    for (const char* kind : {"rev_x2_0", "rev_x2_4"}) {
        EXPECT_FALSE(ads->Rewarded_ClaimReward(kind, 0.0)) << kind;
    }
    EXPECT_EQ(ads->revX2Lvl, 5);
    EXPECT_DOUBLE_EQ(db->gems, 45);
}

TEST_F(Ads_ControllerTest, TheRevenueBoostStopsAtSixHours) {
    Launch();
    // The last step is granted only from level 4, so the four before it are claimed first.
    for (const char* kind : {"rev_x2_0", "rev_x2_3", "rev_x2_1", "rev_x2_4"})
        ads->Rewarded_ClaimReward(kind, 0.0);
    // Set by hand so that the last step's hours on top of 14400 go past the cap; the timer must
    // then stand at exactly 21600.
    ads->timer_rev_x2_ad = 14400;
    EXPECT_TRUE(ads->Rewarded_ClaimReward("rev_x2_2", 0.0));
    EXPECT_EQ(ads->timer_rev_x2_ad, 21600);
}

TEST_F(Ads_ControllerTest, TheLadderResetsADayAfterItsFirstStepAndTheBoostEndsInPlay) {
    Launch();
    int x2Events = 0;
    Ads_Controller::ad_x2_event.Subscribe(this, [&] { ++x2Events; });
    ads->Rewarded_ClaimReward("rev_x2_0", 0.0);
    ads->Rewarded_ClaimReward("rev_x2_3", 0.0);
    ads->Rewarded_ClaimReward("rev_x2_1", 0.0);
    EXPECT_EQ(ads->revX2Lvl, 3);
    // Read from the timer, so that the two runs below add up to ten seconds short of a day
    // whatever the steps granted.
    const int boost = ads->timer_rev_x2_ad;
    Run(boost + 1.0);
    EXPECT_EQ(ads->timer_rev_x2_ad, 0);
    EXPECT_EQ(RevenueMultiplier(), 1) << "the boost ended without any panel";
    EXPECT_GE(x2Events, 3);
    // With the boost + 1 seconds already run this makes 86391 seconds since the first step, so the
    // ladder still stands; the next 20 seconds carry it past 86400. The later steps did not
    // restart the day.
    Run(86400.0 - boost - 10.0);
    EXPECT_EQ(ads->revX2Lvl, 3) << "still the same day";
    Run(20.0);
    EXPECT_EQ(ads->revX2Lvl, 0);
    // After the reset the timer is back at its full length but stands still, as no step of a new
    // ladder has been claimed.
    EXPECT_EQ(ads->timer_rev_x2_reset, Ads_Controller::kLadderResetSeconds);
    EXPECT_FALSE(ads->LadderResetRunning());
    // The handler writes to a local counter, so it must be gone from the static event before the
    // test returns.
    Ads_Controller::ad_x2_event.Unsubscribe(this);
}

// Timers restored from the save: time away is counted, a clock set back
// counts as no time, and nothing goes below 0 or wraps.
TEST_F(Ads_ControllerTest, TimersCountOnWhileTheGameIsClosed) {
    struct Row {
        const char* what;
        int boost, reset, lvl;
        std::int64_t away;
        int boostAfter, resetAfter, lvlAfter;
    };
    // Held in 64 bits because the last row's time away, three times this, does not fit an int.
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    // An hour away takes 3600 from both timers: 7200 becomes 3600 and 50000 becomes 46400. In the
    // second row 6000 seconds exceed the 5000 left to the reset, so the level drops to 0 and the
    // reset timer returns to 86400, while the boost keeps 7200 - 6000 = 1200.
    const Row rows[] = {
        {"an hour away", 7200, 50000, 3, 3600, 3600, 46400, 3},
        {"away past the ladder reset", 7200, 5000, 3, 6000, 1200, 86400, 0},
        {"away past the boost", 600, 80000, 1, 3600, 0, 76400, 1},
        {"clock set back", 7200, 50000, 3, -20000, 7200, 50000, 3},
        {"years away", 21600, 86400, 5, kMax * 3, 0, 86400, 0},
    };
    for (const Row& r : rows) {
        Launch();
        ads->timer_rev_x2_ad = r.boost;
        ads->timer_rev_x2_reset = r.reset;
        ads->revX2Lvl = r.lvl;
        ads->Save_New();
        D_Con::Instance()->Save();
        // The record as the last save left it, with its time.
        Dt record = D_Con::Instance()->data;
        save->SaveDateTime_New();
        // Only the time is taken from the later save; the rest of the record is the copy made
        // before it.
        record.dateString = D_Con::Instance()->data.dateString;
        record.save = 1;
        store.SetRecord("Dt", record.ToJson());
        PrestigeController::Instance()->reseting = true;  // quitting saves nothing over it
        Relaunch(r.away);
        // The relaunched game has already counted one second by now: 3600 reads 3599, and an ended
        // boost stays at 0.
        EXPECT_EQ(ads->timer_rev_x2_ad, std::max(r.boostAfter - 1, 0)) << r.what;
        EXPECT_EQ(ads->revX2Lvl, r.lvlAfter) << r.what;
        EXPECT_EQ(ads->RevenueBoostRunning(), r.boostAfter > 1) << r.what;
        EXPECT_EQ(RevenueMultiplier(), r.boostAfter > 0 ? 2 : 1) << r.what;
        EXPECT_NEAR(ads->timer_rev_x2_reset, r.resetAfter, 1) << r.what;
        // Puts the clock back and empties the store, so the next row launches as a new game with
        // nothing left of this one.
        clock.SetNow(1767225600);
        store.DeleteAll();
    }
}

TEST_F(Ads_ControllerTest, ExpressBoostsLastThirtySecondsAndTenMorePerEliteLevel) {
    Launch();
    store_panel->lvl_booster_Production = 2;
    store_panel->lvl_booster_Exit_1 = 10;
    int started = 0;
    Ads_Controller::ad_producers_event.Subscribe(this, [&] { ++started; });
    struct Row {
        const char* kind;
        int (*multiplier)();
        int seconds;
    };
    // Thirty seconds plus ten per level: 30 + 2 * 10 = 50 for producers, 30 + 10 * 10 = 130 for
    // the departure, and a plain 30 for the entrance, whose level was not set.
    const Row rows[] = {
        {"express_producers", &ProducerSpeedMultiplier, 50},
        {"express_entrance", &EntranceSpeedMultiplier, 30},
        {"express_departure", &DepartureSpeedMultiplier, 130},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Ads_Controller::ExpressSeconds(r.kind), r.seconds) << r.kind;
        EXPECT_TRUE(ads->Rewarded_ClaimReward(r.kind, 0.0));
        // These multipliers read 0 while the boost runs and 1 without it, unlike the revenue
        // multiplier's 2 and 1.
        EXPECT_EQ(r.multiplier(), 0) << r.kind;
        Run(r.seconds - 1.0);
        EXPECT_EQ(r.multiplier(), 0) << r.kind << " still running";
        Run(1.5);
        EXPECT_EQ(r.multiplier(), 1) << r.kind << " over";
    }
    // The producers' event is raised once, by their own boost; the other two kinds and the boost's
    // end do not raise it.
    EXPECT_EQ(started, 1);
    Ads_Controller::ad_producers_event.Unsubscribe(this);
}

// One video, one reward: however the service's events arrive.
TEST_F(Ads_ControllerTest, AVideoRewardsOnceAndOnlyWhenWatched) {
    Launch();
    ads->ShowRewardedVideo("investor");
    Run(1.0);
    EXPECT_TRUE(reward->rewards.empty()) << "no video was loaded yet";
    EXPECT_EQ(video.videosShown, 0);

    video.showScript = {RecordingRewardedVideo::ShowOutcome::Skipped};
    WatchVideo("investor");
    EXPECT_TRUE(reward->rewards.empty()) << "a video closed early grants nothing";
    EXPECT_TRUE(ads->rewardedVideoPauseAfterClose);

    EXPECT_FALSE(ads->CheckIfAdLoaded("investor")) << "the offer panel asks for the next one";
    Run(2.0);
    // The reward takes its value when it is queued. The offer changes to 30 before the claim
    // below, yet 14000 is paid.
    reward->currentValue = 14000;
    ads->ShowRewardedVideo("investor");
    ads->ShowRewardedVideo("investor");  // a double tap
    Run(1.0);
    ads->rewardedVideoFinished = true;  // the earned event once more
    Run(1.0);
    // The skipped video and one watched video: the double tap did not start a third.
    EXPECT_EQ(video.videosShown, 2);
    ASSERT_EQ(reward->rewards.size(), 1u);
    reward->currentValue = 30;  // another offer meanwhile
    EXPECT_TRUE(reward->Claim());
    EXPECT_DOUBLE_EQ(db->money, 14000);
    EXPECT_FALSE(reward->open);
}

TEST_F(Ads_ControllerTest, BoosterVideosCountOnlyForParkingBoosters) {
    Launch();
    struct Row {
        const char* type;
        int sub;
        int parkingDiscount, parkingExpress;
    };
    // The counts add up from row to row. A producer video still queues a "+1" reward, but claiming
    // it counts nothing; for parking, sub type 1 is the express booster and 0 the discount.
    const Row rows[] = {{"producer", 0, 0, 0}, {"parking", 1, 0, 1}, {"parking", 0, 1, 1}};
    for (const Row& r : rows) {
        ads->boosterType = r.type;
        ads->boosterSubType = r.sub;
        Run(2.0);
        WatchVideo("booster");
        ASSERT_EQ(reward->rewards.size(), 1u) << r.type;
        EXPECT_EQ(reward->valueText, "+1");
        reward->Claim();
        EXPECT_EQ(boosters->booster_parking_discount_adsWatched, r.parkingDiscount) << r.type;
        EXPECT_EQ(boosters->booster_parking_express_adsWatched, r.parkingExpress) << r.type;
    }
}

// The formatters are static, so no game is launched. 3723 is 3600 + 2 * 60 + 3, and a negative
// time shows as zero.
TEST_F(Ads_ControllerTest, TimerTexts) {
    EXPECT_EQ(Ads_Controller::BoostTimeText(21600), "06:00:00");
    EXPECT_EQ(Ads_Controller::BoostTimeText(3723), "01:02:03");
    EXPECT_EQ(Ads_Controller::ResetTimeText(86399), "23H:59M:59S");
    EXPECT_EQ(Ads_Controller::ResetTimeText(-5), "00H:00M:00S");
}

}  // namespace
}  // namespace tw
