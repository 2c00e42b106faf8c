/*
 * Runs a cell that gets dirty after a while and pays money when tapped clean. Start leads through
 * a short wait to CheckIfPVActive, which shows the cell by store level and starts DirtTimer; the
 * timer sets dirty, OnTap then allows Clean, and Clean pays and starts the timer again. The flag
 * dirtTimerRunning keeps this to one timer at a time.
 */
#include "factory/F_PV_Cell.h"

#include "factory/F_Office.h"
#include "factory/F_Producer.h"
#include "factory/FloorBoosts.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AudioSource.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiLabel.h"
#include "state/DataBase.h"
#include "state/IntegerSystem.h"

namespace tw {

StaticDelegate F_PV_Cell::cleanCell;

void F_PV_Cell::OnEnable() {
    Listen(UI_Panel_Store::reloadPVs, [this] { CheckIfPVActive(); });
}

void F_PV_Cell::FetchReferences() {
    dataBase = DataBase::Instance();
    ui_panel_store = UI_Panel_Store::Instance();
}

void F_PV_Cell::Start() { StartRoutine(StartUp()); }

Routine F_PV_Cell::StartUp() {
    co_await Wait(kStartWait);
    FetchReferences();
    // The first dirt comes after dirtStartTime; Clean switches to dirtNominalTime for later
    // rounds.
    dirtActualTime = dirtStartTime;
    CheckIfPVActive();
}

void F_PV_Cell::CheckIfPVActive() {
    // At level 3 the cells with id 3 or lower are shown.
    active = EliteLvl(UI_Panel_Store::kPV_0) >= id;
    if (GameObject* mesh = meshRenderer.Get()) mesh->SetActive(active);
    if (active) StartDirtTimer();
}

void F_PV_Cell::StartDirtTimer() {
    // A store reload can arrive while a timer runs; a second one would end on its own schedule.
    if (dirtTimerRunning) return;
    dirtTimerRunning = true;
    StartRoutine(DirtTimer());
}

Routine F_PV_Cell::DirtTimer() {
    ShowMesh(mesh_normal);
    co_await Wait(static_cast<float>(dirtActualTime));
    dirty = true;
    ShowMesh(mesh_dirty);
    // Cleared once the dirt shows, so that Clean can start the next timer.
    dirtTimerRunning = false;
}

void F_PV_Cell::ShowMesh(const std::string& look) {
    if (GameObject* mesh = meshRenderer.Get()) mesh->look = look;
}

void F_PV_Cell::OnTap() {
    if (!TapRule::Allows(uiTouched, false)) return;
    if (dirty && active) Clean();
}

// Takes half of totalCarValue over the built producers, then adds 50% per kPV_1 level. Producers
// at 100 and 300 give 200, and level 1 makes it 300. Without a database or office it is 0.
double F_PV_Cell::CleaningValue() const {
    const DataBase* db = DataBase::Instance();
    const F_Office* office = F_Office::Instance();
    if (db == nullptr || office == nullptr) return 0.0;
    double value = 0.0;
    // Both bounds are needed, as the count may exceed the list's length.
    for (int p = 0; p < office->buildedProducersInt && p < static_cast<int>(db->producers.size());
         ++p) {
        if (const F_Producer* producer = db->producers[static_cast<std::size_t>(p)].Get())
            value += producer->totalCarValue * 0.5;
    }
    const float raise = static_cast<float>(EliteLvl(UI_Panel_Store::kPV_1)) * 0.5f;
    return value + value * static_cast<double>(raise);
}

void F_PV_Cell::Clean() {
    dirtActualTime = dirtNominalTime;
    // Worked out once and kept, so the label and the payment show the same amount.
    currentValue = CleaningValue();
    if (UiLabel* label = text_value.Get()) {
        label->text = IntegerSystem::Double_ShortFormat(currentValue, "", false, true);
        label->gameObject().SetActive(true);
        // The callback captures its own Ref to the label and tests it, as the label may be gone
        // when the time is up.
        Invoke(kLabelTime, [label = text_value] {
            if (label) label->gameObject().SetActive(false);
        });
    }
    if (Animator* animator = anim_text.Get()) animator->Play("MoneyBurst");
    if (DataBase* db = DataBase::Instance()) db->AddMoney(currentValue);
    if (ParticleEffect* effect = particle_sys.Get()) effect->Play();
    if (AudioSource* sound = audioSource.Get()) sound->PlayOneShot(aclip_collect);
    dirty = false;
    ShowMesh(mesh_normal);
    // This takes effect because the timer that made the cell dirty has already cleared
    // dirtTimerRunning.
    StartDirtTimer();
    if (TutorialStartStep() == kTutorialStep) cleanCell.Invoke();
}

}  // namespace tw
