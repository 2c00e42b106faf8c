#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "SimReport.h"
#include "SimSession.h"
#include "StateDump.h"

namespace tw {
namespace {

struct Outcome {
    std::uint64_t hash;
    std::string summary;
};

Outcome Play(SimOptions options, double seconds) {
    SimSession session(options);
    session.Advance(seconds);
    std::ostringstream summary;
    SimReport::Print(summary, session, 0.0);
    return {StateDump::Hash(session), summary.str()};
}

// Skipping what only changes the picture changes nothing of the game: the
// same seed gives the same state (every digit) and summary with the switch on
// and off.
TEST(SimSessionTest, TheHeadlessSwitchChangesNoResult) {
    struct Case {
        const char* what;
        bool fullPreset;
        int workers;
        double seconds;
    };
    const Case cases[] = {
        {"a new game", false, 0, 600.0},
        {"the full factory with extra workers", true, 60, 180.0},
    };
    for (const Case& c : cases) {
        SimOptions options;
        options.fullPreset = c.fullPreset;
        options.workers = c.workers;
        options.seed = 3;
        options.headless = true;
        const Outcome skipping = Play(options, c.seconds);
        options.headless = false;
        const Outcome drawing = Play(options, c.seconds);
        EXPECT_EQ(skipping.hash, drawing.hash) << c.what;
        EXPECT_EQ(skipping.summary, drawing.summary) << c.what;
    }
}

}  // namespace
}  // namespace tw
