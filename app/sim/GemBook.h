#pragma once
// What an automatic player can buy with gems, as the panels offer it: for
// each offer how to reach its button (a building to tap or a HUD button to
// press, then the presses that lead to it, the last one buying), its price in
// gems, what it changes in the factory's figures (IncomeModel) and the money
// it pays or saves. Offered: the producers' boosters (income, discount,
// express) and the parking lot's (discount, express), the store's money packs
// and its upgrades of the second-worker chance, walking speed, solar cells
// (more of them, more pay), booth speeds and express rewards' length (worth
// what the player's own share of express time makes them), golden workers
// (hired, and their levels; they show from the first prestige on).
#include <functional>
#include <string>
#include <vector>

#include "IncomeModel.h"

namespace tw {

class GemBook {
public:
    // A discount is weighed by what it saves on as many purchases at today's price.
    static constexpr int kDiscountedPurchases = 10;

    struct Offer {
        std::string opener;                // a building to tap, or a HUD button ("HUD/...")
        std::vector<std::string> presses;  // with their layers; the last one buys
        int price = 0;
        std::function<void(IncomeModel::Figures&)> effect;
        double money = 0.0;  // paid or saved; weighed by what it would buy now
    };

    // Every gem offer not at its maximum.
    static std::vector<Offer> Offers();
    // Parts a minute a golden worker of `lvl` works at producer `p`: one
    // line's pace, faster by its level.
    static double GoldenParts(int p, int lvl);
    // How much faster a pace gets when its steps take no time with `chance`.
    static double ExpressFactor(double chance);
    // What the solar cells' pay is multiplied by at the store's level `lvl`.
    static double CellBonus(int lvl);
    // Seconds an express reward of the stage (IncomeModel::Express) lasts now.
    static double ExpressSeconds(int stage);

private:
    static void ProducerBoosterOffers(std::vector<Offer>& out);
    static void ParkingBoosterOffers(std::vector<Offer>& out);
    static void StoreOffers(std::vector<Offer>& out);
    static void PackOffers(std::vector<Offer>& out);
    static void GoldenOffers(std::vector<Offer>& out);
};

}  // namespace tw
