#pragma once
// Makes scenes by name for the program, at once or in the background.
//
// A scene is made from its recipe: its settings and build steps, each adding a
// part of it. A background load runs one step per Advance, which the program
// calls once a frame after stepping the scene on show, so that scene keeps
// running and drawing while the next one is built. While building, progress
// is 0.9 x steps done / steps; once built it is exactly 0.9 and the load waits
// for allowSceneActivation. The next Advance after that hands the built scene
// to the program, which shows it in place of the old one; the load then reads
// progress 1 and isDone. Loads asked for while one runs wait their turn.
//
// Components of the new scene wake (Awake, OnEnable) as its steps create them
// and start in its first frame. A step that throws (bad data) leaves the
// exception to the program; the half-built scene is torn down.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"

namespace tw {

struct SceneRecipe {
    SceneSettings settings;
    std::vector<std::function<void(Scene&)>> steps;
};

// One background load, shared by the loader and whoever asked for it.
class SceneLoad {
public:
    static constexpr float kBuiltProgress = 0.9f;

    bool allowSceneActivation = true;

    const std::string& sceneName() const { return sceneName_; }
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

private:
    friend class SceneLoader;
    explicit SceneLoad(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    std::string sceneName_;
    float progress_ = 0.0f;
    bool done_ = false;
};

class SceneLoader {
public:
    using RecipeSource = std::function<SceneRecipe()>;

    // The source runs at each load, so every load builds a fresh scene.
    void Register(const std::string& name, RecipeSource source);
    bool Has(const std::string& name) const { return recipes_.count(name) != 0; }

    // Throws std::out_of_range for a name nobody registered.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    std::unique_ptr<Scene> LoadScene(const std::string& name);

    // One build step of the first waiting load; the built scene once it may
    // activate (the caller shows it from now on), otherwise null.
    std::unique_ptr<Scene> Advance();
    bool busy() const { return !pending_.empty(); }

private:
    struct Pending {
        std::shared_ptr<SceneLoad> load;
        SceneRecipe recipe;
        std::unique_ptr<Scene> scene;
        std::size_t stepsDone = 0;
    };
    SceneRecipe RecipeOf(const std::string& name) const;
    void BuildStep(Pending& pending);

    std::map<std::string, RecipeSource> recipes_;
    std::deque<Pending> pending_;
};

}  // namespace tw
