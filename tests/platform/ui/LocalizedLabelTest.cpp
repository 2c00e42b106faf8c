/*
 * Checks that a label bound to a text key takes the text of the current language at once, on a
 * language change, and when shown again after being hidden. The component finds the tables through
 * the global Services, which the fixture fills and clears around each test.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/services/Localization.h"
#include "platform/services/Services.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/UiLabel.h"

namespace tw {
namespace {

class LocalizedLabelTest : public ::testing::Test {
protected:
    LocalizedLabelTest() { Services::Get().localization = &localization; }
    ~LocalizedLabelTest() override { Services::Get().localization = nullptr; }

    // Declared before the scene and so destroyed after it: labels still alive at the end of a test
    // go away while the tables exist, with the global pointer already null.
    Localization localization;  // the shipped tables
    UiTestScene ui;
};

TEST_F(LocalizedLabelTest, FollowsTheLanguageWhileEnabled) {
    GameObject& object = ui.Element("title");
    auto& label = object.AddComponent<UiLabel>();
    object.AddComponent<LocalizedLabel>().Bind("level");
    EXPECT_EQ(label.text, "Level");
    localization.SetLanguage("de");
    EXPECT_EQ(label.text, "Stufe");

    object.SetActive(false);  // a hidden label is refreshed when it shows again
    localization.SetLanguage("fr");
    EXPECT_EQ(label.text, "Stufe");
    object.SetActive(true);
    EXPECT_EQ(label.text, "Niveau");
}

TEST_F(LocalizedLabelTest, DestroyedLabelsStopListening) {
    GameObject& object = ui.Element("title");
    object.AddComponent<UiLabel>();
    object.AddComponent<LocalizedLabel>().Bind("coins");
    ui.scene.Destroy(object);
    ui.scene.Step(1.0f / 60);
    localization.SetLanguage("pl");  // would reach a freed label if it still listened
    EXPECT_EQ(localization.CurrentLanguage(), "pl");
}

}  // namespace
}  // namespace tw
