#pragma once
// Reads data/scene/parking.json and the barrier and car clip sets of
// data/anim. Every value is checked: a missing field, a value of the wrong
// kind, a list of the wrong length, a waypoint name used twice or unknown, or
// a colour not of the form #RRGGBB throws DataError naming the file and field.
#include <string>

#include "scenes/ParkingLayout.h"

namespace tw {

class JsonReader;

class ParkingLayoutReader {
public:
    static constexpr const char* kBarrierClips = "parking_barrier";
    static constexpr const char* kCarClips = "parking_car";

    // `dataFolder` holds scene/parking.json and anim/.
    static ParkingLayout Load(const std::string& dataFolder);
    static ParkingLayout FromReader(const JsonReader& root);

private:
    static void ReadRoad(const JsonReader& root, ParkingLayout& layout);
    static void ReadRows(const JsonReader& root, ParkingLayout& layout);
    static void ReadFixtures(const JsonReader& root, ParkingLayout& layout);
    static void ReadCars(const JsonReader& root, ParkingLayout& layout);
};

}  // namespace tw
