#pragma once
// The offer of instant exit for a while, for a video or gems.
#include "boosts/UI_ExpressOffer.h"

namespace tw {

class UI_Panel_ExpressDeparture : public UI_ExpressOffer<UI_Panel_ExpressDeparture> {};

}  // namespace tw
