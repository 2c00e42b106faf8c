#pragma once
// Builds "MainScene" from data: the game database, the worker transporter,
// the hall (map controller, office, doors), producers with their stands and
// belts, the seller, booths, rest areas, worker points and the walking surface,
// then the first car body of line 0 of producer 0, on its way to its press, the
// camera over it all, the music, and the interface: the HUD, every panel,
// the window manager and the tutorial.
//
// Objects are created in a fixed order, so their components start in a fixed
// order too; the database and the save cycle come first. The build comes in
// steps, so a background load can run one a frame; the steps refer to the
// builder, which must outlive them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boosts/BoostSettings.h"
#include "input/TouchCamera.h"
#include "platform/anim/ClipLibrary.h"
#include "scenes/InterfaceBuilder.h"
#include "scenes/ParkingLayout.h"
#include "scenes/SceneLayout.h"
#include "scenes/UiLayout.h"
#include "services/ServiceSettings.h"
#include "state/EconomyTables.h"

namespace tw {

class CarModels;
class MapController;
class Scene;

class MainSceneBuilder {
public:
    MainSceneBuilder(SceneLayout layout, EconomyTables tables, ParkingLayout parking,
                     ClipLibrary clips, TouchCamera::Settings camera, InterfaceLayouts interface,
                     std::shared_ptr<const CarModels> carModels, BoostSettings boosts,
                     UiLayout videoScreen, ServiceSettings services)
        : layout_(std::move(layout)),
          tables_(std::move(tables)),
          parking_(std::move(parking)),
          clips_(std::move(clips)),
          camera_(camera),
          interface_(std::move(interface)),
          carModels_(std::move(carModels)),
          boosts_(std::move(boosts)),
          videoScreen_(std::move(videoScreen)),
          services_(std::move(services)) {}
    // Reads data/scene/ (with camera.json), data/economy.json, data/anim/,
    // the interface layouts of data/ui/ (with video.json), data/car_models.json and
    // data/boosts.json and data/services.json under the data folder: every fault of a data file
    // shows before the game starts.
    static MainSceneBuilder FromData(const std::string& dataFolder);

    using Step = std::function<void(Scene&)>;

    // The build, in order; each list builds a fresh scene.
    std::vector<Step> Steps() const;
    void Build(Scene& scene) const;
    const SceneLayout& layout() const { return layout_; }
    const ParkingLayout& parking() const { return parking_; }
    const BoostSettings& boosts() const { return boosts_; }
    const ServiceSettings& services() const { return services_; }

private:
    struct Progress;
    void BuildCamera(Scene& scene, MapController& map) const;
    static void BuildMusic(Scene& scene);

    SceneLayout layout_;
    EconomyTables tables_;
    ParkingLayout parking_;
    ClipLibrary clips_;
    TouchCamera::Settings camera_;
    InterfaceLayouts interface_;
    std::shared_ptr<const CarModels> carModels_;
    BoostSettings boosts_;
    UiLayout videoScreen_;
    ServiceSettings services_;
};

}  // namespace tw
