/*
 * Pins the exact text JsonText::Write makes of a JSON value and a digit count, from key order and
 * line breaks to numbers.
 */
#include <gtest/gtest.h>

#include <limits>

#include "JsonText.h"

namespace tw {
namespace {

TEST(JsonText, SortsKeysAndKeepsPlainListsOnOneLine) {
    nlohmann::json value;
    value["zeta"] = 0.1;
    value["alpha"] = {{"b", true}, {"a", nullptr}};
    value["queues"] = {1, 2, 3};
    // An array holding an object is broken over lines, unlike the plain list above; the quote and
    // the newline in the string must come out escaped.
    value["rows"] = nlohmann::json::array({nlohmann::json{{"k", "x\"y\n"}}});
    value["empty"] = nlohmann::json::object();
    EXPECT_EQ(JsonText::Write(value, 12),
              "{\n"
              "  \"alpha\": {\n"
              "    \"a\": null,\n"
              "    \"b\": true\n"
              "  },\n"
              "  \"empty\": {},\n"
              "  \"queues\": [1, 2, 3],\n"
              "  \"rows\": [\n"
              "    {\n"
              "      \"k\": \"x\\\"y\\n\"\n"
              "    }\n"
              "  ],\n"
              "  \"zeta\": 0.1\n"
              "}\n");
}

TEST(JsonText, NumbersWithoutJsonWordsBecomeNullAndOthersReadBack) {
    // JSON has no word for NaN or infinity, so both become null; at 17 digits 1/3 parses back to
    // the identical double.
    nlohmann::json value = {std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity(), 1.0 / 3.0, -7};
    const std::string text = JsonText::Write(value, 17);
    EXPECT_EQ(text, "[null, null, 0.33333333333333331, -7]\n");
    EXPECT_EQ(nlohmann::json::parse(text)[2].get<double>(), 1.0 / 3.0);
}

}  // namespace
}  // namespace tw
