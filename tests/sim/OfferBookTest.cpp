#include <gtest/gtest.h>

#include "OfferBook.h"
#include "SimOptions.h"
#include "SimSession.h"

namespace tw {
namespace {

// A new factory has one producer: of the rest areas only the first takes
// taps (the others wait for 3, 6 and 8 producers), so only its panel is
// left to look at once the booths' are known.
TEST(OfferBookTest, OnlyTheRestAreasTheHallReachedAreLookedAt) {
    SimOptions options;
    options.skipTutorial = true;
    SimSession session(options);
    session.Advance(1.0);
    OfferBook book;
    book.Look("F_Entrance_0");
    book.Look("F_Departure_0");
    EXPECT_EQ(book.Unseen(), "F_RestArea_0");
    book.Look("F_RestArea_0");
    EXPECT_EQ(book.Unseen(), "");
}

}  // namespace
}  // namespace tw
