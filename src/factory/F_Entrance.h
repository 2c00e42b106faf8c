#pragma once
#include "factory/F_Booth.h"

namespace tw {

// An entrance booth: serves its queue one worker at a time and sends each on
// to a producer line. (The departure booth is its twin, see F_Booth.)
class F_Entrance : public F_Booth {
public:
    static const BoothKind kKind;

    float entry_time = 0.0f;         // service time in seconds
    float entry_time_actual = 0.0f;  // left of the current service

    F_Entrance();

    void SetEntryTimeTo0() { SetTimeTo0(); }
};

}  // namespace tw
