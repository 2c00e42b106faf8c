#pragma once
// What an automatic player believes the factory earns a minute, from the
// figures the panels show. A body gains every built producer's car value;
// bodies leave at the pace of the tightest stage: the slowest producer, or
// the parts the workers let through work (the booths and the parking lot set
// how many come a minute; a worker works two parts, and two more when its
// rest areas have a machine free for its two rests; golden workers add their
// parts to those; a car's place is held for the visit, part of it walking).
// Solar cells cleaned when dirty pay a share of the car values besides, and
// for a share of the time an express reward lets the producers, entrances or
// departures work without taking time. The stages are combined
// by a soft minimum, so raising a stage close to the tightest one still
// counts and two equal stages do not hide each other's upgrades.
#include <array>
#include <vector>

namespace tw {

class IncomeModel {
public:
    // A car's place is held this long a visit, half of it walking at the first
    // speed (most workers of a run's census are in a "goto" state, some queueing).
    static constexpr double kTripMinutes = 3.0;
    static constexpr double kWalkShare = 0.5;
    static constexpr double kFirstWalkSpeed = 1.4;

    struct Producer {
        double value = 0.0;         // money a body gains here
        double bodiesPerMin = 0.0;  // work steps a minute, all lines
        int restArea = 0;
    };
    struct Figures {
        std::vector<Producer> producers;  // the built ones
        std::vector<double> restsPerMin;  // by rest area; 0: no machine
        double entryPerMin = 0.0, departurePerMin = 0.0;
        double carsPerMin = 0.0;
        int places = 0;
        double workersPerCar = 1.0;
        double walkSpeed = kFirstWalkSpeed;
        double goldenPartsPerMin = 0.0;  // worked by golden workers, who never rest or leave
        double cleaningsPerMin = 0.0;    // of solar cells, by a player who cleans them
        double cellShare = 0.5;          // of the built producers' car value, a cleaning
        // Shares of the time the producers, entrances, departures are express.
        std::array<double, 3> express{};
    };
    enum Express { kProducers, kEntrances, kDepartures };

    static double PerMinute(const Figures& f);
    // Bodies sold a minute.
    static double Bodies(const Figures& f);
    // Workers coming in a minute.
    static double Visits(const Figures& f);
    // Minutes a car's place is held a visit.
    static double TripMinutes(const Figures& f);

private:
    // The figures with the express stage working without time.
    static Figures Unlimited(const Figures& f, int stage);
};

}  // namespace tw
