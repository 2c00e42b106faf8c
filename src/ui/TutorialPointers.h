#pragma once
// What the tutorial points at, as the screen shows it: the interface elements
// its hands point at (with their layer, "panel_Entrance/card_0/button_upgrade")
// and the buildings under its markers in the factory, by the names the
// interface commands tap ("F_Entrance_0", "F_Office", "F_PV_Cell_2"). Read
// from what is drawn (hands shown, markers grown to a visible size), never
// from the tutorial's step, so a player following it sees what a person does.
// Made once per scene (one walk over its objects: hands, markers, buildings),
// read as often as needed.
#include <string>
#include <vector>

#include "platform/scene/Ref.h"

namespace tw {

class GameObject;
class Scene;
class UiRect;

class TutorialPointers {
public:
    explicit TutorialPointers(Scene& scene);

    // The hands' elements, in the order the interface draws them.
    std::vector<std::string> Hands();
    // The buildings under the shown markers; a marker over nothing a player
    // can tap is left out.
    std::vector<std::string> Markers() const;

private:
    struct Building {
        std::string name;  // as a tap names it
        Ref<GameObject> object;
    };
    std::string Under(const GameObject& marker) const;

    Scene& scene_;
    std::vector<Ref<UiRect>> hands_;
    std::vector<Ref<GameObject>> markers_;
    std::vector<Building> buildings_;
};

}  // namespace tw
