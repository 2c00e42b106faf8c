#pragma once
// A booth of either kind: keeps a queue of workers, serves the first one for
// the service time and hands it on. F_Entrance and F_Departure are this one
// behaviour with their own BoothKind; each names its own time fields
// (entry_time, departure_time ...) and lends them to the booth.
#include <string>
#include <vector>

#include "factory/BoothKind.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class Animator;
class D_Con;
class DataBase;
class F_Worker;
class ParticleEffect;
class UiImage;

class F_Booth : public Component {
public:
    static constexpr int kLongQueue = 5;      // a longer queue asks for the express button
    static constexpr int kClosedQueue = 999;  // a closed booth's count: the dispatcher skips it
    static constexpr float kQueueCheck = 0.5f;
    static constexpr float kAtSpot = 0.25f;
    static constexpr float kExpressIconTime = 2.0f;

    Ref<D_Con> d_con;
    Ref<DataBase> dataBase;
    Ref<GameObject> mesh_sign, text_sign, mesh_closed, mesh_cash;
    std::vector<Ref<F_Worker>> workersInLine;
    int idx = 0;
    int speedLvl = 0;
    float workers_min = 0.0f;
    bool active = false;
    Ref<GameObject> lineTransform;
    bool uiTouched = false;
    Ref<GameObject> progress_circle;
    Ref<UiImage> progress_circle_fill;
    float progressFill = 0.0f;  // the ring's fill, 0..1, for whoever draws it
    Ref<GameObject> icon_express;
    Ref<Animator> animator;
    Ref<ParticleEffect> particle_finish;

    void UpdateWorkersPerMin();
    void CheckMeshActive();
    void AddWorker(F_Worker& worker);
    void SortWorkers();
    // The express boost's factor applied to the running service.
    void SetTimeTo0();
    // The queue is long enough to ask the HUD for the express button.
    bool WantsExpressButton() const;

    // Per-key (prefix + idx + digit) and record forms.
    void Save();
    void Load();
    void Save_New();
    void Load_New();
    void ResetSaveOnPrestige();
    void ResetSaveOnPrestige_New();
    std::string Key(int digit) const;

    static float WorkersPerMin(float init, float step, int speedLvl, int eliteLvl);

    void OnEnable() override;
    void Start() override;
    void OnTap() override;

protected:
    F_Booth(const BoothKind& kind, float& serviceTime, float& serviceTimeLeft);

private:
    Routine CheckQueue();
    Routine Serve();
    Routine HideExpressIcon();
    void CheckFirstWorker();
    bool AtSpot(const F_Worker& worker) const;
    void FinishAssembling();
    void SetFill(float fill);
    std::vector<int>& QueueCounter() const;
    D_Con* Record();

    const BoothKind& kind_;
    float& time_;
    float& timeLeft_;
};

}  // namespace tw
