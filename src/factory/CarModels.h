#pragma once
// The car models a prestige level builds (0..11): where the stands of
// producers 2 to 5 seat each part on the body, in the body's local space,
// and which parts a model has. Positions come from data/car_models.json,
// checked at load; the part rules are fixed by the models' shapes.
#include <array>
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace tw {

class JsonReader;

struct CarModel {
    Vec3 frame{0.0f};
    Vec3 engine{0.0f};
    Vec3 engineScale{1.0f};
    Vec3 seats_front{0.0f};
    Vec3 seats_back{0.0f};
    Vec3 mask_front{0.0f};
    Vec3 mask_back{0.0f};
};

class CarModels {
public:
    static constexpr int kCount = 12;

    // Both throw DataError naming the file and the field of the first fault.
    static CarModels Load(const std::string& path);
    static CarModels FromText(const std::string& text, const std::string& fileName);
    // The game's table, read once from the data folder.
    static std::shared_ptr<const CarModels> Game();

    // The model of a prestige level; levels past the last model build the last.
    static int ModelOf(int prestigeLvl);
    const CarModel& At(int carModel) const;

    static bool HasBackSeats(int carModel);
    static bool HasBackWindows(int carModel);
    // The front windows carry the mask and the front doors.
    static bool HasFrontDoors(int carModel);
    static bool HasTrunk(int carModel);
    static bool HasBackDoors(int carModel);

private:
    static CarModels Read(const JsonReader& json);

    std::array<CarModel, kCount> models_{};
};

}  // namespace tw
