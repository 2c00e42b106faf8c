#pragma once
// A scene with one interface layer and helpers to build elements and to play
// pointer gestures through whole frames, as the game receives them.
#include <string>

#include "platform/input/InputState.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiRect.h"

namespace tw {

class UiTestScene {
public:
    explicit UiTestScene(Vec2 screen = Vec2(1080, 1920)) {
        scene.input().screenSize = screen;
        layer = &scene.ui().CreateLayer("layer");
    }

    // An element whose anchors and pivot sit at `anchor` of its parent (the layer by default).
    GameObject& Element(const std::string& name, GameObject* parent = nullptr,
                        Vec2 anchor = Vec2(0.5f), Vec2 size = Vec2(100.0f),
                        Vec2 position = Vec2(0.0f)) {
        GameObject& object = scene.CreateObject(name, parent != nullptr ? parent : layer);
        object.AddComponent<UiRect>().Place(anchor, size, position);
        return object;
    }
    static Vec2 CenterOf(GameObject& object) {
        return object.GetComponent<UiRect>()->ScreenBox().Center();
    }

    void Press(Vec2 p) {
        Frame([&] { scene.input().PressPointer(p); });
    }
    void Move(Vec2 p) {
        Frame([&] { scene.input().MovePointer(p); });
    }
    void Release(Vec2 p) {
        Frame([&] { scene.input().ReleasePointer(p); });
    }
    void Click(Vec2 p) {
        Press(p);
        Release(p);
    }
    void Wheel(Vec2 p, float steps) {
        Frame([&] {
            scene.input().MovePointer(p);
            scene.input().scrollDelta = steps;
        });
    }

    Scene scene;
    GameObject* layer = nullptr;

private:
    template <class F>
    void Frame(F&& setInput) {
        setInput();
        scene.Step(1.0f / 60.0f);
        scene.input().EndFrame();
    }
};

}  // namespace tw
