#pragma once
#include "factory/F_Booth.h"

namespace tw {

// A departure booth: serves its queue one worker at a time and sends each
// back to its car. (The entrance booth is its twin, see F_Booth.)
class F_Departure : public F_Booth {
public:
    static const BoothKind kKind;

    float departure_time = 0.0f;         // service time in seconds
    float departure_time_actual = 0.0f;  // left of the current service

    F_Departure();

    void SetExitTimeTo0() { SetTimeTo0(); }
};

}  // namespace tw
