// A model player on the shipped economy: it keeps the pacing of the first
// hour from drifting when the tables change. The floor is reduced to the
// formulas: a body gathers every built producer's car value, and bodies leave
// at the pace of the slowest producer (lines / (work step + 5 s of walking and
// conveying)). Booths, parking, rest areas and boosts are left out.
// TW_ECONOMY_CURVE=1 prints the curve shown in data/README.md.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/core/Paths.h"
#include "state/EconomyTables.h"

namespace tw {
namespace {

constexpr int P = EconomyTables::kProducers;
constexpr double kOverhead = 5.0;
// Levels at which a producer's main level rises by one. The 20 entries take it from 0 to 20, which
// fits the 21 multipliers per producer, and the last entry equals the level cap in Options.
constexpr std::array<int, 20> kMilestones = {25,  50,  75,  100, 150,  200,  300,  400,  500,  600,
                                             700, 800, 900, 1000, 1250, 1500, 2000, 2500, 3000, 3500};

// The whole state of the model game. It is a plain value, so Choice can copy it and try a purchase
// on the copy. Unbuilt producers already hold one line, which counts as soon as `built` covers
// them.
struct Factory {
    int built = 1;
    std::array<int, P> lvl{}, mainLvl{}, speedLvl{};
    std::array<int, P> lines = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    // `money` is what can be spent; `earned` adds up income and is not reduced by purchases.
    double money = 0, earned = 0;
};

enum class Kind { Level, Speed, Line, Producer };
struct Purchase {
    Kind kind;
    // For a new producer this is its own index, which equals `built` before the purchase.
    int p;
    double price;
};

class Model {
public:
    explicit Model(const EconomyTables& t) : t_(t) {}

    // Income per second. With one line and a 10 s work step a producer passes 1 / (10 + 5) bodies
    // a second; the lowest such rate is multiplied by the summed values of the built producers.
    // Faster work or another line therefore pays off only at the slowest producer.
    double Income(const Factory& f) const {
        double bodies = 1e300, value = 0;
        for (int p = 0; p < f.built; ++p) {
            bodies = std::min(bodies, f.lines[p] / (Processing(f, p) + kOverhead));
            value += Value(f, p);
        }
        return bodies * value;
    }

    // Offers the next single step on each track that has not reached its cap: 3500 levels, 100
    // speed steps, 4 lines, all producers.
    std::vector<Purchase> Options(const Factory& f) const {
        std::vector<Purchase> options;
        for (int p = 0; p < f.built; ++p) {
            if (f.lvl[p] < 3500) options.push_back({Kind::Level, p, LevelPrice(f, p)});
            if (f.speedLvl[p] < 100)
                options.push_back({Kind::Speed, p, t_.salary_multiplier[p] *
                                                       std::pow(t_.salary_coef, f.speedLvl[p])});
            // Three extra lines are priced per producer. Producer 2 with one line reads index 2 *
            // 3 + 1 - 1 = 6.
            if (f.lines[p] < 4)
                options.push_back({Kind::Line, p, t_.assemblyLine_price[p * 3 + f.lines[p] - 1]});
        }
        if (f.built < P) options.push_back({Kind::Producer, f.built, t_.producer_price[f.built]});
        return options;
    }

    // Takes the price without checking that it can be paid. Choice uses this on copies whose money
    // may go negative, and Income does not look at money.
    static void Apply(Factory& f, const Purchase& buy) {
        f.money -= buy.price;
        const int p = buy.p;
        switch (buy.kind) {
            case Kind::Level:
                ++f.lvl[p];
                // Levels rise one at a time, so an exact match cannot skip a milestone. Reaching
                // level 25 gives main level 1.
                if (std::find(kMilestones.begin(), kMilestones.end(), f.lvl[p]) != kMilestones.end())
                    ++f.mainLvl[p];
                break;
            case Kind::Speed: ++f.speedLvl[p]; break;
            case Kind::Line: ++f.lines[p]; break;
            case Kind::Producer: ++f.built; break;
        }
    }

    // The next producer as soon as it is affordable (the office shows its
    // bubble then); otherwise the purchase that pays itself back soonest,
    // waiting for it if it is not yet affordable.
    std::optional<Purchase> Choice(const Factory& f) const {
        const double income = Income(f);
        std::optional<Purchase> best;
        double bestScore = 1e300;
        for (const Purchase& option : Options(f)) {
            // Options lists the producer last, so an affordable one overrides the best score found
            // so far. One that is too expensive competes by score like the rest.
            if (option.kind == Kind::Producer && option.price <= f.money) return option;
            Factory after = f;
            Apply(after, option);
            const double gain = Income(after) - income;
            // A purchase away from the bottleneck can gain nothing, and a slow new producer can
            // lower income. Neither has a payback time, and a zero gain must not reach the
            // division.
            if (gain <= 0) continue;
            // Seconds of waiting plus seconds of payback. Price 100, money 40, income 2 and gain
            // 0.5 give 60 / 2 + 100 / 0.5 = 230.
            const double score = std::max(0.0, option.price - f.money) / income + option.price / gain;
            if (score < bestScore) {
                bestScore = score;
                best = option;
            }
        }
        return best;
    }

private:
    double Processing(const Factory& f, int p) const {
        float seconds = t_.produceTimes_init[p];
        // Each step takes one percent off the current time, in float: 10 s becomes 9.9 and then
        // about 9.801.
        for (int i = 0; i < f.speedLvl[p]; ++i) seconds = seconds + seconds * -0.01f;
        return seconds;
    }
    double Value(const Factory& f, int p) const {
        // Base 10, difference 1, level 5 and multiplier 2 give 2 * (10 + 5) * 2 = 60.
        const float levels = t_.v_difference[p] * static_cast<float>(f.lvl[p]);
        return t_.v_multiplier[p][f.mainLvl[p]] * (t_.v_base[p] + levels) * 2.0;
    }
    double LevelPrice(const Factory& f, int p) const {
        // Base 50 and multiplier 1.1 cost 60.5 at level 2. The power is taken in double because
        // high levels can exceed the float range.
        return std::pow(static_cast<double>(t_.p_multiplier[p]), f.lvl[p]) * t_.p_base[p];
    }

    // Held by reference, so the tables must outlive the model.
    const EconomyTables& t_;
};

// Game seconds at which each goal was first reached; -1 means not reached.
struct Milestones {
    int firstLevel = -1, secondProducer = -1, thirdProducer = -1, prestige = -1;
};

// Plays in steps of one second: income comes in first, then purchases follow until the best choice
// is too expensive or none is left.
Milestones Play(const EconomyTables& tables, int seconds, bool print) {
    const Model model(tables);
    Factory f;
    Milestones m;
    const double prestigePrice = tables.prestige_prices[1];
    const std::vector<int> rows = {30, 60, 120, 300, 600, 900, 1200, 1800, 2700, 3600, 4500, 5400};
    for (int s = 1; s <= seconds; ++s) {
        const double income = model.Income(f);
        f.money += income;
        f.earned += income;
        // Saving for the prestige once fifteen minutes of income would pay for it.
        const bool saving = income * 900 >= prestigePrice;
        if (saving && m.prestige < 0 && f.money >= prestigePrice) m.prestige = s;
        // Once saving starts nothing more is bought, so income no longer changes and the decision
        // stays. A price of 1e9 would start it at about 1.11 million a second.
        while (!saving) {
            const std::optional<Purchase> buy = model.Choice(f);
            // The best choice is awaited: its money stays unspent and cheaper options are not
            // taken instead.
            if (!buy || buy->price > f.money) break;
            Model::Apply(f, *buy);
            if (buy->kind == Kind::Level && m.firstLevel < 0) m.firstLevel = s;
            if (buy->kind == Kind::Producer && buy->p == 1) m.secondProducer = s;
            if (buy->kind == Kind::Producer && buy->p == 2) m.thirdProducer = s;
        }
        if (print && std::find(rows.begin(), rows.end(), s) != rows.end())
            std::printf("| %2d:%02d | %9.3g | %9.3g | %9.3g | %d | %d |\n", s / 60, s % 60, f.money,
                        f.earned, model.Income(f), f.built, f.lvl[0]);
    }
    if (print)
        std::printf("first level %d s, 2nd producer %d s, 3rd %d s, prestige 1 %d s\n",
                    m.firstLevel, m.secondProducer, m.thirdProducer, m.prestige);
    return m;
}

TEST(EconomyCurve, FirstHourKeepsItsPace) {
    const EconomyTables tables = EconomyTables::Load(DataPath("economy.json"));
    const char* print = std::getenv("TW_ECONOMY_CURVE");
    // Two hours run past the 100-minute limit below, so a prestige that comes somewhat late still
    // shows its real time.
    const Milestones m = Play(tables, 2 * 3600, print != nullptr && *print == '1');
    // Needed beside the upper limit, since the -1 of a level never bought would pass as less than
    // 60.
    EXPECT_GT(m.firstLevel, 0);
    EXPECT_LE(m.firstLevel, 60) << "a first level within a minute";
    EXPECT_GE(m.secondProducer, 7 * 60);
    EXPECT_LE(m.secondProducer, 13 * 60) << "the second producer in about ten minutes";
    EXPECT_GE(tables.prestige_prices[1], 1e9) << "the first prestige is worth billions";
    EXPECT_GE(m.prestige, 50 * 60);
    EXPECT_LE(m.prestige, 100 * 60) << "the first prestige within the first hour and a half";
}

}  // namespace
}  // namespace tw
