/*
 * Checks the minute rows and milestones that SimRecorder keeps of a short game, and the CSV and
 * SVG texts that EconomyFiles makes from them. The fixture's constructor does all the playing:
 * while the session advances, its frame observer calls Observe on the recorder, and the tests then
 * only read the results. The rows are held against the session's own sales tally.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "EconomyFiles.h"
#include "SimRecorder.h"
#include "SimSession.h"
#include "factory/F_Office.h"
#include "factory/F_Producer.h"
#include "scenes/SaleTally.h"
#include "state/DataBase.h"

namespace tw {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline yields no extra empty line after a final newline, so the size is the number of real
    // lines.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Three game minutes of a new game; a level bought and a producer built in the
// second (as the producer and office panels do), so the record has something to mark.
class SimRecorderTest : public ::testing::Test {
protected:
    SimRecorderTest() {
        // Must be set before the first Advance, or the first 90 seconds would go unrecorded.
        session.SetFrameObserver([this] { recorder.Observe(); });
        session.Advance(90.0);
        // At 90 seconds the game is halfway through its second minute, so both purchases fall into
        // rows()[1] and rows()[0] stays at none.
        DataBase::Instance()->producers[0]->UpgradeLvl();
        F_Office::Instance()->AddProducer(1);
        session.Advance(90.0);
    }
    SimSession session{SimOptions{.skipTutorial = true}};  // a game past the tutorials
    // Built from the session, so it must be declared after it.
    SimRecorder recorder{session};
};

TEST_F(SimRecorderTest, KeepsAMinuteARowAndTheMilestones) {
    ASSERT_EQ(recorder.rows().size(), 3u);
    double income = 0.0;
    for (const SimRecorder::Row& row : recorder.rows()) income += row.incomePerMinute;
    EXPECT_EQ(income, session.sales().value) << "each sale in exactly one minute";
    EXPECT_EQ(recorder.rows().back().bodiesSold, session.sales().sold);
    EXPECT_EQ(recorder.rows()[0].purchases, 0);
    EXPECT_EQ(recorder.rows()[1].purchases, 2) << "a level and a producer";
    EXPECT_EQ(recorder.rows()[0].money, 10.0);
    EXPECT_GT(recorder.rows()[0].use[0], 0.0);
    EXPECT_EQ(recorder.rows()[0].use[1], 0.0) << "not built yet";
    const std::vector<SimRecorder::Milestone> milestones = recorder.Milestones();
    EXPECT_EQ(milestones[0].name, "first purchase");
    EXPECT_DOUBLE_EQ(milestones[0].seconds, 90.5) << "seen at the next half second";
    EXPECT_EQ(milestones[1].name, "producer 2 built");
    EXPECT_DOUBLE_EQ(milestones[1].seconds, 90.5);
    // -1 stands for a milestone not reached.
    EXPECT_EQ(milestones[2].seconds, -1.0);
    EXPECT_EQ(milestones.back().name, "first prestige");
    EXPECT_EQ(milestones.back().seconds, -1.0);
}

TEST_F(SimRecorderTest, TheCsvHasAColumnPerFigureAndTheSvgMarksThePurchase) {
    const std::vector<std::string> csv = Lines(EconomyFiles::Csv(recorder));
    // A heading and one line for each of the three minutes.
    ASSERT_EQ(csv.size(), 4u);
    // 8 + 2 * 9 = 26 columns are parted by 25 commas, in the heading as in the rows.
    for (const std::string& line : csv)
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 8 + 2 * 9 - 1) << line;
    EXPECT_EQ(csv[1].substr(0, 9), "1,10,0,10");
    const std::string svg = EconomyFiles::Svg(recorder);
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    EXPECT_NE(svg.find("stroke=\"#888888\""), std::string::npos) << "the purchase's tick";
    EXPECT_EQ(svg.find("stroke=\"#d62728\""), std::string::npos) << "no prestige";
    // The same record must give the same text each time it is drawn.
    EXPECT_EQ(svg, EconomyFiles::Svg(recorder));
}

}  // namespace
}  // namespace tw
