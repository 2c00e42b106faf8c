#pragma once
#include <string>
#include <vector>

namespace tw {

struct AchievementState {
    std::string id;
    double progress = 0.0;  // 0..100
    bool unlocked = false;
};

// Sign-in of the local player and achievements.
class GamesService {
public:
    virtual ~GamesService() = default;
    virtual void SignIn() = 0;
    virtual bool SignedIn() const = 0;
    // False when the report is refused (not signed in, unknown id, not stored).
    virtual bool ReportProgress(const std::string& achievementId, double progress) = 0;
    virtual std::vector<AchievementState> Achievements() const = 0;
    virtual void ShowAchievements() = 0;
    // True once after ShowAchievements: whoever draws the service's screen shows it then.
    virtual bool TakeShowRequest() = 0;
};

}  // namespace tw
