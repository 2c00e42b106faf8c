/*
 * Keeps achievement progress in a map that mirrors one JSON record in the save store. The
 * constructor loads the record, and a report that raises a value writes the whole map back inside
 * a batch. Reports are refused until SignIn has been called. ShowAchievements only sets a flag,
 * which TakeShowRequest reads and clears in one step.
 */
#include "platform/services/LocalGamesService.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/Log.h"
#include "platform/services/SaveStore.h"

namespace tw {

LocalGamesService::LocalGamesService(SaveStore& store, std::vector<std::string> achievementIds)
    : store_(store), ids_(std::move(achievementIds)) {
    Load();
}

void LocalGamesService::Load() {
    const auto text = store_.GetRecord(kRecordKey);
    if (!text) return;
    // With exceptions turned off, broken text gives a discarded value, which is not an object and
    // so ends in the warning below.
    const auto stored = nlohmann::json::parse(*text, nullptr, false);
    if (!stored.is_object()) {
        LogWarning("Games service: stored achievements are unreadable; starting empty");
        return;
    }
    for (const auto& [id, value] : stored.items()) {
        if (value.is_number()) progress_[id] = std::clamp(value.get<double>(), 0.0, 100.0);
    }
}

void LocalGamesService::SignIn() { signedIn_ = true; }

bool LocalGamesService::SignedIn() const { return signedIn_; }

bool LocalGamesService::ReportProgress(const std::string& achievementId, double progress) {
    if (!signedIn_ || std::isnan(progress) ||
        std::find(ids_.begin(), ids_.end(), achievementId) == ids_.end()) {
        return false;
    }
    // An id not seen before is added at 0, so a first report of 0 returns true without a write.
    double& kept = progress_[achievementId];
    // With 40 kept, a report of 25 leaves 40 and one of 130 becomes 100.
    const double grown = std::max(kept, std::clamp(progress, 0.0, 100.0));
    if (grown == kept) return true;
    const double before = kept;
    kept = grown;
    store_.BeginBatch();
    store_.SetRecord(kRecordKey, nlohmann::json(progress_).dump());
    if (store_.CommitBatch()) return true;
    kept = before;  // keep memory as the disk has it, so a later report stores it again
    return false;
}

std::vector<AchievementState> LocalGamesService::Achievements() const {
    std::vector<AchievementState> list;
    for (const auto& id : ids_) {
        const auto found = progress_.find(id);
        const double progress = found == progress_.end() ? 0.0 : found->second;
        list.push_back({id, progress, progress >= 100.0});
    }
    return list;
}

void LocalGamesService::ShowAchievements() { showRequested_ = true; }

bool LocalGamesService::TakeShowRequest() { return std::exchange(showRequested_, false); }

}  // namespace tw
