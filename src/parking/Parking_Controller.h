#pragma once
// The parking lot: when a car may arrive and where it parks, the cars inside
// the barriers, the workers each parked car brought, its levels and prices,
// and the restore of parked cars after a load.
//
// Places form 20 rows of 6 (free_spaces[row][column], 1 = taken). Level L opens
// rows 0..L-1. Rows 0..7 are surface places (places[row * 6 + column]); a car
// of a ground row (8..19) drives to places[48], the ground entrance, and is
// removed there. A place is taken from the moment its car is created and freed
// when the car starts to leave; nrOfCars counts cars between the barriers.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"

namespace tw {

class D_Con;
class DataBase;
class F_Car;
class F_Transporter;
class Parking_Barier_In;
class Parking_EntryChecker;
class UiLabel;

class Parking_Controller : public Component {
public:
    static constexpr int kRows = 20;
    static constexpr int kColumns = 6;
    static constexpr int kSurfaceRows = 8;
    static constexpr int kSurfacePlaces = kSurfaceRows * kColumns;  // 48
    static constexpr int kGroundEntrance = kSurfacePlaces;          // index into places
    static constexpr int kMaxLvl = kRows;
    static constexpr int kMaxBoothLvl = 50;
    static constexpr int kRestoredCap = 48;  // cars and counts read back from a save
    static constexpr int kSignLevels = 9;    // the sign moves up to this level
    static constexpr float kArrivalInterval = 0.5f;

    using Place = std::pair<int, int>;  // row, column

    static Parking_Controller* Instance();

    Ref<D_Con> d_con;
    Ref<DataBase> dataBase;
    Ref<F_Transporter> f_Transporter;
    std::array<std::array<int, kColumns>, kRows> free_spaces{};
    std::vector<Ref<GameObject>> places;
    Ref<GameObject> node_0;
    Ref<GameObject> node_exit;
    Ref<GameObject> node_enter;
    Ref<GameObject> node_ground_exit;
    std::vector<Ref<GameObject>> rows;
    std::vector<Template> carTemplates;
    std::vector<Ref<GameObject>> enviroment_packs;
    int lvl = 1;
    int boothLvl = 1;
    int nrOfFreeSpaces = 0;
    int nrOfAllSpaces = 0;
    int nrOfCars = 0;
    double upgradePrice = 0.0;
    double boothUpgradePrice = 0.0;
    float carsPerMinute = 20.0f;
    float boothTime = 3.0f;
    Ref<UiLabel> text_freeSpaces;
    std::string freeSpacesText;  // what the sign shows, for whoever draws it
    Ref<GameObject> sign;
    std::vector<Vec3> sign_positions;
    Ref<Parking_Barier_In> barier_in;
    Ref<Parking_EntryChecker> entryChecker;
    std::vector<std::string> carsMaterials;  // "#RRGGBB"
    std::vector<int> nrOfWorkersinCar = std::vector<int>(kRows * kColumns, 0);

    // Traffic since the scene was built (not saved).
    int carsArrived = 0;   // let through the entry barrier
    int carsParked = 0;    // reached their place (surface or ground entrance)
    int carsDeparted = 0;  // passed the exit barrier

    void StartCarsIncome();
    void CheckNearestFreeSpaceIDX();
    void SpawnCarFromGroundParking();
    void UpgradeParking();
    void UpgradeParkingBooth();
    void UpdateUpgradePrice();
    void UpdateBoothUpgradePrice();
    void UpdateFreeSpacesTxt();
    void UpdateParkingPositions();
    void SpawnCarsOnLoad();

    // The first free place of the open rows, row by row, columns 0..5.
    std::optional<Place> FirstFreePlace() const;
    // Marks a place free; a car that holds none (row -1) frees nothing.
    void FreePlace(int row, int column);
    int TakenPlaces() const;
    // A place's index into places and nrOfWorkersinCar's row * 6 + column.
    static int PlaceIndex(int row, int column) { return row * kColumns + column; }
    static std::string FreeSpacesText(int freeSpaces);
    Vec3 PositionOf(const Ref<GameObject>& point) const;

    void Load();
    void Load_New();
    void Save();
    void Save_New();
    void ResetSaveOnPrestige();
    void ResetSaveOnPrestige_New();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine CarsIncome();
    F_Car& CreateCar(Vec3 position, Quat rotation);
    void RecomputeBooth();
    void AfterLoad();
    void TakeSavedCars(int cars, int counts, const std::vector<int>& saved);
    D_Con* Record();

    RoutineHandle income_;
    // From the first load or the start on, the cars in the scene are the lot's
    // own: a later reload (back from a long pause) must not restore them again.
    bool carsInScene_ = false;

    static Parking_Controller* instance_;
};

}  // namespace tw
