#pragma once
// Builds "MainScene" from data: the game database, the worker transporter,
// the hall (map controller, office, doors), producers with their stands and
// belts, the seller, booths, rest areas, worker points and the walking surface,
// then the first car body of line 0 of producer 0, on its way to its press,
// and the HUD's interface layer.
//
// Objects are created in a fixed order, so their components start in a fixed
// order too; the database and the save cycle come first.
#include <string>

#include "platform/anim/ClipLibrary.h"
#include "scenes/ParkingLayout.h"
#include "scenes/SceneLayout.h"
#include "scenes/UiLayout.h"
#include "state/EconomyTables.h"

namespace tw {

class Scene;

class MainSceneBuilder {
public:
    MainSceneBuilder(SceneLayout layout, EconomyTables tables, ParkingLayout parking,
                     ClipLibrary clips, UiLayout hud)
        : layout_(std::move(layout)),
          tables_(std::move(tables)),
          parking_(std::move(parking)),
          clips_(std::move(clips)),
          hud_(std::move(hud)) {}
    // Reads data/scene/, data/economy.json, data/anim/ and data/ui/hud.json under the data folder.
    static MainSceneBuilder FromData(const std::string& dataFolder);

    void Build(Scene& scene) const;
    const SceneLayout& layout() const { return layout_; }
    const ParkingLayout& parking() const { return parking_; }

private:
    SceneLayout layout_;
    EconomyTables tables_;
    ParkingLayout parking_;
    ClipLibrary clips_;
    UiLayout hud_;
};

}  // namespace tw
