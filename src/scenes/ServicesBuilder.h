#pragma once
// The outside services' side of MainScene, once the interface is built: the
// achievements (SystemAchivements, with the service's identifiers), the
// addresses of the settings and rate panels, the settings panel's music and
// effects switches joined to MusicManager with the sources each mutes, and
// the settings panel's achievements button.
#include "services/ServiceSettings.h"

namespace tw {

class Scene;

class ServicesBuilder {
public:
    static void Build(Scene& scene, const ServiceSettings& settings);

private:
    static void JoinSoundSwitches(Scene& scene);
    static void JoinAchievements(Scene& scene, const ServiceSettings& settings);
};

}  // namespace tw
