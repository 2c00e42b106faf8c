#pragma once
#include <cstdint>
#include <string>

namespace tw {

// What one run of the headless program plays.
struct SimOptions {
    std::string saveDir;  // empty: a new game kept in memory only
    int workers = 0;      // bonus workers kept in the factory
    bool fullPreset = false;
    bool skipTutorial = false;  // start past the three tutorials
    bool soak = false;          // check the invariants of SimSoak every game minute
    double hours = 1.0;         // of game time
    std::string player;         // greedy, cheapest or idle; empty: nobody plays
    bool videos = false;        // the player watches the rewarded videos it is offered
    std::uint64_t seed = 1;
    std::string language;      // a code of the language panel; empty: the one kept, else en-US
    int framesPerSecond = 60;  // of game time, each frame 1/60 s
    // The device clock moves with game time (and by away times) instead of
    // being the machine's: always for a game in memory, and for scripts.
    bool manualClock = false;
    // Skip what only changes the picture (see SceneSettings::headless); off
    // only to check that it changes nothing.
    bool headless = true;
};

}  // namespace tw
