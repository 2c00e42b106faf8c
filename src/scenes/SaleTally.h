#pragma once
// Counts the sales of the seller: bodies sold, the money they brought and how
// many carried a part of every producer built at the moment of the sale.
#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class CarProd_Seller;

class SaleTally : public Component {
public:
    Ref<CarProd_Seller> seller;

    std::int64_t sold = 0;
    std::int64_t complete = 0;  // with every built producer's part
    double value = 0.0;

    double AverageValue() const { return sold > 0 ? value / static_cast<double>(sold) : 0.0; }
    double CompleteShare() const {
        return sold > 0 ? static_cast<double>(complete) / static_cast<double>(sold) : 0.0;
    }

    void OnEnable() override;

private:
    void Count();
};

}  // namespace tw
