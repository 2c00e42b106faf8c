/*
 * Reads the seating positions of the car models from JSON and answers which parts each model has.
 * Load and FromText both pass through Read, which fills one slot per model, and Game shares a
 * single loaded table. Model numbers are clamped on lookup, so At accepts any int.
 */
#include "factory/CarModels.h"

#include <algorithm>

#include "platform/core/JsonReader.h"
#include "platform/core/Paths.h"

namespace tw {
namespace {

bool OneOf(int carModel, std::initializer_list<int> models) {
    return std::find(models.begin(), models.end(), carModel) != models.end();
}

}  // namespace

CarModels CarModels::Load(const std::string& path) { return Read(JsonReader::Load(path)); }

CarModels CarModels::FromText(const std::string& text, const std::string& fileName) {
    return Read(JsonReader::FromText(text, fileName));
}

std::shared_ptr<const CarModels> CarModels::Game() {
    // Loaded on the first call and then kept. If loading throws, the static stays uninitialised
    // and the next call tries again.
    static const std::shared_ptr<const CarModels> table =
        std::make_shared<const CarModels>(Load(DataPath("car_models.json")));
    return table;
}

CarModels CarModels::Read(const JsonReader& json) {
    const JsonReader list = json["models"];
    // Checked before the loop, which indexes the list once for each of the kCount slots.
    if (list.Size() != kCount)
        list.Fail("expected " + std::to_string(kCount) + " models, found " +
                  std::to_string(list.Size()));
    CarModels table;
    for (std::size_t i = 0; i < table.models_.size(); ++i) {
        const JsonReader entry = list[i];
        CarModel& model = table.models_[i];
        model.frame = entry["frame"].Vector3();
        model.engine = entry["engine"].Vector3();
        model.engineScale = entry["engineScale"].Vector3();
        model.seats_front = entry["seatsFront"].Vector3();
        model.mask_front = entry["maskFront"].Vector3();
        const int carModel = static_cast<int>(i);
        // Back positions are read only where the model has the part, so the other models need no
        // such field and keep zero. Model 8, for example, reads seatsBack but not maskBack.
        if (HasBackSeats(carModel)) model.seats_back = entry["seatsBack"].Vector3();
        if (HasBackWindows(carModel)) model.mask_back = entry["maskBack"].Vector3();
    }
    return table;
}

// Clamps at both ends: -1 gives model 0 and 15 gives model 11.
int CarModels::ModelOf(int prestigeLvl) { return std::clamp(prestigeLvl, 0, kCount - 1); }

const CarModel& CarModels::At(int carModel) const {
    return models_[static_cast<std::size_t>(ModelOf(carModel))];
}

bool CarModels::HasBackSeats(int carModel) { return !OneOf(carModel, {5, 6, 10}); }
bool CarModels::HasBackWindows(int carModel) { return !OneOf(carModel, {5, 6, 8, 10}); }
bool CarModels::HasFrontDoors(int carModel) { return carModel != 11; }
bool CarModels::HasTrunk(int carModel) { return carModel == 1; }
bool CarModels::HasBackDoors(int carModel) { return OneOf(carModel, {2, 3, 7}); }

}  // namespace tw
