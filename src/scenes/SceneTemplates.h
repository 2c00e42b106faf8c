#pragma once
// The object templates of MainScene: workers (ordinary and golden), car
// bodies and the three emoji kinds. A worker is its walking root (tag
// "worker") whose first child is the visible body the stations measure to.
#include <string>

#include "platform/scene/Scene.h"
#include "scenes/SceneLayout.h"

namespace tw {

class SceneTemplates {
public:
    static Template Worker(const SceneLayout::Templates& data, bool golden);
    static Template CarBody(const SceneLayout::Templates& data);
    // kind: "happy", "sad" or "satisfied".
    static Template Emoji(const std::string& kind);
};

}  // namespace tw
