#pragma once
// Where the game finds the outside services. The program (client, simulator
// or a test) installs implementations before building a scene; an absent
// service is null and callers skip it.
namespace tw {

class Analytics;
class Application;
class DeviceClock;
class GamesService;
class Localization;
class PlayerNotices;
class RenderQuality;
class RewardedVideo;
class SaveStore;

struct Services {
    SaveStore* store = nullptr;
    Analytics* analytics = nullptr;
    RewardedVideo* rewardedVideo = nullptr;
    GamesService* games = nullptr;
    Application* application = nullptr;
    DeviceClock* clock = nullptr;
    Localization* localization = nullptr;
    PlayerNotices* notices = nullptr;
    RenderQuality* quality = nullptr;

    static Services& Get();
};

}  // namespace tw
