#pragma once
// A stand-in factory shown until the real "MainScene" is built from data: a
// hall with every object kind, some of them moving, so the renderer, the
// looks and the screenshot have something true to draw, under the HUD's layer
// (its balances stay empty: the preview has no game database).
namespace tw {

class Scene;

class PreviewScene {
public:
    static void Build(Scene& scene);
};

}  // namespace tw
