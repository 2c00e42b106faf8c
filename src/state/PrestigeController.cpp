#include "state/PrestigeController.h"

#include "state/D_Con.h"
#include "state/DataBase.h"
#include "state/Save_Load.h"

namespace tw {

void PrestigeController::OnEnable() { Save_Load::SubscribeSaveHandlers(this); }

void PrestigeController::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void PrestigeController::Start() { CalculatePrestigeMultiplier(); }

void PrestigeController::CalculatePrestigeMultiplier() {
    const DataBase* db = DataBase::Instance();
    double product = 1.0;
    if (db != nullptr) {
        const auto& factors = db->prestige_multipliers;
        for (int level = 0; level <= prestigeLvl && level < static_cast<int>(factors.size());
             ++level)
            product *= static_cast<double>(factors[static_cast<std::size_t>(level)]);
    }
    prestigeMultiplier = product;
}

void PrestigeController::Save() { Save_Load::SaveInt("PRS0", prestigeLvl); }

void PrestigeController::Load() { prestigeLvl = Save_Load::LoadInt("PRS0", 0); }

void PrestigeController::Save_New() {
    if (D_Con* holder = D_Con::Instance()) holder->data.prestigeLvl = prestigeLvl;
}

void PrestigeController::Load_New() {
    if (const D_Con* holder = D_Con::Instance()) prestigeLvl = holder->data.prestigeLvl;
}

}  // namespace tw
