#pragma once
// The settings of the boosts (data/boosts.json): the rewarded ad unit, how
// the stand-in video service behaves, the investor's first wait and the gem
// prices of the offers and money packs. Checked when read: a wrong field
// throws DataError with the file and the field.
#include <array>
#include <cstdint>
#include <string>

#include "platform/services/StandInRewardedVideo.h"

namespace tw {

class JsonReader;

struct BoostSettings {
    std::string rewardedAdUnit = "rewarded-stand-in";
    float videoLoadSeconds = 1.0f;
    float videoFailureRate = 0.0f;  // 0..1
    float videoShowSeconds = 5.0f;
    int investorFirstSeconds = 300;
    // Gems for extra workers, express producers, entrances and departures.
    std::array<int, 4> offerPrices{10, 15, 15, 15};
    std::array<int, 5> moneyPackPrices{20, 80, 300, 800, 1700};

    // The stand-in video service these settings describe.
    StandInRewardedVideo::Settings Video(std::uint64_t seed) const;

    static BoostSettings Load(const std::string& path);
    static BoostSettings FromText(const std::string& text, const std::string& fileName);

private:
    static BoostSettings Read(const JsonReader& json);
};

}  // namespace tw
