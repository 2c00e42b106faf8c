#include "SimReport.h"

#include <array>
#include <cstdio>
#include <ostream>
#include <string>

#include "SimSession.h"
#include "factory/F_Office.h"
#include "factory/F_Worker.h"
#include "parking/Parking_Controller.h"
#include "scenes/SaleTally.h"
#include "state/DataBase.h"
#include "state/IntegerSystem.h"

namespace tw {

namespace {

constexpr std::array<const char*, 16> kStateNames = {
    "start",          "gotoParkingStart", "gotoEntry", "entry",     "entered", "gotoProduction",
    "production",     "produced",         "gotoRest",  "resting",   "waiting", "idle",
    "gotoExitsPoint", "gotoDeparture",    "departure", "departured"};

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string Amount(double value) {
    return IntegerSystem::Double_ShortFormat(value, "", true, true) + " (" + Fixed(value, 0) + ")";
}

void PrintWorkers(std::ostream& out, Scene& scene) {
    std::array<int, kStateNames.size()> byState{};
    int total = 0;
    for (const GameObject* object : scene.FindWithTag("worker")) {
        const F_Worker* worker = object->GetComponent<F_Worker>();
        if (worker == nullptr) continue;
        ++byState[static_cast<std::size_t>(worker->currentState)];
        ++total;
    }
    out << "workers              " << total << "\n";
    for (std::size_t s = 0; s < kStateNames.size(); ++s) {
        if (byState[s] > 0)
            out << "  " << kStateNames[s]
                << std::string(19 - std::string(kStateNames[s]).size(), ' ') << byState[s] << "\n";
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
    const double gameSeconds = session.scene().time().time;
    out << "game time            " << Fixed(gameSeconds / 3600.0, 2) << " h\n";
    out << "producers built      " << (office != nullptr ? office->buildedProducersInt : 0) << "\n";
    out << "money                " << Amount(db != nullptr ? db->money : 0.0) << "\n";
    out << "bodies sold          " << sales.sold << "\n";
    out << "average per body     " << Amount(sales.AverageValue()) << "\n";
    out << "complete bodies      " << Fixed(100.0 * sales.CompleteShare(), 1) << " %\n";
    PrintCars(out);
    PrintWorkers(out, session.scene());
    if (const SimSoak& soak = session.soak(); soak.checks() > 0) {
        out << "soak                 " << soak.checks() << " checks, "
            << (soak.failure() ? "FAILED" : "every invariant held")
            << ", longest stay in one state " << Fixed(soak.longestStay() / 60.0, 1) << " min\n";
    }
    out << "wall time            " << Fixed(wallSeconds, 2) << " s ("
        << Fixed(wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0, 0) << " x real time)\n";
}

}  // namespace tw
