#pragma once
// Counts and records the built producers, opens bought booths, replays the
// hall's growth on load and shows a bubble when the next producer is affordable.
#include <vector>

#include "platform/core/Delegate.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class D_Con;
class DataBase;
class MapController;

class F_Office : public Component {
public:
    static F_Office* Instance();
    static StaticDelegate buildEntrance;
    static StaticDelegate buildDeparture;
    static StaticDelegate buildProducer;

    Ref<D_Con> d_con;
    Ref<DataBase> dataBase;
    Ref<MapController> mapController;
    Ref<GameObject> dialogueBox;
    // Producer 0 stands from the start; a load marks every built one again.
    std::vector<int> buildedProducers{1, 0, 0, 0, 0, 0, 0, 0, 0};
    int buildedProducersInt = 1;
    bool uiTouched = false;

    void AddProducer(int idx);
    void AddEntrance(int idx);
    void AddDeparture(int idx);

    // Save handlers: "Of0" in the per-key store, buildedProducersInt in the record.
    void Save();
    void Save_New();
    void Load();
    void Load_New();
    void ResetSaveOnPrestige();
    void ResetSaveOnPrestige_New();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnTap() override;
    void OnDestroy() override;

private:
    void FetchReferences();
    // The database, fetched on first use when the office has not started yet.
    DataBase* Db();
    // Shows and loads the built producers (each in the form the save uses) and
    // replays the hall's growth.
    void AfterLoad(bool record);
    Routine CheckDialogueBox();
    void UpdateDialogueBox();

    static F_Office* instance_;
};

}  // namespace tw
