// The panels a player reads most, in every language and at both phone sizes:
// every label's text fits its box as the client lays it out (wrapped, or
// shrunk where the label allows), so no translation runs out of its box.
#include <gtest/gtest.h>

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

// GoogleTest finds this by argument-dependent lookup and uses it to print a case; the width is
// enough to tell the two screens apart.
void PrintTo(const FitCase& c, std::ostream* out) { *out << c.language << " " << c.screen.x; }

class PanelTextFitTest : public MainSceneUiFixture, public ::testing::WithParamInterface<FitCase> {
protected:
    void SetUp() override {
        ImGui::CreateContext();
        // A fatal failure here skips the test body, but TearDown still runs and destroys the
        // context.
        ASSERT_TRUE(fonts.Build(1.0f, FontTexts(DataDir() + "/locale")));
        scene.input().screenSize = GetParam().screen;
        localization.SetLanguage(GetParam().language);
        FullFactoryPreset::Apply();  // every producer and card shown, long amounts
    }
    void TearDown() override { ImGui::DestroyContext(); }

    static std::string LayerOf(const GameObject& object) {
        // Climbs to the topmost ancestor, so a label at any depth below panel_Store yields
        // "panel_Store". A panel must therefore be a root object for its labels to be counted.
        const Transform* t = &object.transform();
        while (t->Parent() != nullptr) t = t->Parent();
        return t->gameObject().name;
    }

    // Every drawn label fits its box, and `layer` shows texts at all (so a
    // panel that failed to open does not pass for one that fits).
    void ExpectAllFit(const std::string& what, const std::string& layer) {
        UiDrawPlan plan;
        plan.Build(scene, 1.0f);
        const UiTextMetrics metrics(fonts, 1.0f);
        const RichTextLayout layout(metrics);
        int shown = 0;
        for (const UiDrawItem& item : plan.items()) {
            if (item.kind != UiDrawItem::Kind::Label) continue;
            // The kind check above is what makes this downcast valid.
            const auto& label = static_cast<const UiLabel&>(*item.graphic);
            // Only the count is limited to the layer and to labels with text. The fit check below
            // covers every label in the plan, including those outside the panel under test.
            if (!label.text.empty() && LayerOf(label.gameObject()) == layer) ++shown;
            if (layout.Label(label, item.unitPoints, item.box.Size()).fits) continue;
            // ADD_FAILURE does not stop the loop, so one run lists every label that overflows,
            // with its box and text.
            ADD_FAILURE() << GetParam().language << ", " << what << ": " << label.gameObject().name
                          << " (" << item.box.Size().x << " x " << item.box.Size().y << "): \""
                          << label.text << "\"";
        }
        EXPECT_GT(shown, 0) << GetParam().language << ", " << what << ": no text of " << layer;
    }

    Fonts fonts;
};

TEST_P(PanelTextFitTest, ProducerPanelsKeepTheirTextsInside) {
    for (int producer = 0; producer < 9; ++producer) {
        ASSERT_TRUE(ui.Open("Producer", producer).ok);
        // The waits after opening and after going back let game time pass, so that labels are
        // measured after the panel has had a second to open, and the next producer starts from a
        // closed one.
        ui.Wait(1.0);
        ExpectAllFit("producer " + std::to_string(producer), "panel_Producer");
        ASSERT_TRUE(ui.Back().ok);
        ui.Wait(1.0);
    }
}

TEST_P(PanelTextFitTest, StoreTabsKeepTheirTextsInside) {
    ASSERT_TRUE(ui.Open("Store", 0).ok);
    ui.Wait(1.0);
    ExpectAllFit("money packs", "panel_Store");
    // The tab changes inside the open store, so its labels still count under panel_Store.
    ASSERT_TRUE(ui.Press("button_card_eliteUpgrades").ok);
    ui.Wait(0.5);
    ExpectAllFit("elite upgrades", "panel_Store");
}

TEST_P(PanelTextFitTest, EveryPanelKeepsItsTextsInside) {
    for (const UiPanelRow& row : UiPanelCatalogue::Rows()) {
        const std::string field(row.field);
        ASSERT_TRUE(ui.Open(field, 0).ok) << field;
        ui.Wait(1.0);
        // The catalogue's field serves twice: as the name to open and, behind "panel_", as the
        // root its labels must lie under.
        ExpectAllFit(field, "panel_" + field);
        ui.Back();
        ui.Wait(1.0);
    }
}

std::vector<FitCase> Cases() {
    std::vector<FitCase> cases;
    for (const std::string& code : Localization::AvailableLanguages()) {
        // Each language gets both sizes, so ten languages would make twenty cases.
        for (const Vec2 screen : {Vec2(540, 960), Vec2(1080, 1920)})
            cases.push_back({code, screen});
    }
    return cases;
}

// Cases() runs while tests are being registered, before any fixture exists, so it cannot rely on
// SetUp.
INSTANTIATE_TEST_SUITE_P(Languages, PanelTextFitTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) {
                             std::string name = info.param.language + "_" +
                                                std::to_string(int(info.param.screen.x));
                             for (char& c : name) {
                                 // Test names may hold only letters, digits and underscores: a
                                 // code such as "pt-BR" at width 540 becomes "pt_BR_540".
                                 if (c == '-') c = '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace tw
