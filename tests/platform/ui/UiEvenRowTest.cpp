/*
 * Checks that a row spreads its shown children evenly and keeps doing so as children are hidden,
 * added, re-ordered, moved away or destroyed. One row lives through the whole list of steps, so
 * each step starts from what the earlier ones left and their order matters. The expected anchor of
 * child i among n shown ones is (i + 0.5) / n, written with the six decimals of std::to_string.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "platform/ui/UiEvenRow.h"

namespace tw {
namespace {

// A row of three buttons a, b, c; each step plays a change and a frame, then
// reads the shown children's horizontal anchors, left to right.
class EvenRow : public ::testing::Test {
public:
    EvenRow() {
        row.AddComponent<UiEvenRow>();
        for (const char* name : {"a", "b", "c"}) ui.Element(name, &row);
    }

    // The result of Find is used unchecked, so the name must belong to an object still under the
    // row. Hidden children are found too, which showing `b` again depends on.
    GameObject& Child(const std::string& name) { return row.transform().Find(name)->gameObject(); }
    std::vector<std::string> Placed() {
        // The frame comes before the reading, so the row has had its chance to place the children
        // after the change.
        ui.scene.Step(1.0f / 60);
        std::vector<std::string> out;
        for (const Transform* child : row.transform().Children()) {
            const GameObject& o = child->gameObject();
            if (!o.activeInHierarchy()) continue;
            out.push_back(o.name + "@" + std::to_string(o.GetComponent<UiRect>()->anchorMin().x));
        }
        return out;
    }

    UiTestScene ui;
    GameObject& row = ui.Element("row", nullptr, Vec2(0.5f), Vec2(600, 100));
};

TEST_F(EvenRow, SharesTheWidthAmongTheShownChildrenAsTheyChange) {
    using Names = std::vector<std::string>;
    struct Step {
        const char* change;
        std::function<void(EvenRow&)> apply;
        Names placed;
    };
    // With three shown, the anchors are 0.5/3, 1.5/3 and 2.5/3; with two, 0.25 and 0.75; with one,
    // 0.5. `b` stays hidden from the second step until it is shown again, so adding `d` makes
    // three shown children, not four.
    const std::vector<Step> steps = {
        {"at the start", [](EvenRow&) {}, {"a@0.166667", "b@0.500000", "c@0.833333"}},
        {"one hidden",
         [](EvenRow& t) { t.Child("b").SetActive(false); },
         {"a@0.250000", "c@0.750000"}},
        {"one added",
         [](EvenRow& t) { t.ui.Element("d", &t.row); },
         {"a@0.166667", "c@0.500000", "d@0.833333"}},
        {"one put first",
         [](EvenRow& t) { t.Child("d").transform().SetSiblingIndex(0); },
         {"d@0.166667", "a@0.500000", "c@0.833333"}},
        {"one moved away",
         [](EvenRow& t) { t.Child("a").transform().SetParent(nullptr); },
         {"d@0.250000", "c@0.750000"}},
        {"one shown while the row was off",
         [](EvenRow& t) {
             t.row.SetActive(false);
             // A frame passes with the row inactive, so the two changes below happen while it is
             // off and must be picked up once it is on again.
             t.ui.scene.Step(1.0f / 60);
             t.Child("b").SetActive(true);
             t.Child("c").SetActive(false);
             t.row.SetActive(true);
         },
         {"d@0.250000", "b@0.750000"}},
        {"one destroyed",
         [](EvenRow& t) {
             t.ui.scene.Destroy(t.Child("d"));
             t.ui.scene.Step(1.0f / 60);
         },
         {"b@0.500000"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.change);
        s.apply(*this);
        EXPECT_EQ(Placed(), s.placed);
    }
}

}  // namespace
}  // namespace tw
