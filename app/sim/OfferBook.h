#pragma once
// What an automatic player can buy now, as the panels offer it: for each
// offer the building to tap, the button to press, its price and what it
// changes in the factory's figures (IncomeModel). Producers, the office and
// the parking lot keep their prices where anyone reads them; the booths' and
// rest areas' panels work theirs out when they open, so the player has to
// look at those panels first (Unseen, Look) and looks again after buying
// there (Forget).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "IncomeModel.h"

namespace tw {

class OfferBook {
public:
    struct Offer {
        std::string building;  // tapped to open the panel
        std::string button;    // pressed there, with its layer
        double price = 0.0;
        std::function<void(IncomeModel::Figures&)> effect;
    };

    // The factory's figures as they stand.
    static IncomeModel::Figures Now();
    // Every purchase not at its maximum whose price the player knows.
    std::vector<Offer> Offers() const;
    // A building whose panel's prices are not known, or "" when all are.
    std::string Unseen() const;
    // Reads the prices the panel shown now offers for `building`.
    void Look(const std::string& building);
    void Forget(const std::string& building) { seen_.erase(building); }
    void ForgetAll() { seen_.clear(); }

private:
    void ProducerOffers(std::vector<Offer>& out) const;
    void ParkingOffers(std::vector<Offer>& out) const;
    void BoothOffers(bool entrance, std::vector<Offer>& out) const;
    void RestAreaOffers(std::vector<Offer>& out) const;
    const std::vector<double>* Seen(const std::string& building) const;

    std::map<std::string, std::vector<double>> seen_;  // building: prices its panel showed
};

}  // namespace tw
