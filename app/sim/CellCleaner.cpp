/*
 * Finds dirty cells by their look, taps them through the session's commands and keeps the count
 * and start frame from which the rate of paid cleanings is worked out.
 */
#include "CellCleaner.h"

#include <vector>

#include "SimSession.h"
#include "platform/scene/Scene.h"
#include "state/DataBase.h"
#include "ui/UiCommands.h"

namespace tw {

namespace {

const std::string kCell = "F_PV_Cell_";
const std::string kDirtyLook = "solar_cell_dirty";

// The cells whose dirty look shows.
std::vector<std::string> DirtyCells(Scene& scene) {
    // Names are gathered before any tap, so a tap that changes the scene cannot disturb this walk
    // over its objects.
    std::vector<std::string> cells;
    scene.ForEachObject([&cells](GameObject& o) {
        const Transform* cell = o.transform().Parent();
        if (o.look != kDirtyLook || cell == nullptr || !o.activeInHierarchy()) return;
        const std::string name = UiCommands::BuildingNameOf(cell->gameObject().name);
        if (CellCleaner::IsCell(name)) cells.push_back(name);
    });
    return cells;
}

double Money() {
    const DataBase* db = DataBase::Instance();
    return db != nullptr ? db->money : 0.0;
}

}  // namespace

bool CellCleaner::IsCell(const std::string& building) { return building.rfind(kCell, 0) == 0; }

bool CellCleaner::Clean() {
    if (firstLook_ < 0) firstLook_ = session_.frames();
    const int before = paid_;
    for (const std::string& cell : DirtyCells(session_.scene())) {
        // Read anew before each tap, so a gain counts for one cell only.
        const double money = Money();
        if (session_.commands().Tap(cell).ok && Money() > money) ++paid_;
    }
    return paid_ > before;
}

double CellCleaner::PerMinute() const {
    if (firstLook_ < 0) return 0.0;
    // 10 paid cleanings over 18000 frames at 60 a second are 5 minutes, so 2 a minute.
    const double minutes =
        static_cast<double>(session_.frames() - firstLook_) / session_.framesPerSecond() / 60.0;
    return minutes > 0.0 ? paid_ / minutes : 0.0;
}

}  // namespace tw
