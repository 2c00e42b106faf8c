/*
 * Checks the save record and its JSON text in both directions. A record must come back equal from
 * its own text, while a sparse or partly wrong text still loads with zeros and missing lists in
 * the gaps. Text that is not a complete JSON object gives no record.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "state/Dt.h"

namespace tw {
namespace {

TEST(Dt, FreshRecordCarriesTheDefaultsOfANewGame) {
    const Dt d;
    EXPECT_EQ(d.save, 0);
    EXPECT_FLOAT_EQ(d.multiple_workers_in_car, 0.02f);
    EXPECT_FLOAT_EQ(d.speed_workers, 1.4f);
    EXPECT_EQ(d.timer_rev_x2_reset, 86400);
    // List fields are optional; a fresh record has them filled, which the dereferences here rely
    // on.
    EXPECT_EQ(*d.d_active, (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(*d.p_workingLines, std::vector<int>(9, 1));
    EXPECT_EQ(d.parking_nrOfWorkersinCar->size(), 120u);
    EXPECT_EQ(d.quest_completed->size(), 21u);
    EXPECT_EQ(d.tutorialStep_start, -1);
    EXPECT_TRUE(d.sfxMuted && d.musicMuted && d.shadowsON);
}

TEST(Dt, EveryFieldSurvivesTheJsonForm) {
    Dt d;
    d.save = 1;
    d.startAfterPrestige = true;
    // The date travels as text, so all 19 digits survive; a double could not hold them exactly.
    d.dateString = "-8592549220854775808";
    // The comparison below is exact, so the writer must give enough digits to restore the same
    // double.
    d.money = 1.2345678901234567e300;
    d.gems = 12.5;
    d.multiple_workers_in_car = 0.07f;
    d.p_producedParts = std::vector<double>{0.5, 1e20};
    d.e_active = std::vector<bool>{true, true};
    d.goldWorkers_lvl = std::vector<int>{};  // present but empty
    d.restArea_lvl.reset();                  // absent
    d.tutorialStep_start = -2;
    d.shadowsON = false;
    const std::optional<Dt> back = Dt::FromJson(d.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, d);
}

TEST(Dt, FloatsAreWrittenAsTheirShortestText) {
    const nlohmann::json j = nlohmann::json::parse(Dt{}.ToJson());
    // Widened to a double, 0.02f would print as 0.019999999552965164; the short text shows that
    // the float's own digits are written.
    EXPECT_EQ(j["multiple_workers_in_car"].dump(), "0.02");
    EXPECT_EQ(j["speed_workers"].dump(), "1.4");
}

TEST(Dt, AnEarlierRecordReadsAbsentFieldsAsZeroAndNoList) {
    const std::optional<Dt> d = Dt::FromJson(R"({"save": 1, "money": 50, "restArea_lvl": []})");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->save, 1);
    EXPECT_DOUBLE_EQ(d->money, 50);
    // Gaps are filled with zero and not with the new-game defaults: 86400, -1 and 1.4 from the
    // first test turn into 0 here.
    EXPECT_EQ(d->timer_rev_x2_reset, 0);
    EXPECT_EQ(d->tutorialStep_start, 0);
    EXPECT_FLOAT_EQ(d->speed_workers, 0.0f);
    EXPECT_FALSE(d->sfxMuted);
    EXPECT_EQ(d->dateString, "");
    EXPECT_FALSE(d->goldWorkers_lvl.has_value());
    EXPECT_FALSE(d->d_active.has_value());
    ASSERT_TRUE(d->restArea_lvl.has_value());  // an empty list stays a list
    EXPECT_TRUE(d->restArea_lvl->empty());
}

TEST(Dt, UnknownFieldsAreIgnoredAndIllTypedOnesReadAsAbsent) {
    const std::optional<Dt> d = Dt::FromJson(
        R"({"save": 1, "futureField": {"x": 1}, "gems": "many", "sessionNr": 2.5,
            "rated": 99999999999, "p_lvl": [1, "two", 3], "e_active": 5, "sfxMuted": 1})");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->save, 1);
    EXPECT_DOUBLE_EQ(d->gems, 0);
    EXPECT_EQ(d->sessionNr, 0);
    EXPECT_EQ(d->rated, 0);
    // A bad entry inside a list becomes 0 and keeps its place, so the entries after it do not
    // shift. A value that is no list at all leaves the field absent.
    EXPECT_EQ(*d->p_lvl, (std::vector<int>{1, 0, 3}));
    EXPECT_FALSE(d->e_active.has_value());
    EXPECT_FALSE(d->sfxMuted);
}

TEST(Dt, TextThatIsNoRecordIsRefused) {
    // "[1, 2]" and "42" are valid JSON, but the top level must be an object. The last text lacks
    // its closing brace.
    for (const char* text : {"", "not json", "[1, 2]", "42", "{\"save\": 1"})
        EXPECT_FALSE(Dt::FromJson(text).has_value()) << text;
}

}  // namespace
}  // namespace tw
