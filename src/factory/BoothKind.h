#pragma once
// Everything that tells an entrance booth from a departure booth: F_Booth
// runs one behaviour for both, reading its differences from one of these.
#include <vector>

#include "factory/CurrentState.h"
#include "platform/core/Delegate.h"
#include "state/Dt.h"

namespace tw {

class DataBase;
class F_Worker;
struct EconomyTables;

struct BoothKind {
    const char* keyPrefix;                             // per-key save: prefix + idx + digit
    std::vector<float> EconomyTables::*customersInit;  // workers per minute at speed level 0
    std::vector<float> EconomyTables::*customersStep;  // added per speed level
    int (*eliteLvl)();                                 // +5 % workers per minute per level
    Delegate& (*speedNotification)();                  // the elite store changed eliteLvl
    std::vector<int> DataBase::*queueCounter;
    CurrentState queued;  // in the queue, walking up
    CurrentState served;  // being served
    CurrentState handed;  // served, sent on
    bool groundDistance;  // the arrival test ignores height
    bool resortStuck;     // a first worker standing still off the spot re-slots the queue
    float step;           // seconds of one countdown step and of the closing wait
    void (*setSlot)(F_Worker& worker, int posInLine);
    void (*handOn)(F_Worker& worker);  // state already `handed`: clear the booth, send on
    int (*adSpeedMultiplier)();        // 0 while the express boost runs
    Delegate& (*adNotification)();     // the express boost started
    void (*offerExpressButton)();      // HUD, when the queue grows long
    int tutorialStep;  // besides "finished", the step that allows a tap (and the next one)
    void (*openPanel)(int idx);
    IntList Dt::*recordSpeedLvl;
    BoolList Dt::*recordActive;
    bool savesActive;  // the record keeps `active` and the per-key form reads it back
};

}  // namespace tw
