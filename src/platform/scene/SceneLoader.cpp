/*
 * Keeps recipe sources by name and turns them into scenes, in one go with LoadScene or through a
 * queue of background loads. LoadSceneAsync fetches the recipe at once and queues it; Advance then
 * works on the front entry alone, building it through BuildStep and later handing its scene over.
 * The SceneLoad is shared with the caller, so it can outlive its queue entry.
 */
#include "platform/scene/SceneLoader.h"

#include <stdexcept>

namespace tw {

void SceneLoader::Register(const std::string& name, RecipeSource source) {
    recipes_[name] = std::move(source);
}

SceneRecipe SceneLoader::RecipeOf(const std::string& name) const {
    const auto found = recipes_.find(name);
    if (found == recipes_.end()) throw std::out_of_range("no scene named '" + name + "' to load");
    SceneRecipe recipe = found->second();
    recipe.settings.name = name;
    return recipe;
}

std::shared_ptr<SceneLoad> SceneLoader::LoadSceneAsync(const std::string& name) {
    Pending pending;
    pending.recipe = RecipeOf(name);
    // The constructor is private, so std::make_shared could not call it.
    pending.load = std::shared_ptr<SceneLoad>(new SceneLoad(name));
    std::shared_ptr<SceneLoad> load = pending.load;
    pending_.push_back(std::move(pending));
    return load;
}

std::unique_ptr<Scene> SceneLoader::LoadScene(const std::string& name) {
    const SceneRecipe recipe = RecipeOf(name);
    auto scene = std::make_unique<Scene>(recipe.settings);
    for (const auto& step : recipe.steps) step(*scene);
    return scene;
}

// A recipe without steps reads 0.9 after the first call and never divides by zero. With 4 steps,
// progress after the first is 0.9 x 1 / 4 = 0.225.
void SceneLoader::BuildStep(Pending& pending) {
    if (!pending.scene) pending.scene = std::make_unique<Scene>(pending.recipe.settings);
    const std::size_t total = pending.recipe.steps.size();
    if (pending.stepsDone < total) {
        try {
            pending.recipe.steps[pending.stepsDone](*pending.scene);
        } catch (...) {
            // This destroys what pending refers to, so nothing but the rethrow may follow.
            pending_.pop_front();  // the half-built scene is torn down with it
            throw;
        }
        ++pending.stepsDone;
    }
    // Exactly 0.9 once built: waiting loads are recognised by that value.
    pending.load->progress_ = pending.stepsDone == total
                                  ? SceneLoad::kBuiltProgress
                                  : SceneLoad::kBuiltProgress *
                                        static_cast<float>(pending.stepsDone) /
                                        static_cast<float>(total);
}

std::unique_ptr<Scene> SceneLoader::Advance() {
    if (pending_.empty()) return nullptr;
    Pending& front = pending_.front();
    // Without the scene check, a recipe with no steps would count as built (0 == 0) before its
    // scene exists.
    const bool built = front.scene && front.stepsDone == front.recipe.steps.size();
    if (!built) {
        BuildStep(front);
        return nullptr;
    }
    if (!front.load->allowSceneActivation) return nullptr;
    std::unique_ptr<Scene> scene = std::move(front.scene);
    front.load->progress_ = 1.0f;
    front.load->done_ = true;
    pending_.pop_front();
    return scene;
}

}  // namespace tw
