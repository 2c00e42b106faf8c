#pragma once
// The offer of instant production for a while, for a video or gems.
#include "boosts/UI_ExpressOffer.h"

namespace tw {

class UI_Panel_ExpressProducer : public UI_ExpressOffer<UI_Panel_ExpressProducer> {};

}  // namespace tw
