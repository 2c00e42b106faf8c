#pragma once
// Signs the player in to the games service and reports the eleven
// achievements when the factory reaches their milestones: producers 1 to 8
// built, all five entrances, all five exits, the parking lot upgraded at
// level 20 or more. Each achievement is reported once: one the service
// already holds as unlocked (kept in its own save, which a prestige does not
// touch) is not reported again, and one reached before the sign-in (4 s
// after the start) waits for it instead of being lost.
#include <array>
#include <string>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "services/ServiceSettings.h"

namespace tw {

class GamesService;

class SystemAchivements : public Component {
public:
    static constexpr std::size_t kAchievements = ServiceSettings::kAchievements;
    // Positions in achievementIds: producers 1..8 are 0..7.
    static constexpr std::size_t kMachine_1 = 0;
    static constexpr std::size_t kAllEntrances = 8;
    static constexpr std::size_t kAllExits = 9;
    static constexpr std::size_t kParking = 10;
    static constexpr float kButtonWait = 2.0f;

    static SystemAchivements* Instance() { return instance_; }

    bool buttonwait = false;
    std::array<std::string, kAchievements> achievementIds;  // the service's, a setting

    // k = 1..8; anything else reports nothing.
    void CheckMachineAchievement(int k);
    // These report only for 0.
    void CheckEntryAchievement(int value);
    void CheckExitsAchievement(int value);
    void CheckParkingAchievement(int value);

    void ReportAchievement(const std::string& id);
    void login();
    void OpenAchievemenUI();
    void ResetAchivements() {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static GamesService* Games();
    Routine SignInLater();
    bool Unlocked(const std::string& id) const;
    void ReportAt(std::size_t position);

    std::vector<std::string> waiting_;  // reached before the sign-in
    inline static SystemAchivements* instance_ = nullptr;
};

}  // namespace tw
