#pragma once

namespace tw {

// Where a worker is in its shift; the values are stored and compared as ints.
enum class CurrentState {
    start = 0,
    gotoParkingStart = 1,
    gotoEntry = 2,
    entry = 3,
    entered = 4,
    gotoProduction = 5,
    production = 6,
    produced = 7,
    gotoRest = 8,
    resting = 9,
    waiting = 10,
    idle = 11,
    gotoExitsPoint = 12,
    gotoDeparture = 13,
    departure = 14,
    departured = 15,
};

}  // namespace tw
