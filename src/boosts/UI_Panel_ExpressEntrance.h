#pragma once
// The offer of instant entry for a while, for a video or gems.
#include "boosts/UI_ExpressOffer.h"

namespace tw {

class UI_Panel_ExpressEntrance : public UI_ExpressOffer<UI_Panel_ExpressEntrance> {};

}  // namespace tw
