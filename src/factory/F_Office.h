#pragma once
// Counts and records the built producers, opens bought booths, replays the
// hall's growth on load and shows a bubble when the next producer is affordable.
#include <vector>

#include "platform/core/Delegate.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class DataBase;
class MapController;

class F_Office : public Component {
public:
    static F_Office* Instance();
    static Delegate buildEntrance;
    static Delegate buildDeparture;
    static Delegate buildProducer;

    Ref<DataBase> dataBase;
    Ref<MapController> mapController;
    Ref<GameObject> dialogueBox;
    std::vector<int> buildedProducers = std::vector<int>(9, 0);
    int buildedProducersInt = 1;
    bool uiTouched = false;

    void AddProducer(int idx);
    void AddEntrance(int idx);
    void AddDeparture(int idx);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FetchReferences();
    Routine CheckDialogueBox();
    void UpdateDialogueBox();

    static F_Office* instance_;
};

}  // namespace tw
