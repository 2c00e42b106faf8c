/*
 * Reads the service settings from a file or from text. Both entry points end in Read, which checks
 * each field as it copies it, so a caller receives either a complete settings object or an error.
 */
#include "services/ServiceSettings.h"

#include <algorithm>

#include "platform/core/JsonReader.h"
#include "platform/services/OutsideAddress.h"

namespace tw {

namespace {

std::string Address(const JsonReader& links, const std::string& name) {
    const JsonReader field = links[name];
    std::string address = field.String();
    // The check runs at load time, so a bad link shows up when the settings are read and not when
    // a player presses the button.
    if (!IsOpenableAddress(address)) field.Fail("expected an http, https or mailto address");
    return address;
}

}  // namespace

ServiceSettings ServiceSettings::Load(const std::string& path) {
    return Read(JsonReader::Load(path));
}

ServiceSettings ServiceSettings::FromText(const std::string& text, const std::string& fileName) {
    return Read(JsonReader::FromText(text, fileName));
}

ServiceSettings ServiceSettings::Read(const JsonReader& json) {
    ServiceSettings settings;
    const JsonReader links = json["links"];
    settings.supportAddress = Address(links, "support");
    settings.studioAddress = Address(links, "studio");
    settings.communityAddress = Address(links, "community");
    settings.storeAddress = Address(links, "store");
    const JsonReader ids = json["achievements"];
    // The exact count is checked first because the loop below indexes all the entries.
    if (!ids.IsArray() || ids.Size() != kAchievements)
        ids.Fail("expected " + std::to_string(kAchievements) + " achievement identifiers");
    for (std::size_t i = 0; i < kAchievements; ++i) {
        std::string id = ids[i].String();
        // Only the entries already filled are searched: for i = 2 that is entries 0 and 1. The
        // slots from i on are still empty strings, which is why an empty id has its own test.
        const auto end = settings.achievementIds.begin() + static_cast<std::ptrdiff_t>(i);
        if (id.empty() || std::find(settings.achievementIds.begin(), end, id) != end)
            ids[i].Fail("expected an identifier of its own");
        settings.achievementIds[i] = std::move(id);
    }
    return settings;
}

}  // namespace tw
