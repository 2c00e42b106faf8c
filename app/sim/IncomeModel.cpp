#include "IncomeModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tw {

namespace {

// The soft minimum of rates r: (sum of r^-8)^(-1/8), by multiplications and
// square roots (a player's turn weighs dozens of offers).
class SoftMinimum {
public:
    void Add(double rate) {
        if (rate <= 0.0) {
            zero_ = true;
            return;
        }
        double x = 1.0 / rate;
        x *= x;
        x *= x;
        sum_ += x * x;
    }
    double Value() const {
        return zero_ || sum_ == 0.0 ? 0.0 : 1.0 / std::sqrt(std::sqrt(std::sqrt(sum_)));
    }

private:
    double sum_ = 0.0;
    bool zero_ = false;
};

}  // namespace

double IncomeModel::TripMinutes(const Figures& f) {
    const double walk = kTripMinutes * kWalkShare;
    return kTripMinutes - walk + (f.walkSpeed > 0.0 ? walk * kFirstWalkSpeed / f.walkSpeed : 0.0);
}

double IncomeModel::Visits(const Figures& f) {
    SoftMinimum visits;
    visits.Add(f.entryPerMin);
    visits.Add(f.departurePerMin);
    visits.Add(f.carsPerMin * f.workersPerCar);
    visits.Add(f.places * f.workersPerCar / TripMinutes(f));
    return visits.Value();
}

double IncomeModel::Bodies(const Figures& f) {
    if (f.producers.empty()) return 0.0;
    const double built = static_cast<double>(f.producers.size());
    const double visits = Visits(f);
    std::vector<int> inArea(f.restsPerMin.size(), 0);
    for (const Producer& p : f.producers)
        if (p.restArea >= 0 && p.restArea < static_cast<int>(inArea.size()))
            ++inArea[static_cast<std::size_t>(p.restArea)];
    // Each worker wants two rests at the areas of the producers it works at;
    // the parts of those an area cannot serve are not worked.
    double parts = 0.0;
    for (const Producer& p : f.producers) {
        const std::size_t a = static_cast<std::size_t>(p.restArea);
        const double wanted = a < inArea.size() ? 2.0 * visits * inArea[a] / built : 0.0;
        const double served = wanted > 0.0 ? std::min(1.0, f.restsPerMin[a] / wanted) : 0.0;
        parts += 2.0 + 2.0 * served;
    }
    SoftMinimum bodies;
    for (const Producer& p : f.producers) bodies.Add(p.bodiesPerMin);
    // Every body needs a part at each built producer.
    bodies.Add((visits * parts / built + f.goldenPartsPerMin) / built);
    return bodies.Value();
}

double IncomeModel::PerMinute(const Figures& f) {
    double value = 0.0;
    for (const Producer& p : f.producers) value += p.value;
    const double bodies = Bodies(f);
    double express = 0.0;  // bodies a minute more, over the express shares of the time
    for (int stage = kProducers; stage <= kDepartures; ++stage) {
        const double share = f.express[static_cast<std::size_t>(stage)];
        if (share > 0.0) express += std::min(share, 1.0) * (Bodies(Unlimited(f, stage)) - bodies);
    }
    return value * (bodies + express + f.cellShare * f.cleaningsPerMin);
}

IncomeModel::Figures IncomeModel::Unlimited(const Figures& f, int stage) {
    constexpr double kNoTime = std::numeric_limits<double>::infinity();
    Figures g = f;
    if (stage == kProducers)
        for (Producer& p : g.producers) p.bodiesPerMin = kNoTime;
    if (stage == kEntrances) g.entryPerMin = kNoTime;
    if (stage == kDepartures) g.departurePerMin = kNoTime;
    return g;
}

}  // namespace tw
