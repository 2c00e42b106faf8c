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
    return marker.activeInHierarchy() && marker.transform().LossyScale().x > 0.0f;
}

float Across(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

TutorialPointers::TutorialPointers(Scene& scene) : scene_(scene) {
    scene.ForEachObject([this](GameObject& o) {
        if (o.look.rfind(kMarkerLook, 0) == 0) markers_.emplace_back(&o);
        std::string name = UiCommands::BuildingNameOf(o.name);
        if (!name.empty() && o.GetComponentInChildren<Collider>() != nullptr)
            buildings_.push_back({std::move(name), Ref<GameObject>(&o)});
    });
}

std::vector<std::string> TutorialPointers::Hands() {
    UiCanvas& canvas = scene_.ui();
    std::vector<std::string> hands;
    for (const UiNode& node : canvas.Nodes()) {
        if (!IsHand(node) || !Visible(node) || canvas.GroupStateOf(*node.rect).alpha < kSeen)
            continue;
        if (const Transform* pointed = node.object->transform().Parent())
            hands.push_back(InLayer(pointed->gameObject()));
    }
    return hands;
}

std::vector<std::string> TutorialPointers::Markers() const {
    std::vector<std::string> markers;
    for (const Ref<GameObject>& ref : markers_)
        if (const GameObject* marker = ref.Get(); marker != nullptr && Shown(*marker))
            if (std::string building = Under(*marker); !building.empty())
                markers.push_back(std::move(building));
    return markers;
}

// The building a player could tap whose middle lies under the marker.
std::string TutorialPointers::Under(const GameObject& marker) const {
    const Vec3 at = marker.transform().Position();
    std::string found;
    float nearest = kUnder;
    for (const Building& building : buildings_) {
        const GameObject* o = building.object.Get();
        if (o == nullptr || !o->activeInHierarchy()) continue;
        const float d = Across(o->transform().Position(), at);
        if (d < nearest) {
            nearest = d;
            found = building.name;
        }
    }
    return found;
}

}  // namespace tw
