#include "SimReport.h"

#include <array>
#include <cstdio>
#include <ostream>
#include <string>

#include "SimSession.h"
#include "WorkerCensus.h"
#include "factory/F_Office.h"
#include "parking/Parking_Controller.h"
#include "scenes/SaleTally.h"
#include "state/DataBase.h"
#include "state/IntegerSystem.h"

namespace tw {

namespace {

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string Amount(double value) {
    return IntegerSystem::Double_ShortFormat(value, "", true, true) + " (" + Fixed(value, 0) + ")";
}

void PrintWorkers(std::ostream& out, Scene& scene) {
    const WorkerCensus census(scene);
    out << "workers              " << census.total() << "\n";
    for (int s = 0; s < WorkerCensus::kStates; ++s) {
        const std::string name = WorkerCensus::StateName(s);
        if (census.InState(s) > 0)
            out << "  " << name << std::string(19 - name.size(), ' ') << census.InState(s) << "\n";
    }
}

void PrintCars(std::ostream& out) {
    const Parking_Controller* lot = Parking_Controller::Instance();
    if (lot == nullptr) return;
    const int places = lot->nrOfAllSpaces;
    const int taken = lot->TakenPlaces();
    out << "cars arrived         " << lot->carsArrived << "\n";
    out << "cars parked          " << lot->carsParked << "\n";
    out << "cars departed        " << lot->carsDeparted << "\n";
    out << "parking occupancy    " << taken << " / " << places << " places ("
        << Fixed(places > 0 ? 100.0 * taken / places : 0.0, 1) << " %), " << lot->nrOfCars
        << " cars inside the barriers\n";
}

}  // namespace

void SimReport::Print(std::ostream& out, SimSession& session, double wallSeconds) {
    const SaleTally& sales = session.sales();
    const DataBase* db = DataBase::Instance();
    const F_Office* office = F_Office::Instance();
    const double gameSeconds = session.GameSeconds();
    out << "game time            " << Fixed(gameSeconds / 3600.0, 2) << " h\n";
    out << "producers built      " << (office != nullptr ? office->buildedProducersInt : 0) << "\n";
    out << "money                " << Amount(db != nullptr ? db->money : 0.0) << "\n";
    out << "bodies sold          " << sales.sold << "\n";
    out << "average per body     " << Amount(sales.AverageValue()) << "\n";
    out << "complete bodies      " << Fixed(100.0 * sales.CompleteShare(), 1) << " %\n";
    PrintCars(out);
    PrintWorkers(out, session.scene());
    out << "wall time            " << Fixed(wallSeconds, 2) << " s ("
        << Fixed(wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0, 0) << " x real time)\n";
}

}  // namespace tw
