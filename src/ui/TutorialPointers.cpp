/*
 * Reports which interface elements and buildings the tutorial is pointing at. The constructor
 * sorts the scene's objects once into hands, markers and buildings; Hands and Markers then test on
 * each call what is showing at that moment. Hands are resolved through their parent in the
 * interface, markers through the nearest building on the ground plane. The object keeps a
 * reference to the scene and must not outlive it.
 */
#include "ui/TutorialPointers.h"

#include <map>

#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "ui/UiCommands.h"

namespace tw {

namespace {

constexpr float kSeen = 0.004f;  // opacity below which nothing shows
constexpr float kUnder = 0.5f;   // metres between a marker and its building's middle
const std::string kHandPicture = "hand";
const std::string kMarkerLook = "tutorial_";

// The strict comparisons rule out empty overlaps: a box spanning x 0 to 100 against a clip of 100
// to 200 meets it only at 100, has no width and counts as unseen.
bool Visible(const UiNode& node) {
    const UiBox seen = node.screenBox.Intersect(node.clip);
    return seen.min.x < seen.max.x && seen.min.y < seen.max.y;
}

// Joins the name of the topmost ancestor and the object's own, skipping the ancestors between. An
// object with no parent gets its own name twice.
std::string InLayer(const GameObject& object) {
    const Transform* t = &object.transform();
    while (t->Parent() != nullptr) t = t->Parent();
    return t->gameObject().name + "/" + object.name;
}

// rfind with position 0 is a starts-with test: "hand_2" passes, "left_hand" does not.
bool IsHand(const GameObject& object) {
    const UiImage* image = object.GetComponent<UiImage>();
    return image != nullptr && image->picture.rfind(kHandPicture, 0) == 0;
}

// A marker shows while it is active and grown (the office arrow shrinks to nothing when done).
bool Shown(const GameObject& marker) {
    return marker.activeInHierarchy() && marker.transform().LossyScale().x > 0.0f;
}

// Height is left out, so a marker floating above a building still measures as being over it.
float Across(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

TutorialPointers::TutorialPointers(Scene& scene) : scene_(scene) {
    // Activity is not tested here, because hidden objects may be shown later; each read checks it.
    // Objects created after this walk are not found.
    scene.ForEachObject([this](GameObject& o) {
        if (o.look.rfind(kMarkerLook, 0) == 0) markers_.emplace_back(&o);
        if (IsHand(o)) hands_.emplace_back(o.GetComponent<UiRect>());
        std::string name = UiCommands::BuildingNameOf(o.name);
        // A building counts only if it or a child has a collider, since a tap needs something to
        // hit.
        if (!name.empty() && o.GetComponentInChildren<Collider>() != nullptr)
            buildings_.push_back({std::move(name), Ref<GameObject>(&o)});
    });
}

// Only a hand that is active costs a look at the laid-out interface.
std::vector<std::string> TutorialPointers::Hands() {
    UiCanvas& canvas = scene_.ui();
    std::map<int, std::string> drawn;  // by node: the order the interface draws them
    for (const Ref<UiRect>& ref : hands_) {
        const UiRect* hand = ref.Get();
        if (hand == nullptr || !hand->gameObject().activeInHierarchy()) continue;
        const int node = canvas.NodeIndexOf(*hand);
        // The index test has to come first, as a negative node must not reach Nodes(). A hand that
        // is clipped away or faded out is passed over.
        if (node < 0 || !Visible(canvas.Nodes()[static_cast<std::size_t>(node)]) ||
            canvas.GroupStateOf(*hand).alpha < kSeen)
            continue;
        // A hand is a child of the element it points at, so the parent supplies the name.
        if (const Transform* pointed = hand->gameObject().transform().Parent())
            drawn[node] = InLayer(pointed->gameObject());
    }
    std::vector<std::string> hands;
    for (auto& [node, name] : drawn) hands.push_back(std::move(name));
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
    // Starting at the limit makes one comparison both the range test and the search for the
    // closest. With buildings at 0.3 and 0.2 the second wins, one at exactly 0.5 is refused, and a
    // tie keeps the earlier.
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
