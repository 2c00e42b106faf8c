/*
 * Adds to running totals on each sale signal, reading the amount and the body from the referenced
 * seller at that moment.
 */
#include "scenes/SaleTally.h"

#include "factory/CarProd_Controller.h"
#include "factory/CarProd_Seller.h"
#include "factory/F_Office.h"

namespace tw {

void SaleTally::OnEnable() {
    Listen(CarProd_Seller::sellProd, [this] { Count(); });
}

void SaleTally::Count() {
    const CarProd_Seller* s = seller.Get();
    if (s == nullptr) return;
    ++sold;
    value += s->currentValue;
    const CarProd_Controller* body = s->currentCarProd.Get();
    // Without a body or an office the sale still counts as sold, but not as complete.
    const F_Office* office = F_Office::Instance();
    if (body != nullptr && office != nullptr && body->lvl >= office->buildedProducersInt)
        ++complete;
}

}  // namespace tw
