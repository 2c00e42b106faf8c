/*
 * Checks that ServiceSettings reads the shipped services.json, returns a support address character
 * for character, and turns down bad addresses and identifier lists. The bad cases start from one
 * JSON template with a single part spoilt, so the exact error text can be tied to that field.
 */
#include <gtest/gtest.h>

#include "platform/core/DataError.h"
#include "platform/core/Paths.h"
#include "services/ServiceSettings.h"

namespace tw {
namespace {

// Both arguments go into the JSON unescaped: support lands between quotes, so a caller escapes
// quotes itself, and ids must be a whole JSON array.
std::string File(const std::string& support, const std::string& ids) {
    return R"({"links": {"support": ")" + support +
           R"(", "studio": "https://a.example/s", "community": "https://a.example/c",
               "store": "https://a.example/p"}, "achievements": )" +
           ids + "}";
}

const std::string kEleven = R"(["a","b","c","d","e","f","g","h","i","j","k"])";

TEST(ServiceSettingsTest, TheShippedFileReadsAndKeepsAddressesAsWritten) {
    EXPECT_NO_THROW(ServiceSettings::Load(DataPath("services.json")));
    // The C++ literal leaves a backslash before each inner quote, which the JSON reader then
    // removes, so the expected address has plain quotes.
    const std::string odd = "mailto:help@a.example?subject=Torque works \\\"v1\\\"; $(id) & more";
    EXPECT_EQ(ServiceSettings::FromText(File(odd, kEleven), "s.json").supportAddress,
              "mailto:help@a.example?subject=Torque works \"v1\"; $(id) & more");
}

TEST(ServiceSettingsTest, AnAddressTheOpenerRefusesOrBadIdentifiersNameTheField) {
    struct Case {
        std::string text;
        std::string problem;
    };
    const Case cases[] = {
        {File("file:///etc/passwd", kEleven),
         "s.json: links.support: expected an http, https or mailto address"},
        {File("-h", kEleven), "s.json: links.support: expected an http, https or mailto address"},
        {File("mailto:a@b.example", R"(["a","b"])"),
         "s.json: achievements: expected 11 achievement identifiers"},
        {File("mailto:a@b.example", R"(["a","b","c","d","e","f","g","h","i","j","a"])"),
         "s.json: achievements[10]: expected an identifier of its own"},
        {File("mailto:a@b.example", R"(["a","b","c","d","e","f","g","h","i","j",""])"),
         "s.json: achievements[10]: expected an identifier of its own"},
    };
    for (const Case& c : cases) {
        try {
            ServiceSettings::FromText(c.text, "s.json");
            // Reached only when FromText did not throw; without it an accepted bad file would pass
            // unnoticed.
            ADD_FAILURE() << "accepted: " << c.problem;
        } catch (const DataError& error) {
            EXPECT_EQ(std::string(error.what()), c.problem);
        }
    }
}

}  // namespace
}  // namespace tw
