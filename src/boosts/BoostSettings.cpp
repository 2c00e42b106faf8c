#include "boosts/BoostSettings.h"

#include <algorithm>

#include "platform/core/JsonReader.h"

namespace tw {

namespace {

// N is both the count asked of the reader and the array size, so the copy relies on getting no
// more than N entries.
template <std::size_t N>
std::array<int, N> Prices(const JsonReader& json) {
    const std::vector<int> read = json.Ints(N, JsonReader::Sign::NonNegative);
    std::array<int, N> prices{};
    std::copy(read.begin(), read.end(), prices.begin());
    return prices;
}

}  // namespace

StandInRewardedVideo::Settings BoostSettings::Video(std::uint64_t seed) const {
    StandInRewardedVideo::Settings video;
    video.loadDelaySeconds = videoLoadSeconds;
    video.failureRate = videoFailureRate;
    video.showDurationSeconds = videoShowSeconds;
    video.seed = seed;
    return video;
}

BoostSettings BoostSettings::Load(const std::string& path) { return Read(JsonReader::Load(path)); }

BoostSettings BoostSettings::FromText(const std::string& text, const std::string& fileName) {
    return Read(JsonReader::FromText(text, fileName));
}

BoostSettings BoostSettings::Read(const JsonReader& json) {
    BoostSettings settings;
    settings.rewardedAdUnit = json["rewardedAdUnit"].String();
    if (settings.rewardedAdUnit.empty()) json["rewardedAdUnit"].Fail("expected an ad unit name");
    const JsonReader video = json["video"];
    settings.videoLoadSeconds = video["loadSeconds"].Float(JsonReader::Sign::NonNegative);
    settings.videoFailureRate = video["failureRate"].Float(JsonReader::Sign::NonNegative);
    // The sign check only rules out values below 0, so the upper bound is tested here.
    if (settings.videoFailureRate > 1.0f) video["failureRate"].Fail("expected a share from 0 to 1");
    // Loading may take 0 seconds, but showing must take longer than that.
    settings.videoShowSeconds = video["showSeconds"].Float(JsonReader::Sign::Positive);
    settings.investorFirstSeconds = json["investorFirstSeconds"].Int(JsonReader::Sign::NonNegative);
    settings.offerPrices = Prices<4>(json["offerPrices"]);
    settings.moneyPackPrices = Prices<5>(json["moneyPackPrices"]);
    return settings;
}

}  // namespace tw
