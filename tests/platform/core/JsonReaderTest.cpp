/*
 * Reads small JSON texts through the typed getters and checks that values outside a type's range
 * or sign are refused with a message naming the field, while the limits themselves pass. A last
 * test covers a folder standing where a file is expected.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/core/DataError.h"
#include "platform/core/JsonReader.h"
#include "platform/services/TempFolder.h"

namespace tw {
namespace {

using Sign = JsonReader::Sign;

struct Refusal {
    const char* text;
    std::function<void(const JsonReader&)> read;
    const char* expected;  // in the message
};

// Each number the game would turn into a wrong value is refused with its field.
TEST(JsonReader, RefusesNumbersOutsideTheirTypeOrSign) {
    // The whole numbers lie just past the int limits or far beyond them, and 1e300 fits a double
    // but not a float. 1e309 is too large even for a double, so the parse itself refuses it and
    // its read does nothing.
    const std::vector<Refusal> refusals = {
        {R"({"n": 2147483648})", [](auto& r) { r["n"].Int(); }, "n: expected a whole number from"},
        {R"({"n": -2147483649})", [](auto& r) { r["n"].Int(); }, "n: expected a whole number from"},
        {R"({"n": 18446744073709551615})", [](auto& r) { r["n"].Int(); }, "n: expected a whole"},
        {R"({"n": 1e300})", [](auto& r) { r["n"].Float(); }, "n: expected a number within"},
        {R"({"n": [1, -1e39]})", [](auto& r) { r["n"].Vector2(); },
         "n[1]: expected a number within"},
        {R"({"n": -0.5})", [](auto& r) { r["n"].Number(Sign::NonNegative); }, "at least 0"},
        {R"({"n": 0})", [](auto& r) { r["n"].Float(Sign::Positive); },
         "n: expected a number above 0"},
        {R"({"n": [1, 2, -3]})", [](auto& r) { r["n"].Ints(3, Sign::NonNegative); }, "n[2]:"},
        {R"({"n": 1e309})", [](auto&) {}, "1e309"},
    };
    for (const Refusal& refusal : refusals) {
        try {
            // Parsing belongs inside the try as well, since the last case throws there.
            refusal.read(JsonReader::FromText(refusal.text, "t.json"));
            ADD_FAILURE() << refusal.text << ": accepted";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(refusal.expected), std::string::npos)
                << refusal.text << ": " << e.what();
        }
    }
}

TEST(JsonReader, AcceptsTheLimitsThemselves) {
    const JsonReader r = JsonReader::FromText(
        R"({"lo": -2147483648, "hi": 2147483647, "f": 3.4e38, "z": 0})", "t.json");
    // Written as a subtraction because 2147483648 does not fit an int before the minus sign is
    // applied.
    EXPECT_EQ(r["lo"].Int(), -2147483647 - 1);
    EXPECT_EQ(r["hi"].Int(Sign::Positive), 2147483647);
    EXPECT_FLOAT_EQ(r["f"].Float(), 3.4e38f);
    // Zero passes as NonNegative, though Positive refuses it above.
    EXPECT_EQ(r["z"].Number(Sign::NonNegative), 0.0);
}

TEST(JsonReader, AFolderInPlaceOfTheFileIsNamedAsSuch) {
    TempFolder temp;
    std::filesystem::create_directory(temp / "economy.json");
    try {
        JsonReader::Load(temp / "economy.json");
        ADD_FAILURE() << "loaded";
    } catch (const DataError& e) {
        // The whole message is compared: the folder's full path, then the reason.
        EXPECT_EQ(std::string(e.what()), temp / "economy.json: is a folder, not a file");
    }
}

}  // namespace
}  // namespace tw
