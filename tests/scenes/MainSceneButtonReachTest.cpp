// A player must be able to press every button he sees. Each panel is opened
// over the busiest HUD (every offer at the side, the investor in, the
// double-income timer running, both exclamation marks) at phone size and at
// twice that, in a fresh factory and in a full one; every shown, interactable
// button or switch of the panel in front, and of the HUD where it lies over
// the panel, must be what a finger finds at its centre and towards its corners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainSceneUiFixture.h"
#include "boosts/Ads_Controller.h"
#include "boosts/UI_Hud_ADButtons.h"
#include "platform/input/InputState.h"
#include "platform/ui/UiCanvas.h"
#include "scenes/FullFactoryPreset.h"
#include "state/DataBase.h"
#include "ui/UiPanelCatalogue.h"

namespace tw {
namespace {

std::string NameOf(const GameObject& object) {
    const Transform* parent = object.transform().Parent();
    while (parent != nullptr && parent->Parent() != nullptr) parent = parent->Parent();
    return (parent != nullptr ? parent->gameObject().name + "/" : "") + object.name;
}

class MainSceneButtonReachTest : public MainSceneUiFixture {
protected:
    void Afford() {
        DataBase::Instance()->AddMoney(1e30);
        DataBase::Instance()->AddGems(1e6);
    }

    // Everything the HUD can show at once; the offers stay for the whole test.
    void BusyHud() {
        UI_Hud_ADButtons& offers = *UI_Hud_ADButtons::Instance();
        offers.timers.fill(0);
        offers.timers_active.fill(100000);
        for (int b = 0; b < UI_Hud_ADButtons::kButtons; ++b) offers.Activate(b);
        Ads_Controller::Instance()->ShowInvestorButton(true);
        for (const char* name : {"panel_x2ADTimer", "exclamationMark_quests",
                                 "exclamationMark_prestige", "button_prestige"})
            Element("HUD", name)->SetActive(true);
        ui.Wait(1.2);
    }

    // The shown, interactable controls of the layer that a press does not reach
    // whole, each with why.
    std::vector<std::string> Unreachable(const std::string& layer) {
        std::vector<std::string> faults;
        const nlohmann::json shown = Shown(layer);
        if (shown.is_null()) return faults;
        for (const char* kind : {"buttons", "switches"}) {
            if (!shown.contains(kind)) continue;
            for (const auto& [name, state] : shown[kind].items()) {
                if (state["interactable"] == true) Check(layer + "/" + name, faults);
            }
        }
        return faults;
    }

    // The centre through the interface commands (scrolled into view first),
    // then points a quarter in from each corner, within what its list shows.
    void Check(const std::string& name, std::vector<std::string>& faults) {
        Vec2 centre;
        std::string why;
        if (!ui.ScreenPointOfButton(name, centre, why)) {
            faults.push_back(name + ": " + why);
            return;
        }
        UiCanvas& canvas = scene.ui();
        const std::vector<UiNode>& nodes = canvas.Nodes();
        const int control =
            nodes[static_cast<std::size_t>(canvas.FrontNodeAt(centre))].selectableNode;
        const UiNode& node = nodes[static_cast<std::size_t>(control)];
        const UiBox box = node.screenBox.Intersect(node.clip);
        for (const Vec2 at :
             {Vec2(0.25f, 0.25f), Vec2(0.75f, 0.25f), Vec2(0.25f, 0.75f), Vec2(0.75f, 0.75f)}) {
            const Vec2 point = box.min + (box.max - box.min) * at;
            const int front = canvas.FrontNodeAt(point);
            if (front >= 0 && nodes[static_cast<std::size_t>(front)].selectableNode == control)
                continue;
            faults.push_back(name + ": partly covered by " +
                             (front < 0 ? std::string("nothing")
                                        : NameOf(*nodes[static_cast<std::size_t>(front)].object)));
            return;
        }
    }

    // Every panel of the catalogue in turn, at both phone sizes.
    void CheckEveryPanel() {
        for (const Vec2 screen : {Vec2(540.0f, 960.0f), Vec2(1080.0f, 1920.0f)}) {
            scene.input().screenSize = screen;
            SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + " wide");
            EXPECT_EQ(Unreachable("HUD"), std::vector<std::string>()) << "no panel open";
            for (const UiPanelRow& row : UiPanelCatalogue::Rows()) CheckPanel(row);
        }
    }

    void CheckPanel(const UiPanelRow& row) {
        const std::string field(row.field);
        ASSERT_TRUE(ui.Open(field, 0).ok) << field;
        ui.Wait(0.6);
        const std::string layer = ui.ShownPanels();
        EXPECT_EQ(Unreachable(layer), std::vector<std::string>()) << field;
        // The HUD lies over the full-screen panels only; small ones cover it.
        if (row.kind == UiPanelRow::Kind::FullScreen) {
            EXPECT_EQ(Unreachable("HUD"), std::vector<std::string>()) << "over " << field;
        }
        windows().CloseByName(field);
        ui.Wait(0.6);
        ASSERT_EQ(ui.ShownPanels(), "no panel") << "after " << field;
    }
};

TEST_F(MainSceneButtonReachTest, EveryShownButtonOfAFreshFactoryCanBePressed) {
    Afford();
    BusyHud();
    CheckEveryPanel();
}

TEST_F(MainSceneButtonReachTest, EveryShownButtonOfAFullFactoryCanBePressed) {
    FullFactoryPreset::Apply();
    Afford();
    BusyHud();
    CheckEveryPanel();
}

// The offers close up when one leaves: the one moving into the leaving one's
// slot can be pressed at once, though the leaving one still slides out over it.
TEST_F(MainSceneButtonReachTest, AnOfferClosingUpCanBePressedWhileTheOneBeforeItLeaves) {
    BusyHud();
    UI_Hud_ADButtons& offers = *UI_Hud_ADButtons::Instance();
    offers.Deactivate(UI_Hud_ADButtons::kWorkers);
    for (int frame = 0; frame < 70; frame += 10) {
        EXPECT_EQ(Unreachable("HUD"), std::vector<std::string>()) << "frame " << frame;
        ui.Wait(10 * kFrame);
    }
    EXPECT_EQ(Shown("HUD")["buttons"]["button_hud_extraWorkers"]["interactable"], false)
        << "the leaving offer is no longer taken";
}

}  // namespace
}  // namespace tw
