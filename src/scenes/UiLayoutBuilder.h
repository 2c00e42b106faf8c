#pragma once
// Makes an interface layer's objects from its layout: the layer (a root with
// its scaler), then every element with its rect and widgets, in file order.
// Elements are found by name while the scene is being built; a missing one
// throws DataError naming the layout file.
#include <string>
#include <utility>
#include <vector>

#include "scenes/UiLayout.h"

namespace tw {

class GameObject;
class Scene;

class UiLayoutBuilder {
public:
    UiLayoutBuilder(Scene& scene, const UiLayout& layout) : scene_(scene), layout_(layout) {}

    GameObject& Build();
    GameObject& Element(const std::string& name) const;
    template <class T>
    T& Component(const std::string& name) const;

private:
    void BuildElement(const UiLayout::Element& element, GameObject& parent);

    Scene& scene_;
    const UiLayout& layout_;
    std::vector<std::pair<std::string, GameObject*>> built_;  // valid while building the scene
};

}  // namespace tw
