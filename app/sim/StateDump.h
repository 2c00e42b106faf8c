#pragma once
// The state of a running game as one JSON object: game time, currencies,
// every producer's levels, prices, figures and queues, the booths, rest areas,
// parking lot, boosts, tutorial steps, quests, solar cells, workers by state,
// the bodies sold and the shown panels with their texts and controls.
// Written with sorted keys and machine-independent numbers (JsonText), so two
// dumps of the same game are equal byte for byte.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace tw {

class SimSession;

class StateDump {
public:
    // Significant digits of a normalised dump (golden files, --dump): enough to
    // see any change of pacing, few enough to read.
    static constexpr int kNormalDigits = 12;

    static nlohmann::json Build(SimSession& session);
    static std::string Text(SimSession& session, int significantDigits = kNormalDigits);
    // FNV-1a of the dump with every digit: equal only for the same game.
    static std::uint64_t Hash(SimSession& session);
    // Writes Text to `path`; throws std::runtime_error naming the file when it cannot.
    static void Write(SimSession& session, const std::string& path);
};

}  // namespace tw
