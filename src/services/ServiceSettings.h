#pragma once
// The settings of the outside services (data/services.json): the addresses
// the settings and rate panels open (support mail, the studio's page, the
// community chat, the game's store page) and the games service's eleven
// achievement identifiers, in the order of SystemAchivements' constants.
// Checked when read: an address the system opener would refuse, an empty or
// repeated identifier throws DataError with the file and the field.
#include <array>
#include <string>

namespace tw {

class JsonReader;

struct ServiceSettings {
    static constexpr std::size_t kAchievements = 11;

    std::string supportAddress;
    std::string studioAddress;
    std::string communityAddress;
    std::string storeAddress;
    std::array<std::string, kAchievements> achievementIds;

    static ServiceSettings Load(const std::string& path);
    static ServiceSettings FromText(const std::string& text, const std::string& fileName);

private:
    static ServiceSettings Read(const JsonReader& json);
};

}  // namespace tw
