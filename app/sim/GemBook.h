#pragma once
// What an automatic player can buy with gems, as the panels offer it: for
// each offer how to reach its button (a building to tap or a HUD button to
// press, then the presses that lead to it, the last one buying), its price in
// gems and what it changes in the factory's figures (IncomeModel). Only what
// the income model can weigh is offered: producers' income boosters, the
// store's second-worker chance and booth speeds, golden workers (hired, and
// their levels; they show from the first prestige on).
#include <functional>
#include <string>
#include <vector>

#include "IncomeModel.h"

namespace tw {

class GemBook {
public:
    struct Offer {
        std::string opener;                // a building to tap, or a HUD button ("HUD/...")
        std::vector<std::string> presses;  // with their layers; the last one buys
        int price = 0;
        std::function<void(IncomeModel::Figures&)> effect;
    };

    // Every gem offer not at its maximum.
    static std::vector<Offer> Offers();
    // Parts a minute a golden worker of `lvl` works at producer `p`: one
    // line's pace, faster by its level.
    static double GoldenParts(int p, int lvl);

private:
    static void BoosterOffers(std::vector<Offer>& out);
    static void StoreOffers(std::vector<Offer>& out);
    static void GoldenOffers(std::vector<Offer>& out);
};

}  // namespace tw
