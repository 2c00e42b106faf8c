#pragma once
// The rule every building that answers a tap applies first. Taps arrive with
// the release of the primary pointer: a release over an interface element
// sets the building's `uiTouched` and is no tap; a drag is no tap; and, for
// the buildings that open panels, neither is a tap while a full-screen panel
// is shown (also while it slides out). The tutorial's own check follows in
// each building.
namespace tw {

class TapRule {
public:
    static bool Allows(bool& uiTouched, bool checksFullScreen = true);
};

}  // namespace tw
