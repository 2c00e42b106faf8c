/*
 * Decides when an achievement is sent to the games service. The Check methods turn a milestone
 * into a position, ReportAt turns that into an identifier, and ReportAchievement sends it, queues
 * it or drops it. A delayed routine signs in after the start, and opening the achievements screen
 * can sign in earlier; both go through login, which sends the queue.
 */
#include "services/SystemAchivements.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/services/GamesService.h"
#include "platform/services/Services.h"

namespace tw {

namespace {

constexpr float kActivateAfter = 1.0f;
constexpr float kSignInAfter = 3.0f;
constexpr double kFull = 100.0;
constexpr int kProducersWithAchievement = 8;

}  // namespace

GamesService* SystemAchivements::Games() { return Services::Get().games; }

void SystemAchivements::Awake() { instance_ = this; }

void SystemAchivements::OnDestroy() {
    // Cleared only by the current holder, so destroying an older object does not unregister a
    // newer one.
    if (instance_ == this) instance_ = nullptr;
}

void SystemAchivements::Start() { StartRoutine(SignInLater()); }

// The local service needs no activation; the wait keeps the start's rhythm.
Routine SystemAchivements::SignInLater() {
    co_await Wait(kActivateAfter);
    co_await Wait(kSignInAfter);
    const GamesService* games = Games();
    // The player may already have signed in through OpenAchievemenUI during the wait.
    if (games != nullptr && !games->SignedIn()) login();
}

void SystemAchivements::login() {
    GamesService* games = Games();
    if (games == nullptr) return;
    games->SignIn();
    // A failed sign-in returns before the queue is touched, so the waiting achievements stay for
    // the next login.
    if (!games->SignedIn()) {
        LogInfo("Authentication failed");
        return;
    }
    LogInfo("Authentication successful");
    LogInfo("Achievements loaded: " + std::to_string(games->Achievements().size()));
    std::vector<std::string> waiting;
    // The queue is moved to a local list first, because ReportAchievement may push to waiting_ and
    // that would invalidate the loop's iterators.
    waiting.swap(waiting_);
    for (const std::string& id : waiting) ReportAchievement(id);
}

bool SystemAchivements::Unlocked(const std::string& id) const {
    const GamesService* games = Games();
    if (games == nullptr) return false;
    const auto list = games->Achievements();
    return std::any_of(list.begin(), list.end(),
                       [&id](const AchievementState& a) { return a.id == id && a.unlocked; });
}

void SystemAchivements::ReportAchievement(const std::string& id) {
    GamesService* games = Games();
    if (games == nullptr || Unlocked(id)) return;
    if (!games->SignedIn()) {
        // A milestone can be checked repeatedly before the sign-in, so each identifier is queued
        // once.
        if (std::find(waiting_.begin(), waiting_.end(), id) == waiting_.end())
            waiting_.push_back(id);
        return;
    }
    LogInfo(games->ReportProgress(id, kFull) ? "Reported achievement"
                                             : "Failed to report achievement");
}

void SystemAchivements::ReportAt(std::size_t position) {
    if (position < achievementIds.size()) ReportAchievement(achievementIds[position]);
}

void SystemAchivements::CheckMachineAchievement(int k) {
    // The range test comes before the cast, as k = 0 would wrap to a huge position. k = 8 gives
    // position 7, the last machine.
    if (k >= 1 && k <= kProducersWithAchievement)
        ReportAt(kMachine_1 + static_cast<std::size_t>(k - 1));
}

void SystemAchivements::CheckEntryAchievement(int value) {
    if (value == 0) ReportAt(kAllEntrances);
}

void SystemAchivements::CheckExitsAchievement(int value) {
    if (value == 0) ReportAt(kAllExits);
}

void SystemAchivements::CheckParkingAchievement(int value) {
    if (value == 0) ReportAt(kParking);
}

void SystemAchivements::OpenAchievemenUI() {
    GamesService* games = Games();
    if (buttonwait || games == nullptr) return;
    // Further presses are ignored for kButtonWait seconds, whether or not the sign-in succeeds.
    buttonwait = true;
    Invoke(kButtonWait, [this] { buttonwait = false; });
    if (!games->SignedIn()) login();
    games->ShowAchievements();
}

}  // namespace tw
