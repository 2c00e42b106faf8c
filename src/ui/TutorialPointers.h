#pragma once
// What the tutorial points at, as the screen shows it: the interface elements
// its hands point at (with their layer, "panel_Entrance/card_0/button_upgrade")
// and the buildings under its markers in the factory, by the names the
// interface commands tap ("F_Entrance_0", "F_Office", "F_PV_Cell_2"). Read
// from what is drawn (hands shown, markers grown to a visible size), never
// from the tutorial's step, so a player following it sees what a person does.
#include <string>
#include <vector>

namespace tw {

class Scene;

class TutorialPointers {
public:
    // The hands' elements, in the order the interface draws them.
    static std::vector<std::string> Hands(Scene& scene);
    // The buildings under the shown markers; a marker over nothing a player
    // can tap is left out.
    static std::vector<std::string> Markers(Scene& scene);
};

}  // namespace tw
