#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tw {

// What the command line asked of the desktop program.
struct ClientOptions {
    int width = 540;
    int height = 960;
    // With frames > 0 the program renders that many frames (one fixed game
    // step each, no waiting for the display), prints their timing and exits;
    // with a screenshot path it writes the last frame there first.
    int frames = 0;
    std::string screenshotPath;
    // Empty: the player's folder, or nothing kept in a --frames or full-preset run.
    std::string saveDir;
    bool fullPreset = false;    // the full factory of the simulator's preset
    bool skipTutorial = false;  // a new game starts past the three tutorials
    int workers = 0;            // bonus workers kept in the factory, as the simulator's
    bool overview = false;      // start zoomed out over the whole factory
    bool sound = true;
    bool shadows = true;
    bool msaa = false;
    // Share of the window's width and height the 3D scene is drawn at; 0
    // chooses: all on a graphics card, on software GL what ScenePixelBudget allows.
    float renderScale = 0.0f;
    bool devOverlay = false;
    bool interface = true;  // off: the 3D scene alone (screenshots of the factory)
    std::uint64_t seed = 1;
    std::string language;  // a code of the language panel; empty: the one kept, else English
    // Interface commands played once MainScene has started (checked when read).
    std::vector<std::string> commands;
};

}  // namespace tw
