#pragma once
// What an automatic player believes the factory earns a minute, from the
// figures the panels show. A body gains every built producer's car value;
// bodies leave at the pace of the tightest stage: the slowest producer, or
// the parts the workers let through work (the booths and the parking lot set
// how many come a minute; a worker works two parts, and two more when its
// rest areas have a machine free for its two rests; golden workers add their
// parts to those). The stages are combined
// by a soft minimum, so raising a stage close to the tightest one still
// counts and two equal stages do not hide each other's upgrades.
#include <vector>

namespace tw {

class IncomeModel {
public:
    static constexpr double kTripMinutes = 3.0;  // a car's place is held this long a visit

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
        double goldenPartsPerMin = 0.0;  // worked by golden workers, who never rest or leave
    };

    static double PerMinute(const Figures& f);
    // Bodies sold a minute.
    static double Bodies(const Figures& f);
    // Workers coming in a minute.
    static double Visits(const Figures& f);
};

}  // namespace tw
