#pragma once
// One walking worker. The stations (booths, producers, rest areas, cars) move
// it from state to state; every assignment checks the expected state first
// and does nothing otherwise, so late or duplicate notifications are harmless.
//
// The worker's own arrival checks compare its position with a target on x and
// y only (z is ignored): a worker level with its spot but off along z counts as
// arrived. Stations measure to the body (first child) instead.
#include <string>

#include "factory/CurrentState.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class DataBase;
class UI_Panel_Tutorial;
class F_Car;
class F_Departure;
class F_Entrance;
class F_Producer;
class F_Transporter;
class MapController;
class NavAgent;

class F_Worker : public Component {
public:
    // Within this distance (x and y) of a spot the worker has arrived there.
    static constexpr float kArrivalDistance = 0.3f;
    // Queue slots are this far apart along the queue's direction.
    static constexpr float kSlotSpacing = 0.25f;

    Ref<NavAgent> agent;
    CurrentState currentState = CurrentState::start;
    // Fetched when the worker wakes and starts, and again on use while empty.
    Ref<DataBase> dataBase;
    Ref<F_Transporter> f_transporter;
    Ref<MapController> mapController;
    Ref<UI_Panel_Tutorial> ui_panel_tutorial;
    Ref<F_Entrance> currentEntrance;
    Ref<F_Departure> currentDeparture;
    Ref<F_Producer> actualProducer;
    Ref<F_Entrance> actualEntrance;
    Ref<F_Departure> actualDeparture;
    Ref<F_Car> car;
    int partsDone = 0;
    Vec3 randPos{0.0f};
    Vec3 preTargetPos{0.0f};
    int lastProd_idx = -1;
    int restRoomIdx = -1;
    int restRoomVendingIDX = -1;
    bool randPosCheckStarted = false;
    bool bonusWorker = false;
    int groundCarNr = -1;
    float speed = 1.4f;
    int posInLine = 0;
    bool golden = false;
    int goldWorkerIDX = 0;
    int specializationIDX = 0;

    // The visible body (first child): stations measure distances to it.
    Vec3 BodyPosition() const;
    // The agent stands still (its velocity is exactly zero).
    bool IsStopped() const;

    void SetPreTargetInProducerLine(int lineIDX);
    void SetTargetInProducerLine(int lineIDX, int posInLine);
    void SetTargetInEntranceLine(int posInLine);
    void SetTargetInDepartureLine(int posInLine);
    void SetTargetInVendingMachineLine(int vendingIDX, int posInLine);
    void GotoIdlePosition();
    void GotoRestPosition();
    void GoBackToCar();

    void AssignToParkingOnStart();
    void AssignToEntranceLine();
    void AssignToProductionLine();
    void AssignToExactProductionLine(int producerNr);
    void AssignToRestLine();
    void AssignToExitsPoint();
    void AssignToDepartureLine();
    void ReassignToEntrance();
    void ReassignToDeparture();
    void CheckGlobalSpeed();
    void ShowEmoji(const std::string& kind);
    void SetProducer(int producerIdx);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    DataBase& Db();
    F_Transporter& Transporter();
    MapController* Map();
    void RegisterWithTutorial();

    void WalkTo(Vec3 target);
    bool IsNear(Vec3 target) const;  // on x and y, see the note at the top
    int ChooseLine();
    void SendToLine(int line);

    Routine RandPosCheck();
    Routine RestPosCheck();
    Routine WaitIfWorkerIsNearProducer(int line);
    Routine WaitIfWorkerIsNearVendingMachine(int machine);
    Routine WaitIfWorkerIsAtBonusExit();
};

}  // namespace tw
