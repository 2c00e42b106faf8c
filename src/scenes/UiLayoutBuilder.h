#pragma once
// Makes an interface layer's objects from its layout: the layer (a root with
// its scaler), then every element with its rect and widgets, in file order.
// Objects are named as the layout names them; a repeated element's copies are
// "<name>_<i>" and their descendants "<name>_<i>/<child>" (a copy's path), so
// the interface commands and the wiring find them by the same name. Elements
// are found by name while the scene is being built; a missing one, or one
// without the widget asked for, throws DataError naming the layout file.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DataError.h"
#include "platform/scene/GameObject.h"
#include "scenes/UiLayout.h"

namespace tw {

class Scene;

class UiLayoutBuilder {
public:
    UiLayoutBuilder(Scene& scene, const UiLayout& layout) : scene_(scene), layout_(layout) {}

    GameObject& Build();
    GameObject& Element(const std::string& name) const;
    template <class T>
    T& Component(const std::string& name) const {
        if (T* component = Element(name).GetComponent<T>()) return *component;
        throw DataError(layout_.file, name, "this element lacks the widget the game needs");
    }
    const UiLayout& layout() const { return layout_; }

private:
    void BuildElement(const UiLayout::Element& element, GameObject& parent,
                      const std::string& prefix);
    GameObject& BuildCopy(const UiLayout::Element& e, GameObject& parent, const std::string& name,
                          Vec2 position, const std::string& prefix);
    static void AddWidgets(const UiLayout::Element& e, GameObject& object);
    void ConnectScroll(const UiLayout::Element& e, GameObject& object, const std::string& prefix);

    Scene& scene_;
    const UiLayout& layout_;
    std::vector<std::pair<std::string, GameObject*>> built_;  // valid while building the scene
};

}  // namespace tw
