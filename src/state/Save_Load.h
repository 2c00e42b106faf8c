#pragma once
// The save cycle. Its Start runs before every other Start: it loads the stored
// record, measures the time away, lets every subscriber load its state, starts
// the tutorial for a new player and the offline income after more than 30 s
// away. It then saves every 30 s and on pause and quit, and performs the
// storage side of a prestige.
//
// Components copy their own fields through six broadcasts (per-key format and
// record `_New`, each for save, load and prestige reset), subscribing while
// active. The per-key format is read only to import a save older than the
// record; from the first record save on, the record alone is used.
//
// A record save is refused while the start tutorial runs, within 2 s of the
// previous save and after ResetSave; each save is one store batch.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Delegate.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class D_Con;
class DataBase;

class Save_Load : public Component {
public:
    static constexpr int ExecutionOrder = -1000;
    static constexpr int kAwaySeconds = 30;  // longer away brings offline income
    static constexpr float kSaveInterval = 30.0f;
    static constexpr float kSaveBlock = 2.0f;
    static constexpr int kTutorialFinished = -2;
    static constexpr float kRetryInterval = 5.0f;  // after a failed save
    static constexpr int kQuitSaveAttempts = 3;

    static StaticDelegate saveAllDataEvent;
    static StaticDelegate saveAllDataEvent_New;
    static StaticDelegate loadAllDataEvent;
    static StaticDelegate loadAllDataEvent_New;
    static StaticDelegate resetDataOnPrestigeEvent;
    static StaticDelegate resetDataOnPrestigeEvent_New;

    // The six save broadcasts call the owner's handlers of the same names
    // while the owner (a component) is active: call it from OnEnable. An
    // owner whose state survives a prestige has no reset handlers.
    template <class T>
    static void SubscribeSaveHandlers(T* owner);

    Ref<D_Con> d_con;
    Ref<DataBase> database;
    std::int64_t currentDate = 0;  // local ticks when the away time was last measured
    int secondsDifference = 0;     // from the last record save to then; negative if set back
    int timePlayed = 0;
    bool saveReset = false;
    bool startAfterPrestige = false;
    double offlineIncome = 0.0;
    // Every offline amount this run computed, with the time away it paid for.
    struct OfflineReturn {
        int awaySeconds;
        double amount;
    };
    std::vector<OfflineReturn> offlineIncomeReturns;
    bool isSaving = false;

    static Save_Load* Instance();

    // Typed per-key values; an absent key reads as the default.
    static void SaveInt(const std::string& _name, int _value);
    static int LoadInt(const std::string& _name, int _defaultValue);
    static void SaveFloat(const std::string& _name, float _value);
    static float LoadFloat(const std::string& _name, float _defaultValue);
    static void SaveDouble(const std::string& _name, double _value);
    static double LoadDouble(const std::string& _name, double _defaultValue);
    static void SaveBool(const std::string& Name, bool Value);  // stored as 1 or 0
    static bool LoadBool(const std::string& Name);
    static bool HasKey(const std::string& _name);
    static void Delete(const std::string& _name);
    // Clears the whole store; nothing more is saved until the next start.
    void ResetSave();

    void SaveAllData_New();
    void LoadAllData_New();
    void ResetDataOnPrestige_New();
    void SaveAllData();
    void LoadAllData();
    void ResetDataOnPrestige();
    void SaveDateTime_New();

    bool OfflineIncomeRunning() const { return IsRunning(offlineIncome_); }
    // Money per second while away: each built producer earns its car value
    // once per work step plus 5 s.
    double AwayIncomePerSecond() const;
    // Pays `factor` x the offline income, once per computed amount.
    bool ClaimOfflineIncome(double factor);
    bool OfflineIncomeClaimable() const { return !offlineIncomeClaimed_ && offlineIncome > 0.0; }
    // Saves the record now, or as soon as the 2 s block after the last save ends.
    void SaveSoon();
    // The last save that was attempted did not reach the store (it is tried
    // again every few seconds); a program quitting with this set has lost
    // the progress since the last stored save and says so.
    bool LastSaveFailed() const { return lastSaveFailed_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void MeasureAwayTime();
    void CheckClock();
    void WriteRecord();
    void WriteKeys();
    // True when the store kept every write of `work`.
    bool Batched(const std::function<void()>& work);
    void StartBlock();
    void StartOfflineIncome();
    void AdvanceTutorialForNewPlayer();
    bool SaveRefused() const;
    std::int64_t SecondsSinceLaunch() const;

    Routine PeriodicSave();
    Routine PlayTime();
    Routine Blocking();
    Routine RetrySave();
    Routine OfflineIncome();

    RoutineHandle blocking_;
    RoutineHandle offlineIncome_;
    RoutineHandle retry_;
    bool lastSaveFailed_ = false;
    std::int64_t launchUtcSeconds_ = 0;
    bool offlineIncomeClaimed_ = false;
    bool savePending_ = false;

    static Save_Load* instance_;
};

template <class T>
void Save_Load::SubscribeSaveHandlers(T* owner) {
    owner->Listen(saveAllDataEvent, [owner] { owner->Save(); });
    owner->Listen(saveAllDataEvent_New, [owner] { owner->Save_New(); });
    owner->Listen(loadAllDataEvent, [owner] { owner->Load(); });
    owner->Listen(loadAllDataEvent_New, [owner] { owner->Load_New(); });
    if constexpr (requires { owner->ResetSaveOnPrestige(); }) {
        owner->Listen(resetDataOnPrestigeEvent, [owner] { owner->ResetSaveOnPrestige(); });
        owner->Listen(resetDataOnPrestigeEvent_New, [owner] { owner->ResetSaveOnPrestige_New(); });
    }
}

}  // namespace tw
