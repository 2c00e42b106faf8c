#pragma once
// The fixed rules of the 21 quests: their kind, title key, reward by level,
// how a claim raises the level and where a stored level is clamped. Quests 0-7
// produce at producer n, 8-15 upgrade producer n - 8, 16 builds the next
// producer, 17 and 18 raise the parking lot and its booth, 19 and 20 buy
// entrance and departure booths.
#include <string_view>

namespace tw {

enum class QuestKind {
    Produce,
    Upgrade,
    BuildProducer,
    Parking,
    ParkingBooth,
    BuildEntrance,
    BuildDeparture
};

class QuestRules {
public:
    static constexpr int kQuests = 21;
    static constexpr int kProducerQuests = 8;  // per kind: producers 0..7
    static constexpr int kBuildProducer = 16;
    static constexpr int kParking = 17;
    static constexpr int kParkingBooth = 18;
    static constexpr int kBuildEntrance = 19;
    static constexpr int kBuildDeparture = 20;
    static constexpr int kGoalLevels = 20;  // goal table entries, levels 0..19

    static QuestKind Kind(int quest);
    static std::string_view TitleKey(int quest);
    static int Reward(int quest, int level);
    // After a claim: the next level, or the final level with `completed` set.
    static int Raised(int quest, int level, bool& completed);
    // A stored level past the quest's end: the level it is set to, with `completed` set.
    static int Clamped(int quest, int level, bool& completed);
    // The claims a quest's level and completion stand for, from a new game on.
    static int Claims(int quest, int level, bool completed);
};

}  // namespace tw
