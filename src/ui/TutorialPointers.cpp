#include "ui/TutorialPointers.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "ui/UiCommands.h"

namespace tw {

namespace {

constexpr float kSeen = 0.004f;  // opacity below which nothing shows
constexpr float kUnder = 0.5f;   // metres between a marker and its building's middle
const std::string kHandPicture = "hand";
const std::string kMarkerLook = "tutorial_";

bool Visible(const UiNode& node) {
    const UiBox seen = node.screenBox.Intersect(node.clip);
    return seen.min.x < seen.max.x && seen.min.y < seen.max.y;
}

std::string InLayer(const GameObject& object) {
    const Transform* t = &object.transform();
    while (t->Parent() != nullptr) t = t->Parent();
    return t->gameObject().name + "/" + object.name;
}

bool IsHand(const UiNode& node) {
    const auto* image = dynamic_cast<const UiImage*>(node.graphic);
    return image != nullptr && image->picture.rfind(kHandPicture, 0) == 0;
}

// A marker shows while it is active and grown (the office arrow shrinks to nothing when done).
bool Shown(const GameObject& marker) {
    return marker.look.rfind(kMarkerLook, 0) == 0 && marker.activeInHierarchy() &&
           marker.transform().LossyScale().x > 0.0f;
}

float Across(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

// The building a player could tap whose middle lies under the marker.
std::string Under(Scene& scene, Vec3 marker) {
    std::string found;
    float nearest = kUnder;
    scene.ForEachObject([&](GameObject& o) {
        const std::string name = UiCommands::BuildingNameOf(o.name);
        if (name.empty() || !o.activeInHierarchy() ||
            o.GetComponentInChildren<Collider>() == nullptr)
            return;
        const float d = Across(o.transform().Position(), marker);
        if (d < nearest) {
            nearest = d;
            found = name;
        }
    });
    return found;
}

}  // namespace

std::vector<std::string> TutorialPointers::Hands(Scene& scene) {
    UiCanvas& canvas = scene.ui();
    std::vector<std::string> hands;
    for (const UiNode& node : canvas.Nodes()) {
        if (!IsHand(node) || !Visible(node) || canvas.GroupStateOf(*node.rect).alpha < kSeen)
            continue;
        if (const Transform* pointed = node.object->transform().Parent())
            hands.push_back(InLayer(pointed->gameObject()));
    }
    return hands;
}

std::vector<std::string> TutorialPointers::Markers(Scene& scene) {
    std::vector<Vec3> shown;
    scene.ForEachObject([&shown](GameObject& o) {
        if (Shown(o)) shown.push_back(o.transform().Position());
    });
    std::vector<std::string> markers;
    for (const Vec3 at : shown)
        if (std::string building = Under(scene, at); !building.empty())
            markers.push_back(std::move(building));
    return markers;
}

}  // namespace tw
