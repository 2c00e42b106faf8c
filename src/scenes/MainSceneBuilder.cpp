/*
 * Gathers the scene's data in one builder and offers the construction as an ordered list of steps,
 * which Build runs in one go. A shared Progress carries the database, the map and the first car's
 * spawn point from step to step, so the steps must run in order and on the same scene. State comes
 * first, then the hall, production, stations and walkable surface, then the car, parking and
 * camera, and finally the interface and services. The steps refer back to the builder, so it has
 * to outlive them.
 */
#include "scenes/MainSceneBuilder.h"

#include "audio/MusicManager.h"
#include "factory/CarModels.h"
#include "factory/CarProd_Controller.h"
#include "factory/F_Transporter.h"
#include "factory/MapController.h"
#include "input/CameraKeyboardMove.h"
#include "input/DragDetector.h"
#include "input/DragThresoldUtil.h"
#include "platform/anim/AudioSource.h"
#include "platform/scene/Scene.h"
#include "scenes/BoostsBuilder.h"
#include "scenes/HallBuilder.h"
#include "scenes/ParkingBuilder.h"
#include "scenes/ParkingLayoutReader.h"
#include "scenes/ProductionBuilder.h"
#include "scenes/SceneLayoutReader.h"
#include "scenes/SceneTemplates.h"
#include "scenes/ServicesBuilder.h"
#include "scenes/SolarCellsBuilder.h"
#include "scenes/StationsBuilder.h"
#include "scenes/TransporterBuilder.h"
#include "scenes/TutorialBuilder.h"
#include "scenes/UiLayoutReader.h"
#include "scenes/WalkableSurfaceBuilder.h"
#include "state/D_Con.h"
#include "state/DataBase.h"
#include "state/PrestigeController.h"
#include "state/Save_Load.h"

namespace tw {

namespace {

// Order and length are kept, so item i of the array is entry i of the database's list. Code that
// passes list positions on as indices, as the full factory preset does for booths, depends on
// this.
template <class T, std::size_t N>
std::vector<Ref<T>> ListOf(const std::array<Ref<T>, N>& items) {
    return std::vector<Ref<T>>(items.begin(), items.end());
}

}  // namespace

MainSceneBuilder MainSceneBuilder::FromData(const std::string& dataFolder) {
    return MainSceneBuilder(
        SceneLayoutReader::Load(dataFolder + "/scene"),
        EconomyTables::Load(dataFolder + "/economy.json"), ParkingLayoutReader::Load(dataFolder),
        ClipLibrary::LoadFolder(dataFolder + "/anim"),
        TouchCamera::LoadSettings(dataFolder + "/scene/camera.json"),
        InterfaceLayouts::Load(dataFolder),
        std::make_shared<const CarModels>(CarModels::Load(dataFolder + "/car_models.json")),
        BoostSettings::Load(dataFolder + "/boosts.json"),
        UiLayoutReader::Load(dataFolder + "/ui/video.json"),
        ServiceSettings::Load(dataFolder + "/services.json"));
}

// What one build hands from a step to the next.
struct MainSceneBuilder::Progress {
    // The pointers stay null until the first step sets the database and the second the map; later
    // steps use them without a check. The objects belong to the scene.
    DataBase* db = nullptr;
    MapController* map = nullptr;
    Vec3 spawn{0.0f};
};

std::vector<MainSceneBuilder::Step> MainSceneBuilder::Steps() const {
    // Made anew for each call and shared by the steps that capture it, so it lives as long as they
    // do and two lists of steps never mix their progress.
    auto done = std::make_shared<Progress>();
    return {
        [done, this](Scene& scene) {
            GameObject& database = scene.CreateObject("DataBase");
            // DatabaseSound finds this source later and so does not add another.
            database.AddComponent<AudioSource>();  // the interface's sounds
            done->db = &database.AddComponent<DataBase>(tables_);
            scene.CreateObject("D_Con").AddComponent<D_Con>();
            scene.CreateObject("Save_Load").AddComponent<Save_Load>();
            scene.CreateObject("PrestigeController").AddComponent<PrestigeController>();
            BoostsBuilder::Build(scene, boosts_);
        },
        [done, this](Scene& scene) {
            TransporterBuilder transporter(scene, layout_);
            HallBuilder hall(scene, layout_.hall);
            done->map = &hall.Build();
            // The transporter needs the finished map, so it is built after the hall although its
            // builder is made earlier.
            transporter.Build(*done->map);
        },
        [done, this](Scene& scene) {
            ProductionBuilder production(scene, layout_, clips_, carModels_);
            production.Build(*done->map);
            // The production builder ends with this step, so its producers are copied to the
            // database and the spawn position is saved as a plain value for the car step.
            done->db->producers = ListOf(production.producers());
            done->spawn = production.SpawnPoint(0)->transform().Position();
        },
        [done, this](Scene& scene) {
            StationsBuilder stations(scene, layout_, clips_);
            stations.Build();
            done->db->entrances = ListOf(stations.entrances());
            done->db->departures = ListOf(stations.departures());
            done->db->rest_areas = ListOf(stations.restAreas());
            SolarCellsBuilder(scene, layout_.solarCells, clips_).Build();
        },
        [this](Scene& scene) { WalkableSurfaceBuilder(layout_).Build(scene.navSurface()); },
        [done, this](Scene& scene) {
            GameObject& body = scene.Instantiate(SceneTemplates::CarBody(layout_.templates),
                                                 "CarProd", done->spawn);
            CarProd_Controller* first = body.GetComponent<CarProd_Controller>();
            first->lvl = 0;
            // Index 0 goes with the position taken from SpawnPoint(0) in the production step.
            first->startIdx = 0;
            ParkingBuilder(scene, parking_).Build();
            BuildCamera(scene, *done->map);
            BuildMusic(scene);
        },
        [this](Scene& scene) {
            InterfaceBuilder(scene, interface_).Build();
            TutorialBuilder(scene, interface_.tutorial, interface_.tutorialScript, clips_).Build();
            // The boosts are set up in two parts: Build ran in the first step, and Configure waits
            // until the interface has been built.
            BoostsBuilder::Configure(scene, boosts_, videoScreen_);
            ServicesBuilder::Build(scene, services_);
        },
    };
}

void MainSceneBuilder::BuildCamera(Scene& scene, MapController& map) const {
    GameObject& eventSystem = scene.CreateObject("DragDetector");
    eventSystem.AddComponent<DragDetector>();
    eventSystem.AddComponent<DragThresoldUtil>();
    GameObject& rig = scene.CreateObject("Main Camera");
    rig.transform().SetPosition(camera_.focus);
    rig.AddComponent<CameraKeyboardMove>().speed = camera_.keySpeed;
    TouchCamera& camera = rig.AddComponent<TouchCamera>();
    camera.settings = camera_;
    // The floor is set by HallBuilder::BuildPieces, which is one reason the camera comes after the
    // hall.
    camera.floor = map.floor;
}

void MainSceneBuilder::BuildMusic(Scene& scene) {
    GameObject& music = scene.CreateObject("MusicManager");
    // The source is in place before MusicManager is added to the same object, and its group marks
    // it as music.
    music.AddComponent<AudioSource>().group = AudioGroup::Music;
    music.AddComponent<MusicManager>();
}

// Each call asks for new steps and so starts with an empty Progress, which lets one builder fill
// several scenes.
void MainSceneBuilder::Build(Scene& scene) const {
    for (const Step& step : Steps()) step(scene);
}

}  // namespace tw
