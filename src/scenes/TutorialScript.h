#pragma once
// The tutorial's scene content (data/scene/tutorial.json), read and checked by
// Load: the dialogue texts by key, the camera's places and move time, the
// pointing hands (each under an element of an interface layer), the buttons the
// start tutorial locks, and the action list of every start step.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "ui/TutorialAction.h"

namespace tw {

struct TutorialScript {
    struct Action {
        TutorialActionKind kind;
        int index = 0;
        std::string target;  // the object the 3D indicator moves over
    };
    // An interface element by its layer and its name in that layer.
    struct Place {
        std::string layer;
        std::string element;
    };
    struct Hand {
        Place under;
        // Where it points from: "down" from above its element, "up" from
        // below, "right" from its left.
        std::string points;
    };
    struct Block {
        Place button;
        int whenActive_Tut_start = -2;
    };

    std::vector<std::string> texts_tutorial_start, texts_tutorial_office, texts_tutorial_prestige;
    std::vector<Vec3> cameraParentPositions;
    float camSpeed = 1.0f;
    double startMoney = 0.0;  // what GiveStartMoney gives
    std::vector<Hand> hands;
    std::vector<Block> blocks;
    std::vector<std::vector<Action>> steps;  // one list per start step

    static TutorialScript Load(const std::string& path);
    static TutorialScript FromText(const std::string& text, const std::string& fileName);
};

}  // namespace tw
