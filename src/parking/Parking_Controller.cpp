/*
 * Keeps the lot's books and creates its cars. The free_spaces grid says which places are held,
 * while nrOfCars feeds the displayed free count, and the two change at different moments. A
 * routine tries an arrival at a fixed interval, which succeeds only if the count, the grid and the
 * entry volume all allow it. Upgrades and loads change the levels first and then recompute prices,
 * booth time and row visuals from them. Both load paths go through TakeSavedCars and then
 * AfterLoad, which ends by putting the saved cars back.
 */
#include "parking/Parking_Controller.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "factory/F_Transporter.h"
#include "factory/FloorBoosts.h"
#include "parking/F_Car.h"
#include "parking/Parking_Barier_In.h"
#include "parking/Parking_EntryChecker.h"
#include "parking/PathManager.h"
#include "platform/core/Guard.h"
#include "platform/ui/UiLabel.h"
#include "state/D_Con.h"
#include "state/DataBase.h"
#include "state/Save_Load.h"

namespace tw {

namespace {

constexpr float kRestoreShift = 0.08f;  // a restored car stands a little off the place's centre

std::size_t At(int i) { return static_cast<std::size_t>(i); }

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

// The index is appended to the prefix, so entry 12 is stored under Pa412.
std::string WorkersKey(int i) { return "Pa4" + std::to_string(i); }

}  // namespace

Parking_Controller* Parking_Controller::instance_ = nullptr;

Parking_Controller* Parking_Controller::Instance() { return instance_; }

void Parking_Controller::Awake() {
    free_spaces = {};
    lvl = 1;
    boothLvl = 1;
    carsPerMinute = 20.0f;
    instance_ = this;
}

void Parking_Controller::OnDestroy() {
    // Only the registered instance clears the pointer, so destroying an older controller after a
    // newer one has registered leaves the newer one reachable.
    if (instance_ == this) instance_ = nullptr;
}

void Parking_Controller::OnEnable() { Save_Load::SubscribeSaveHandlers(this); }

void Parking_Controller::Start() {
    d_con = D_Con::Instance();
    dataBase = DataBase::Instance();
    f_Transporter = F_Transporter::Instance();
    // From here on TakeSavedCars and SpawnCarsOnLoad leave the cars alone, so a load that is to
    // restore cars has to run before Start.
    carsInScene_ = true;
    if (TutorialStartStep() == Save_Load::kTutorialFinished) StartCarsIncome();
    UpdateParkingPositions();
    RecomputeBooth();
    UpdateUpgradePrice();
    UpdateBoothUpgradePrice();
    nrOfAllSpaces = lvl * kColumns;
    UpdateFreeSpacesTxt();
}

// Booth level 1 gives the initial rate and each further level adds one increase. A rate of 20 cars
// per minute makes boothTime 60 / 20 = 3 seconds, which the entry barrier receives as its
// entry_time. Without a DataBase the current rate stays in use.
void Parking_Controller::RecomputeBooth() {
    const DataBase* db = dataBase ? dataBase.Get() : DataBase::Instance();
    if (db != nullptr) {
        carsPerMinute = db->parkingBooth_carsPerMin_init +
                        db->parkingBooth_carsPerMin_increase * static_cast<float>(boothLvl - 1);
    }
    boothTime = 60.0f / carsPerMinute;
    if (Parking_Barier_In* barrier = barier_in.Get()) barrier->entry_time = boothTime;
}

void Parking_Controller::StartCarsIncome() {
    // The check makes repeated calls harmless: a second routine would double the arrival attempts.
    if (!IsRunning(income_)) income_ = StartRoutine(CarsIncome());
}

Routine Parking_Controller::CarsIncome() {
    while (true) {
        co_await Wait(kArrivalInterval);
        CheckNearestFreeSpaceIDX();
    }
}

std::optional<Parking_Controller::Place> Parking_Controller::FirstFreePlace() const {
    // The min keeps the scan inside the grid's 20 rows whatever lvl is.
    for (int row = 0; row < std::min(lvl, kRows); ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (free_spaces[At(row)][At(column)] == 0) return Place{row, column};
        }
    }
    return std::nullopt;
}

void Parking_Controller::FreePlace(int row, int column) {
    // A car that never held a place leaves with -1.
    if (row < 0 || column < 0) return;
    if (OutOfRange(row >= kRows || column >= kColumns)) return;
    free_spaces[At(row)][At(column)] = 0;
}

int Parking_Controller::TakenPlaces() const {
    int taken = 0;
    for (const auto& row : free_spaces)
        taken += static_cast<int>(std::count(row.begin(), row.end(), 1));
    return taken;
}

Vec3 Parking_Controller::PositionOf(const Ref<GameObject>& point) const {
    return point ? point->transform().Position() : Vec3(0.0f);
}

// Needs a non-empty carTemplates, because the drawn number is used as an index. A template without
// an F_Car gets one added, and p_C is set before the caller receives the car.
F_Car& Parking_Controller::CreateCar(Vec3 position, Quat rotation) {
    const int model = scene().random().Range(0, static_cast<int>(carTemplates.size()));
    GameObject& object = scene().Instantiate(carTemplates.at(At(model)), "Car", position, rotation);
    F_Car* car = object.GetComponent<F_Car>();
    if (car == nullptr) car = &object.AddComponent<F_Car>();
    car->p_C = this;
    return *car;
}

void Parking_Controller::CheckNearestFreeSpaceIDX() {
    // The count alone is not enough: a car still on its way to the entry barrier already holds a
    // grid place but is not yet in nrOfCars, so FirstFreePlace is asked as well.
    if (nrOfFreeSpaces <= 0 || lvl <= 0) return;
    const std::optional<Place> place = FirstFreePlace();
    const bool spawnAreaFree = !entryChecker || !entryChecker->occupied;
    if (place && spawnAreaFree && !carTemplates.empty()) {
        const auto [row, column] = *place;
        const Quat rotation = node_0 ? node_0->transform().Rotation() : kIdentityRotation;
        F_Car& car = CreateCar(PositionOf(node_0), rotation);
        // Row 2, column 3 leads to index 2 * 6 + 3 = 15, while each row from 8 on leads to 48
        // whatever its column.
        car.SetTarget(row < kSurfaceRows ? PlaceIndex(row, column) : kGroundEntrance);
        car.parkingCoord_x = row;
        car.parkingCoord_y = column;
        // Marked together with the creation, so the next attempt picks another place.
        free_spaces[At(row)][At(column)] = 1;
        car.StartRoutine(car.RayRoutine());
    }
    UpdateFreeSpacesTxt();
}

// With no ground place taken (the lot shrank under a returning group) the car
// still drives out, but it frees nobody's place.
void Parking_Controller::SpawnCarFromGroundParking() {
    if (carTemplates.empty()) return;
    const Quat rotation =
        node_ground_exit ? node_ground_exit->transform().Rotation() : kIdentityRotation;
    F_Car& car = CreateCar(PositionOf(node_ground_exit), rotation);
    // The car is already inside; with enter left on, the end of its route would run the parking
    // step.
    if (car.pathManager) car.pathManager->enter = false;
    car.parkingCoord_x = -1;
    car.parkingCoord_y = -1;
    // Takes the first held ground place, not necessarily the one this group's car was given.
    // Ground cars have no object in the scene, so their places are interchangeable. The extra loop
    // condition ends the row scan once a place is found.
    for (int row = kSurfaceRows; row < std::min(lvl, kRows) && car.parkingCoord_x < 0; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (free_spaces[At(row)][At(column)] != 1) continue;
            car.parkingCoord_x = row;
            car.parkingCoord_y = column;
            break;
        }
    }
    car.ExitParking();
    UpdateFreeSpacesTxt();
}

void Parking_Controller::UpgradeParking() {
    lvl += 1;
    // Must be set before UpdateFreeSpacesTxt, which derives the free count from it. Going from
    // level 1 to 2 raises it from 6 to 12.
    nrOfAllSpaces = lvl * kColumns;
    UpdateFreeSpacesTxt();
    UpdateParkingPositions();
    UpdateUpgradePrice();
}

void Parking_Controller::UpgradeParkingBooth() {
    if (boothLvl >= kMaxBoothLvl) return;
    boothLvl += 1;
    RecomputeBooth();
    UpdateBoothUpgradePrice();
}

void Parking_Controller::UpdateUpgradePrice() {
    // At level 1 the price is 100 and at level 2 it is 10,000 before the discount; a fraction of
    // 0.25 would bring the 100 down to 75.
    upgradePrice = std::pow(100.0, lvl) * (1.0 - static_cast<double>(ParkingDiscountFraction()));
}

void Parking_Controller::UpdateBoothUpgradePrice() { boothUpgradePrice = std::pow(10.0, boothLvl); }

// Pads to three digits, so 7 becomes 007 and -7 becomes -007. The sign is part of the format and
// abs removes it from the number, since %03d would count it as one of the three characters.
std::string Parking_Controller::FreeSpacesText(int freeSpaces) {
    if (freeSpaces >= 100) return std::to_string(freeSpaces);
    char text[8];
    std::snprintf(text, sizeof text, freeSpaces < 0 ? "-%03d" : "%03d", std::abs(freeSpaces));
    return text;
}

// A change to nrOfCars or nrOfAllSpaces affects arrivals only after this call, because they test
// the derived nrOfFreeSpaces. The result is negative when there are more cars than spaces.
void Parking_Controller::UpdateFreeSpacesTxt() {
    nrOfFreeSpaces = nrOfAllSpaces - nrOfCars;
    freeSpacesText = FreeSpacesText(nrOfFreeSpaces);
    if (UiLabel* label = text_freeSpaces.Get()) label->text = freeSpacesText;
}

void Parking_Controller::UpdateParkingPositions() {
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        // A row and its pack are shown in turn: at level 3 rows 0 to 2 are visible and their packs
        // hidden, and from row 3 on it is the reverse.
        const bool open = row < lvl;
        Show(rows[At(row)], open);
        if (At(row) < enviroment_packs.size()) Show(enviroment_packs[At(row)], !open);
    }
    GameObject* board = sign.Get();
    if (board == nullptr || lvl > kSignLevels || lvl < 0 || At(lvl) >= sign_positions.size())
        return;
    Vec3 at = board->transform().Position();
    // Only z comes from the level's entry; the sign keeps its own x and y.
    at.z = sign_positions[At(lvl)].z;
    board->transform().SetPosition(at);
}

void Parking_Controller::SpawnCarsOnLoad() {
    if (carsInScene_) return;
    carsInScene_ = true;
    int restored = 0;
    for (int n = 0; n < nrOfCars; ++n) {
        const std::optional<Place> place = FirstFreePlace();
        if (!place) break;
        const auto [row, column] = *place;
        free_spaces[At(row)][At(column)] = 1;
        ++restored;
        // A restored ground car is just a taken place and a count. No object is created, as such
        // cars are removed on reaching the ground entrance.
        if (row >= kSurfaceRows) continue;
        const bool even = row % 2 == 0;
        const Vec3 at = PositionOf(places.at(At(PlaceIndex(row, column)))) +
                        Vec3(0.0f, 0.0f, even ? kRestoreShift : -kRestoreShift);
        F_Car& car = CreateCar(at, EulerDegrees(Vec3(0.0f, even ? 180.0f : 0.0f, 0.0f)));
        car.parkingCoord_x = row;
        car.parkingCoord_y = column;
        if (PathManager* path = car.pathManager.Get()) {
            // The car is already parked, so the end of its next route must not count as an
            // arrival.
            path->enter = false;
            path->ResetSpeed();
        }
        // A car saved before it let anyone out would wait for nobody for ever.
        int& workers = nrOfWorkersinCar[At(PlaceIndex(row, column))];
        workers = std::max(workers, 1);
        if (F_Transporter* transporter = F_Transporter::Instance()) {
            transporter->SpawnWorkersOnLoad(Ref<F_Car>(car), workers, false);
        }
    }
    // Cars that found no place are dropped from the count: 10 saved cars at level 1 leave 6.
    nrOfCars = restored;
    UpdateFreeSpacesTxt();
}

// Looks the record up on demand, so saving and loading do not depend on Start having run. Callers
// check the result for null.
D_Con* Parking_Controller::Record() {
    if (!d_con) d_con = D_Con::Instance();
    return d_con.Get();
}

void Parking_Controller::Save() {
    Save_Load::SaveInt("Pa0", lvl);
    Save_Load::SaveInt("Pa1", boothLvl);
    Save_Load::SaveInt("Pa2", nrOfCars);
    Save_Load::SaveInt("Pa3", static_cast<int>(nrOfWorkersinCar.size()));
    for (std::size_t i = 0; i < nrOfWorkersinCar.size(); ++i) {
        Save_Load::SaveInt(WorkersKey(static_cast<int>(i)), nrOfWorkersinCar[i]);
    }
}

void Parking_Controller::Load() {
    lvl = Save_Load::LoadInt("Pa0", 1);
    boothLvl = Save_Load::LoadInt("Pa1", 1);
    // A save without this key keeps the current count.
    const int cars = Save_Load::LoadInt("Pa2", nrOfCars);
    // The list has 120 entries, but the restore uses worker counts for surface places only, and
    // their indices end at 47, so a cap of 48 covers them.
    const int counts = std::min(Save_Load::LoadInt("Pa3", 0), kRestoredCap);
    std::vector<int> saved;
    for (int i = 0; i < counts; ++i) saved.push_back(Save_Load::LoadInt(WorkersKey(i), 0));
    TakeSavedCars(cars, counts, saved);
    AfterLoad();
}

void Parking_Controller::Save_New() {
    D_Con* record = Record();
    if (record == nullptr) return;
    Dt& data = record->data;
    data.parking_lvl = lvl;
    data.parking_boothLvl = boothLvl;
    data.parking_nrOfCars = nrOfCars;
    data.parking_nrOfWorkersinCar_count = static_cast<int>(nrOfWorkersinCar.size());
    data.parking_nrOfWorkersinCar = nrOfWorkersinCar;
}

void Parking_Controller::Load_New() {
    const D_Con* record = Record();
    if (record == nullptr) return;
    const Dt& data = record->data;
    lvl = data.parking_lvl;
    boothLvl = data.parking_boothLvl;
    const std::vector<int> none;
    const std::vector<int>& list =
        data.parking_nrOfWorkersinCar ? *data.parking_nrOfWorkersinCar : none;
    // The stored count may disagree with the list, so the smallest of count, cap and list length
    // wins. A negative count is treated as 0 where the range is cut below.
    const int counts = std::min(
        {data.parking_nrOfWorkersinCar_count, kRestoredCap, static_cast<int>(list.size())});
    TakeSavedCars(data.parking_nrOfCars, counts,
                  std::vector<int>(list.begin(), list.begin() + std::max(counts, 0)));
    AfterLoad();
}

// Cars and counts of a save are taken only before the scene's cars are its own.
void Parking_Controller::TakeSavedCars(int cars, int counts, const std::vector<int>& saved) {
    // Levels are clamped on later reloads too, ahead of the early return: a stored 0 becomes 1 and
    // a stored 25 becomes 20.
    lvl = std::clamp(lvl, 1, kMaxLvl);
    boothLvl = std::clamp(boothLvl, 1, kMaxBoothLvl);
    if (carsInScene_) return;
    nrOfCars = std::clamp(cars, 0, kRestoredCap);
    for (int i = 0; i < counts && At(i) < saved.size(); ++i) nrOfWorkersinCar[At(i)] = saved[At(i)];
}

void Parking_Controller::AfterLoad() {
    RecomputeBooth();
    nrOfAllSpaces = lvl * kColumns;
    UpdateUpgradePrice();
    UpdateBoothUpgradePrice();
    UpdateParkingPositions();
    // Comes last because it fills the rows opened by lvl and then subtracts the restored cars from
    // the nrOfAllSpaces set above.
    SpawnCarsOnLoad();
}

void Parking_Controller::ResetSaveOnPrestige() {
    for (const char* key : {"Pa0", "Pa1", "Pa2", "Pa3"}) Save_Load::Delete(key);
    // Covers all 120 possible entries, so the stored length, already deleted above, is not needed.
    for (int i = 0; i < kRows * kColumns; ++i) Save_Load::Delete(WorkersKey(i));
}

void Parking_Controller::ResetSaveOnPrestige_New() {
    D_Con* record = Record();
    if (record == nullptr) return;
    Dt& data = record->data;
    data.parking_lvl = 1;
    data.parking_boothLvl = 1;
    data.parking_nrOfCars = 0;
    data.parking_nrOfWorkersinCar_count = 0;
    if (data.parking_nrOfWorkersinCar) {
        // The list keeps its length and is only zeroed; with the count at 0, Load_New takes no
        // entries from it.
        std::fill(data.parking_nrOfWorkersinCar->begin(), data.parking_nrOfWorkersinCar->end(), 0);
    }
}

}  // namespace tw
