// The panels a player reads most, in every language and at both phone sizes:
// every label's text fits its box as the client lays it out (wrapped, or
// shrunk where the label allows), so no translation runs out of its box.
#include <gtest/gtest.h>

#include <sstream>

#include "FontTexts.h"
#include "Fonts.h"
#include "RichTextLayout.h"
#include "UiDrawPlan.h"
#include "UiTextMetrics.h"
#include "platform/input/InputState.h"
#include "platform/ui/UiLabel.h"
#include "scenes/FullFactoryPreset.h"
#include "scenes/MainSceneUiFixture.h"
#include "ui/UiPanelCatalogue.h"

namespace tw {
namespace {

struct FitCase {
    std::string language;
    Vec2 screen;
};

void PrintTo(const FitCase& c, std::ostream* out) { *out << c.language << " " << c.screen.x; }

class PanelTextFitTest : public MainSceneUiFixture, public ::testing::WithParamInterface<FitCase> {
protected:
    void SetUp() override {
        ImGui::CreateContext();
        ASSERT_TRUE(fonts.Build(1.0f, FontTexts(DataDir() + "/locale")));
        scene.input().screenSize = GetParam().screen;
        localization.SetLanguage(GetParam().language);
        FullFactoryPreset::Apply();  // every producer and card shown, long amounts
    }
    void TearDown() override { ImGui::DestroyContext(); }

    // Every drawn label whose text leaves its box, with where and what.
    std::vector<std::string> Overflowing() {
        UiDrawPlan plan;
        plan.Build(scene, 1.0f);
        const UiTextMetrics metrics(fonts, 1.0f);
        const RichTextLayout layout(metrics);
        std::vector<std::string> found;
        for (const UiDrawItem& item : plan.items()) {
            if (item.kind != UiDrawItem::Kind::Label) continue;
            const auto& label = static_cast<const UiLabel&>(*item.graphic);
            if (layout.Label(label, item.unitPoints, item.box.Size()).fits) continue;
            std::ostringstream line;
            line << label.gameObject().name << " (" << item.box.Size().x << " x "
                 << item.box.Size().y << "): \"" << label.text << "\"";
            found.push_back(line.str());
        }
        return found;
    }
    void ExpectAllFit(const std::string& what) {
        for (const std::string& label : Overflowing())
            ADD_FAILURE() << GetParam().language << ", " << what << ": " << label;
    }

    Fonts fonts;
};

TEST_P(PanelTextFitTest, ProducerPanelsKeepTheirTextsInside) {
    for (int producer = 0; producer < 9; ++producer) {
        ASSERT_TRUE(ui.Open("Producer", producer).ok);
        ui.Wait(1.0);
        ExpectAllFit("producer " + std::to_string(producer));
        ASSERT_TRUE(ui.Back().ok);
        ui.Wait(1.0);
    }
}

TEST_P(PanelTextFitTest, StoreTabsKeepTheirTextsInside) {
    ASSERT_TRUE(ui.Open("Store", 0).ok);
    ui.Wait(1.0);
    ExpectAllFit("money packs");
    ASSERT_TRUE(ui.Press("button_card_eliteUpgrades").ok);
    ui.Wait(0.5);
    ExpectAllFit("elite upgrades");
}

TEST_P(PanelTextFitTest, EveryPanelKeepsItsTextsInside) {
    for (const UiPanelRow& row : UiPanelCatalogue::Rows()) {
        const std::string field(row.field);
        ASSERT_TRUE(ui.Open(field, 0).ok) << field;
        ui.Wait(1.0);
        ExpectAllFit(field);
        ui.Back();
        ui.Wait(1.0);
    }
}

std::vector<FitCase> Cases() {
    std::vector<FitCase> cases;
    for (const std::string& code : Localization::AvailableLanguages()) {
        for (const Vec2 screen : {Vec2(540, 960), Vec2(1080, 1920)})
            cases.push_back({code, screen});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelTextFitTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) {
                             std::string name = info.param.language + "_" +
                                                std::to_string(int(info.param.screen.x));
                             for (char& c : name) {
                                 if (c == '-') c = '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace tw
