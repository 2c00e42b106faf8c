/*
 * Keeps the components' state in step with the store by filling the D_Con record through
 * broadcasts and writing it in one batch. Start loads the record, measures the time away,
 * broadcasts the load and then starts the timed routines. Timed, pause, quit and retry saves go
 * through SaveAllData_New and its refusal tests, while a prestige calls WriteRecord or WriteKeys
 * directly and so passes them by. The flags isSaving, savePending_ and lastSaveFailed_ tie these
 * saves to the Blocking and RetrySave routines.
 */
#include "state/Save_Load.h"

#include <algorithm>
#include <limits>

#include "boosts/Ads_Controller.h"
#include "factory/F_Office.h"
#include "factory/F_Producer.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/services/Application.h"
#include "platform/services/DeviceClock.h"
#include "platform/services/SaveStore.h"
#include "platform/services/Services.h"
#include "state/D_Con.h"
#include "state/DataBase.h"
#include "state/PackedDateTime.h"
#include "state/PrestigeController.h"
#include "ui/UI_Panel_Tutorial.h"
#include "ui/UI_Panel_Welcome.h"

namespace tw {

Save_Load* Save_Load::instance_ = nullptr;
StaticDelegate Save_Load::saveAllDataEvent;
StaticDelegate Save_Load::saveAllDataEvent_New;
StaticDelegate Save_Load::loadAllDataEvent;
StaticDelegate Save_Load::loadAllDataEvent_New;
StaticDelegate Save_Load::resetDataOnPrestigeEvent;
StaticDelegate Save_Load::resetDataOnPrestigeEvent_New;

namespace {

constexpr int kOfflineCapSeconds = 36000;

SaveStore* Store() { return Services::Get().store; }

// Pins a value outside the int range to its nearest end, so 3,000,000,000 becomes 2,147,483,647
// instead of wrapping.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// A scene without the tutorial saves as if it were finished: otherwise nothing
// would ever be stored.
int StartTutorialStep() {
    const UI_Panel_Tutorial* tutorial = UI_Panel_Tutorial::Instance();
    return tutorial != nullptr ? tutorial->tutorialStep_start : Save_Load::kTutorialFinished;
}

bool PrestigeResetting() {
    const PrestigeController* prestige = PrestigeController::Instance();
    return prestige != nullptr && prestige->reseting;
}

bool ReturnFromRewardedVideo() {
    const Ads_Controller* ads = Ads_Controller::Instance();
    return ads != nullptr && ads->rewardedVideoPauseAfterClose;
}

}  // namespace

Save_Load* Save_Load::Instance() { return instance_; }

void Save_Load::SaveInt(const std::string& _name, int _value) {
    if (SaveStore* store = Store()) store->SetInt(_name, _value);
}

int Save_Load::LoadInt(const std::string& _name, int _defaultValue) {
    const SaveStore* store = Store();
    return store != nullptr ? store->GetInt(_name).value_or(_defaultValue) : _defaultValue;
}

void Save_Load::SaveFloat(const std::string& _name, float _value) {
    if (SaveStore* store = Store()) store->SetFloat(_name, _value);
}

float Save_Load::LoadFloat(const std::string& _name, float _defaultValue) {
    const SaveStore* store = Store();
    return store != nullptr ? store->GetFloat(_name).value_or(_defaultValue) : _defaultValue;
}

void Save_Load::SaveDouble(const std::string& _name, double _value) {
    if (SaveStore* store = Store()) store->SetDouble(_name, _value);
}

double Save_Load::LoadDouble(const std::string& _name, double _defaultValue) {
    const SaveStore* store = Store();
    return store != nullptr ? store->GetDouble(_name).value_or(_defaultValue) : _defaultValue;
}

void Save_Load::SaveBool(const std::string& Name, bool Value) { SaveInt(Name, Value ? 1 : 0); }

bool Save_Load::LoadBool(const std::string& Name) { return LoadInt(Name, 0) != 0; }

bool Save_Load::HasKey(const std::string& _name) {
    const SaveStore* store = Store();
    return store != nullptr && store->HasKey(_name);
}

void Save_Load::Delete(const std::string& _name) {
    if (SaveStore* store = Store()) store->DeleteKey(_name);
}

void Save_Load::ResetSave() {
    if (SaveStore* store = Store()) store->DeleteAll();
    saveReset = true;
}

void Save_Load::Awake() { instance_ = this; }

void Save_Load::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void Save_Load::Start() {
    d_con = D_Con::Instance();
    database = DataBase::Instance();
    if (!d_con) {
        LogWarning("no save record holder in the scene: nothing is loaded or saved");
        return;
    }
    if (const DeviceClock* clock = Services::Get().clock)
        launchUtcSeconds_ = clock->NowUtcSeconds();
    // The record must be in memory before the time away is measured, since the saved time is one
    // of its fields.
    d_con->Load();
    MeasureAwayTime();
    if (Application* application = Services::Get().application) application->SetKeepScreenOn(true);
    const Dt& record = d_con->data;
    if (record.save == 0 && HasKey("save") && HasKey("PRS1")) startAfterPrestige = LoadBool("PRS1");
    if (record.save == 1) startAfterPrestige = record.startAfterPrestige;
    // At most one of the two broadcasts a load: the first needs save to differ from 1, the second
    // needs it to be 1. With no save at all, both only try to advance the tutorial.
    LoadAllData();
    LoadAllData_New();
    // Comes after the loads because it may set the money to 0, which a later load would overwrite.
    CheckClock();
    StartRoutine(PeriodicSave());
    StartRoutine(PlayTime());
}

// Leaves the difference at 0 when there is no clock, no saved time or an unreadable one, so
// CheckClock then neither pays nor punishes.
void Save_Load::MeasureAwayTime() {
    secondsDifference = 0;
    const DeviceClock* clock = Services::Get().clock;
    if (clock == nullptr) return;
    currentDate = PackedDateTime::LocalNowTicks(*clock);
    const std::string& text = d_con->data.dateString;
    if (text.empty()) return;
    const std::optional<std::int64_t> packed = PackedDateTime::Parse(text);
    const std::optional<std::int64_t> saved =
        packed ? PackedDateTime::ToLocalTicks(*packed, *clock) : std::nullopt;
    if (!saved) {
        LogWarning("the saved time cannot be read; no time away is counted");
        return;
    }
    // Whole seconds of the span, truncated toward zero like its parts.
    secondsDifference = ClampToInt((currentDate - *saved) / PackedDateTime::kTicksPerSecond);
}

// A clock set back before the last save costs all money and brings no offline income.
void Save_Load::CheckClock() {
    // From 0 to 30 s neither branch applies; exactly 30 s away brings no offline income.
    if (secondsDifference > kAwaySeconds) {
        StartOfflineIncome();
    } else if (secondsDifference < 0) {
        offlineIncome = 0.0;
        if (DataBase* db = database.Get()) db->money = 0.0;
    }
}

void Save_Load::AdvanceTutorialForNewPlayer() {
    UI_Panel_Tutorial* tutorial = UI_Panel_Tutorial::Instance();
    // Acts only at step -1, so a tutorial already under way is not moved on.
    if (tutorial != nullptr && tutorial->tutorialStep_start == -1)
        tutorial->IncrementTutorialStep_start();
}

void Save_Load::LoadAllData() {
    if (!d_con || d_con->data.save == 1) return;
    if (!HasKey("save")) {
        AdvanceTutorialForNewPlayer();
        return;
    }
    if (HasKey("PRS1")) startAfterPrestige = LoadBool("PRS1");
    loadAllDataEvent.Invoke();
    // Time away counts as played time: 100 s stored and 50 s away give 150. The sum is made in 64
    // bits and then clamped, so it cannot overflow, and a clock set back lowers it.
    timePlayed = ClampToInt(std::int64_t{LoadInt("TPlayed", 0)} + secondsDifference);
}

void Save_Load::LoadAllData_New() {
    if (!d_con) return;
    if (d_con->data.save != 1) {
        AdvanceTutorialForNewPlayer();
        return;
    }
    startAfterPrestige = d_con->data.startAfterPrestige;
    loadAllDataEvent_New.Invoke();
    timePlayed = ClampToInt(std::int64_t{d_con->data.timePlayed} + secondsDifference);
}

bool Save_Load::SaveRefused() const {
    // The prestige test is not part of this; SaveAllData_New adds it for itself.
    return saveReset || StartTutorialStep() != kTutorialFinished || isSaving;
}

// While a prestige waits for the reload, a pause or quit must not store the
// running, not yet reset, factory over the reset record.
void Save_Load::SaveAllData_New() {
    // A refused save leaves lastSaveFailed_ as it was, so a running retry loop goes on.
    if (!d_con || SaveRefused() || PrestigeResetting()) return;
    if (Batched([this] { WriteRecord(); })) {
        lastSaveFailed_ = false;
        StopRoutine(retry_);
        return;
    }
    // The store has told the player; try again soon rather than in 30 s.
    lastSaveFailed_ = true;
    // WriteRecord may have raised this through StartBlock. Left up, it would refuse the immediate
    // further attempts in OnApplicationQuit.
    isSaving = false;
    // One retry loop at a time; further failures are covered by the one already running.
    if (!IsRunning(retry_)) retry_ = StartRoutine(RetrySave());
}

void Save_Load::WriteRecord() {
    if (saveAllDataEvent_New.Count() > 0) {
        // From here on the record is the source for loading. It is marked only when some component
        // is subscribed to fill it; otherwise just play time and date are written.
        d_con->data.save = 1;
        saveAllDataEvent_New.Invoke();
        StartBlock();
    }
    d_con->data.timePlayed = timePlayed;
    SaveDateTime_New();
    d_con->Save();
}

void Save_Load::SaveDateTime_New() {
    // Without a clock the record keeps its earlier date.
    if (const DeviceClock* clock = Services::Get().clock)
        d_con->data.dateString = std::to_string(PackedDateTime::PackNow(*clock));
}

// A prestige is one batch: a crash leaves either the run before it or the reset whole.
void Save_Load::ResetDataOnPrestige_New() {
    if (!d_con) return;
    lastSaveFailed_ = !Batched([this] {
        startAfterPrestige = true;
        d_con->data.startAfterPrestige = true;
        // The run is copied into the record first, so the raised level and zero balance are in it;
        // the reset handlers then run, and the second Save below stores the result. Refusal tests
        // are not asked, so a save made a second ago cannot block the prestige.
        WriteRecord();
        if (resetDataOnPrestigeEvent_New.Count() > 0) {
            LogInfo("RESET ALL DATA");
            resetDataOnPrestigeEvent_New.Invoke();
        }
        SaveDateTime_New();
        d_con->Save();
    });
}

void Save_Load::SaveAllData() {
    if (!SaveRefused()) WriteKeys();
}

void Save_Load::WriteKeys() {
    if (saveAllDataEvent.Count() > 0) {
        LogInfo("SAVE ALL DATA");
        saveAllDataEvent.Invoke();
        StartBlock();
    }
    SaveInt("TPlayed", timePlayed);
}

void Save_Load::ResetDataOnPrestige() {
    Batched([this] {
        startAfterPrestige = true;
        SaveBool("PRS1", true);
        // Like the record path, a prestige stores its level and zero balance
        // even within 2 s of a save: the reset below deletes the old ones.
        WriteKeys();
        if (resetDataOnPrestigeEvent.Count() > 0) {
            LogInfo("RESET ALL DATA");
            resetDataOnPrestigeEvent.Invoke();
        }
    });
}

// Without a store the work still runs and counts as kept, so no retry starts.
bool Save_Load::Batched(const std::function<void()>& work) {
    SaveStore* store = Store();
    if (store != nullptr) store->BeginBatch();
    work();
    return store == nullptr || store->CommitBatch();
}

void Save_Load::StartBlock() {
    isSaving = true;
    // A prestige can save inside a running block. The old timer must stop, or it would end the new
    // 2 s block early.
    StopRoutine(blocking_);
    blocking_ = StartRoutine(Blocking());
}

void Save_Load::StartOfflineIncome() {
    StopRoutine(offlineIncome_);
    offlineIncome_ = StartRoutine(OfflineIncome());
}

void Save_Load::OnApplicationPause(bool paused) {
    if (paused) {
        if (!saveReset) SaveAllData_New();
        return;
    }
    // Measured from launch, not from the pause: a return within the first 30 s of the run skips
    // the reload.
    if (d_con && SecondsSinceLaunch() > kAwaySeconds) {
        d_con->Load();
        MeasureAwayTime();
        // The time since the last record save decides here. After a shorter absence, or a rewarded
        // video, the components are not told to load and keep their running state.
        if (secondsDifference > kAwaySeconds && !ReturnFromRewardedVideo()) {
            LoadAllData();
            LoadAllData_New();
            StartOfflineIncome();
        }
    }
    // Cleared on each return, so one video excuses only one absence.
    if (Ads_Controller* ads = Ads_Controller::Instance()) ads->rewardedVideoPauseAfterClose = false;
}

// A failed quit save is tried again at once: there is no later chance.
void Save_Load::OnApplicationQuit() {
    SaveAllData_New();
    // Two more attempts at most, three in all; the loop ends as soon as one succeeds.
    for (int attempt = 1; attempt < kQuitSaveAttempts && lastSaveFailed_; ++attempt)
        SaveAllData_New();
}

std::int64_t Save_Load::SecondsSinceLaunch() const {
    const DeviceClock* clock = Services::Get().clock;
    return clock != nullptr ? clock->NowUtcSeconds() - launchUtcSeconds_ : 0;
}

double Save_Load::AwayIncomePerSecond() const {
    const DataBase* db = database.Get();
    const F_Office* office = F_Office::Instance();
    if (db == nullptr || office == nullptr) return 0.0;
    // Producers count as built from the front of the list; the smaller bound keeps the index valid
    // if the count exceeds the list.
    const int built = std::min(office->buildedProducersInt, static_cast<int>(db->producers.size()));
    double sum = 0.0;
    for (int p = 0; p < built; ++p) {
        const F_Producer* producer = db->producers[static_cast<std::size_t>(p)].Get();
        if (producer == nullptr) continue;
        // A car value of 200 with a processing of 5 s earns 200 / 10 = 20 per second.
        const float step = producer->processing + 5.0f;
        sum += producer->totalCarValue / static_cast<double>(step);
    }
    return sum;
}

bool Save_Load::ClaimOfflineIncome(double factor) {
    DataBase* db = database.Get();
    if (db == nullptr || !OfflineIncomeClaimable()) return false;
    // Set before paying, so a second call pays nothing until OfflineIncome computes a new amount.
    // A factor of 2 on 500 adds 1000.
    offlineIncomeClaimed_ = true;
    db->AddMoney(factor * offlineIncome);
    return true;
}

void Save_Load::SaveSoon() {
    if (isSaving) {
        // Requests made during the block merge into a single save, which Blocking makes when it
        // ends.
        savePending_ = true;
        return;
    }
    SaveAllData_New();
}

Routine Save_Load::PeriodicSave() {
    for (;;) {
        co_await Wait(kSaveInterval);
        if (PrestigeResetting()) {
            LogInfo("cant save");
        } else {
            SaveAllData_New();
        }
    }
}

Routine Save_Load::PlayTime() {
    for (;;) {
        co_await Wait(1.0f);
        // Stays at the largest int instead of overflowing.
        timePlayed = SaturatedAdd(timePlayed, 1);
    }
}

Routine Save_Load::RetrySave() {
    // SaveAllData_New clears the flag on success, which ends the loop; a refused or failed attempt
    // leads to another wait.
    while (lastSaveFailed_) {
        co_await Wait(kRetryInterval);
        if (!PrestigeResetting()) SaveAllData_New();
    }
}

Routine Save_Load::Blocking() {
    co_await Wait(kSaveBlock);
    isSaving = false;
    if (savePending_) {
        savePending_ = false;
        // Deferred because the save calls StartBlock, which stops blocking_, and that is this very
        // routine.
        Invoke(0.0f, [this] { SaveAllData_New(); });
    }
}

Routine Save_Load::OfflineIncome() {
    // Start launches this before the other components have started, and the producers' car values
    // are needed for the sum.
    co_await Wait(0.5f);
    // Paid time ends at 36000 s: 50000 s away at 20 per second gives 720000. The amount replaces
    // an unclaimed earlier one rather than adding to it.
    offlineIncome = AwayIncomePerSecond() * std::min(secondsDifference, kOfflineCapSeconds);
    offlineIncomeClaimed_ = false;
    offlineIncomeReturns.push_back({secondsDifference, offlineIncome});
    if (UI_Panel_Welcome* welcome = UI_Panel_Welcome::Instance()) welcome->Open();
}

}  // namespace tw
