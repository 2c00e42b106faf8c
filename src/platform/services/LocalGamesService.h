#pragma once
// Sign-in and achievements kept on this machine. Sign-in always succeeds.
// Progress (0..100, 100 unlocks) only ever grows and is stored at once as one
// record in the save store, under kRecordKey; clearing the whole store clears
// it too. Only the achievements named at construction can be reported.
#include <map>
#include <string>
#include <vector>

#include "platform/services/GamesService.h"

namespace tw {

class SaveStore;

class LocalGamesService final : public GamesService {
public:
    static constexpr const char* kRecordKey = "GamesService.achievements";

    LocalGamesService(SaveStore& store, std::vector<std::string> achievementIds);

    void SignIn() override;
    bool SignedIn() const override;
    bool ReportProgress(const std::string& achievementId, double progress) override;
    // In the order given at construction.
    std::vector<AchievementState> Achievements() const override;
    void ShowAchievements() override;

    bool TakeShowRequest() override;

private:
    void Load();

    SaveStore& store_;
    std::vector<std::string> ids_;
    std::map<std::string, double> progress_;  // also ids no longer configured, kept as stored
    bool signedIn_ = false;
    bool showRequested_ = false;
};

}  // namespace tw
