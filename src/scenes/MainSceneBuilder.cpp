#include "scenes/MainSceneBuilder.h"

#include "factory/CarProd_Controller.h"
#include "factory/F_Transporter.h"
#include "factory/MapController.h"
#include "platform/scene/Scene.h"
#include "scenes/HallBuilder.h"
#include "scenes/HudBuilder.h"
#include "scenes/ParkingBuilder.h"
#include "scenes/ParkingLayoutReader.h"
#include "scenes/ProductionBuilder.h"
#include "scenes/SceneLayoutReader.h"
#include "scenes/SceneTemplates.h"
#include "scenes/StationsBuilder.h"
#include "scenes/TransporterBuilder.h"
#include "scenes/UiLayoutReader.h"
#include "scenes/WalkableSurfaceBuilder.h"
#include "state/D_Con.h"
#include "state/DataBase.h"
#include "state/PrestigeController.h"
#include "state/Save_Load.h"

namespace tw {

namespace {

template <class T, std::size_t N>
std::vector<Ref<T>> ListOf(const std::array<Ref<T>, N>& items) {
    return std::vector<Ref<T>>(items.begin(), items.end());
}

}  // namespace

MainSceneBuilder MainSceneBuilder::FromData(const std::string& dataFolder) {
    return MainSceneBuilder(SceneLayoutReader::Load(dataFolder + "/scene"),
                            EconomyTables::Load(dataFolder + "/economy.json"),
                            ParkingLayoutReader::Load(dataFolder),
                            ClipLibrary::LoadFolder(dataFolder + "/anim"),
                            UiLayoutReader::Load(dataFolder + "/ui/hud.json"));
}

void MainSceneBuilder::Build(Scene& scene) const {
    DataBase& db = scene.CreateObject("DataBase").AddComponent<DataBase>(tables_);
    scene.CreateObject("D_Con").AddComponent<D_Con>();
    scene.CreateObject("Save_Load").AddComponent<Save_Load>();
    scene.CreateObject("PrestigeController").AddComponent<PrestigeController>();
    TransporterBuilder transporter(scene, layout_);
    HallBuilder hall(scene, layout_.hall);
    MapController& map = hall.Build();
    transporter.Build(map);
    ProductionBuilder production(scene, layout_, clips_);
    production.Build(map);
    StationsBuilder stations(scene, layout_, clips_);
    stations.Build();
    db.producers = ListOf(production.producers());
    db.entrances = ListOf(stations.entrances());
    db.departures = ListOf(stations.departures());
    db.rest_areas = ListOf(stations.restAreas());
    WalkableSurfaceBuilder(layout_).Build(scene.navSurface());

    const Vec3 spawn = production.SpawnPoint(0)->transform().Position();
    GameObject& body =
        scene.Instantiate(SceneTemplates::CarBody(layout_.templates), "CarProd", spawn);
    CarProd_Controller* first = body.GetComponent<CarProd_Controller>();
    first->lvl = 0;
    first->startIdx = 0;
    ParkingBuilder(scene, parking_).Build();
    HudBuilder(scene, hud_).Build();
}

}  // namespace tw
