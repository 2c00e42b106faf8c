// The settings panel and the panels it leads to in the real MainScene, driven
// through the interface commands: the language table and its highlight, the
// three switches kept across a restart, the outside addresses, the number
// notation's examples, the rate panel's buttons and the warning box.
#include <gtest/gtest.h>

#include <set>

#include "SettingsSceneFixture.h"
#include "state/DataBase.h"
#include "state/PrestigeController.h"
#include "ui/UI_Panel_Language.h"
#include "ui/UI_Panel_Message.h"
#include "ui/UI_Panel_Office.h"
#include "ui/UI_Windows.h"

namespace tw {
namespace {

// A test has to call Start before anything else here, because the fixture creates ui only then and
// the helpers below go through it.
class SettingsPanelsSceneTest : public SettingsSceneFixture {
protected:
    // A failed ASSERT here leaves the helper but not the test calling it, so the test goes on and
    // its later checks may fail too. Tests call ui->Press directly where they need the result text
    // or a look at the state before the 0.6 s have passed.
    void Press(const std::string& name) {
        const UiCommandResult result = ui->Press(name);
        ASSERT_TRUE(result.ok) << result.text;
        ui->Wait(0.6);  // the slide of a panel it opens or closes
    }
    void OpenSettings() { Press("button_settings"); }
    // Takes a new dump at each call, so a value read after a press is the present one.
    nlohmann::json Switches() { return Shown("panel_Settings")["switches"]; }
};

TEST_F(SettingsPanelsSceneTest, EveryLanguageOfTheTableIsChosenHighlightedAndNamed) {
    Start();
    OpenSettings();
    Press("button_language");
    const auto& codes = Localization::AvailableLanguages();
    const UI_Panel_Language& panel = *UI_Panel_Language::Instance();
    // The loop uses one index for both the table and the buttons, so a difference in length has to
    // stop the test here.
    ASSERT_EQ(panel.buttons.size(), codes.size());
    std::set<std::string> names;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const std::string button = "button_language_" + std::to_string(i);
        // No wait follows this press: the checks below are about the frame of the press itself,
        // and the language panel stays open for the next round.
        ASSERT_TRUE(ui->Press(button).ok) << button;
        EXPECT_EQ(localization.CurrentLanguage(), codes[i]);
        const std::string name = Shown("panel_Language")["texts"][button + "/text_title"];
        names.insert(name);
        // The settings panel under it shows the new name in the same frame.
        EXPECT_EQ(Shown("panel_Settings")["texts"]["text_language"], name) << codes[i];
        // Going through all the buttons after each choice, not just the pressed one, also catches
        // a highlight left on the language chosen before.
        for (const Ref<UI_Button_Language>& ref : panel.buttons) {
            const UI_Button_Language& b = *ref;
            const bool chosen = b.idx == static_cast<int>(i);
            EXPECT_EQ(b.checkmark_true->activeSelf(), chosen) << codes[i] << " " << b.idx;
            EXPECT_EQ(b.checmark_false->activeSelf(), !chosen) << codes[i] << " " << b.idx;
            EXPECT_EQ(b.background->color, chosen ? b.color_red : b.color_bluish);
            EXPECT_EQ(b.text_title->color, chosen ? b.color_white : b.color_grey);
        }
    }
    // The set drops duplicates, so two codes whose buttons carry the same title would make it
    // smaller than the table.
    EXPECT_EQ(names.size(), codes.size()) << "two languages under one name";
    // A code outside the table: the service falls back to English, and so do both panels.
    localization.SetLanguage("xx");
    // This holds only while English is the first entry of the table, since button 0 stands for
    // codes[0].
    EXPECT_TRUE(panel.buttons[0]->checkmark_true->activeSelf());
    // The panel's name in front says which close button is meant while the settings panel is open
    // as well.
    Press("panel_Language/button_close");
    EXPECT_EQ(Shown("panel_Settings")["texts"]["text_language"], "English");
}

TEST_F(SettingsPanelsSceneTest, TheThreeSwitchesActAtOnceAndSurviveARestart) {
    Start();
    // The parentheses round the profile are needed: the preprocessor would take the comma inside
    // the braces for one between macro arguments.
    EXPECT_EQ(quality.Current(), (RenderProfile{"high", true})) << "a fresh game has shadows";
    OpenSettings();
    for (const char* name : {"toggle_shadows", "toggle_music", "toggle_sfx"})
        EXPECT_EQ(Switches()[name]["isOn"], true) << name;
    EXPECT_EQ(ui->Press("toggle_shadows").text, "press toggle_shadows: switched off");
    EXPECT_EQ(quality.Current(), (RenderProfile{"low", false}));
    ASSERT_TRUE(ui->Press("toggle_music").ok);
    EXPECT_TRUE(AudioBus::Instance().IsMuted(AudioGroup::Music));
    // The effects are still heard after the music is muted, which shows that the two switches act
    // on separate groups.
    EXPECT_FALSE(AudioBus::Instance().IsMuted(AudioGroup::Effects));
    ASSERT_TRUE(ui->Press("toggle_sfx").ok);
    EXPECT_TRUE(AudioBus::Instance().IsMuted(AudioGroup::Effects));
    EXPECT_EQ(store.GetInt("shadowsON"), 0);
    // Nothing of the state above survives but what the game stored.
    quality.Select(RenderProfile{});
    // The bus is a singleton and quality belongs to the fixture, so both outlive the restart.
    // Without these two resets the checks after it would pass on leftover values even if nothing
    // had been stored.
    AudioBus::Instance().Reset();
    Restart();
    // Checked before the settings panel is opened: the start of the game has to apply the stored
    // values, not the panel when it is shown.
    EXPECT_EQ(quality.Current(), (RenderProfile{"low", false}));
    EXPECT_TRUE(AudioBus::Instance().IsMuted(AudioGroup::Music));
    EXPECT_TRUE(AudioBus::Instance().IsMuted(AudioGroup::Effects));
    OpenSettings();
    for (const char* name : {"toggle_shadows", "toggle_music", "toggle_sfx"})
        EXPECT_EQ(Switches()[name]["isOn"], false) << name;
    // One press leads from the restored "off" to "on", so the switch works from the stored value
    // and not from its default.
    ASSERT_TRUE(ui->Press("toggle_shadows").ok);
    EXPECT_EQ(quality.Current(), (RenderProfile{"high", true}));
}

TEST_F(SettingsPanelsSceneTest, TheLinksOpenTheirAddressesAndNothingElse) {
    Start();
    OpenSettings();
    for (const char* button : {"button_support", "button_studio", "button_community"})
        ASSERT_TRUE(ui->Press(button).ok) << button;
    // The comparison covers order and number: the addresses must come in the order of the presses
    // above, one for each press.
    const std::vector<std::string> opened{settings.supportAddress, settings.studioAddress,
                                          settings.communityAddress};
    EXPECT_EQ(application.openedUrls, opened);
    EXPECT_TRUE(application.refusedUrls.empty());
}

TEST_F(SettingsPanelsSceneTest, TheNumberNotationShowsTheFormatterAtWork) {
    Start();
    OpenSettings();
    Press("button_numbers");
    const nlohmann::json texts = Shown("panel_Numbers")["texts"];
    // The expected texts include the markup for the inline picture and the colour. The short form
    // stops at two decimals (1.23), the long one shows a third where there is one (1.235) and adds
    // no zero where there is none (4.56).
    EXPECT_EQ(texts["text_ex_1"],
              "1. <sprite=0> 1.23 M = <sprite=0> 1.235<color=#2AC566> millions");
    EXPECT_EQ(texts["text_ex_2"],
              "2. <sprite=0> 4.56 T = <sprite=0> 4.56<color=#2AC566> trillions");
    EXPECT_EQ(texts["text_ex_3"],
              "3. <sprite=0> 7.89 D = <sprite=0> 7.89<color=#2AC566> decillions");
}

TEST_F(SettingsPanelsSceneTest, RatingOpensTheStoreAndDecliningCountsUntilTheRuleSaysNoMore) {
    Start();
    DataBase& db = *DataBase::Instance();
    // A visit to the office that bought a producer, then the office closes.
    auto promptShown = [&] {
        UI_Windows::Instance()->Panel_Office_Open();
        ui->Wait(0.6);
        // Set by hand between opening and closing, so the visit counts as one with a purchase
        // without any money or free place being needed.
        UI_Panel_Office::Instance()->producerBuyed = true;
        UI_Windows::Instance()->Panel_Office_Close();
        ui->Wait(0.6);
        // The text has to equal this one name, so a second panel open beside it would also give
        // false.
        return ui->ShownPanels() == "panel_Rate";
    };
    // The count goes 1, 2, 3, and the request still comes on the third visit because only two
    // declines are stored by then.
    for (int declines = 0; declines < 3; ++declines) {
        ASSERT_TRUE(promptShown()) << declines;
        Press("button_later");
        EXPECT_EQ(db.rateCanceled, declines + 1);
        EXPECT_EQ(ui->ShownPanels(), "no panel");
    }
    EXPECT_FALSE(promptShown()) << "three declines end the requests";
    // The three declines stay stored, so it is the prestige level alone that brings the request
    // back.
    PrestigeController::Instance()->prestigeLvl = 3;
    ASSERT_TRUE(promptShown()) << "but one more comes at prestige level 3";
    Press("button_rate");
    EXPECT_EQ(db.rated, 1);
    EXPECT_EQ(application.openedUrls, std::vector<std::string>{settings.storeAddress});
    EXPECT_EQ(ui->ShownPanels(), "panel_Rate") << "rating leaves the panel open";
    Press("button_later");
    // With the declines back at 0 and the level still 3, neither can be what holds the request
    // back, which leaves the rated mark as the reason.
    db.rateCanceled = 0;
    EXPECT_FALSE(promptShown()) << "rated once, never asked again";
}

TEST_F(SettingsPanelsSceneTest, AMessageWithoutItsButtonStaysUntilOneWithTheButtonReplacesIt) {
    Start();
    UI_Panel_Message& message = *UI_Panel_Message::Instance();
    message.ShowMessage("Wait", "Still saving", false);
    // Long enough to show that no timer takes the box away.
    ui->Wait(5.0);
    // This is a copy of one dump and does not follow the panel, so the second message below is
    // read with a new call.
    nlohmann::json box = Shown("panel_Message");
    EXPECT_EQ(box["texts"]["text_message"], "Still saving");
    // The button is missing from the dump altogether, and pressing it by name therefore fails as
    // well.
    EXPECT_FALSE(box["buttons"].contains("button_ok"));
    EXPECT_FALSE(ui->Press("button_ok").ok);
    // Shown over the first message without closing it, since that one offers the player no way to
    // do so.
    message.ShowMessage("Done", "Saved", true);
    EXPECT_EQ(Shown("panel_Message")["texts"]["text_header"], "Done");
    ASSERT_TRUE(ui->Press("button_ok").ok);
    EXPECT_FALSE(message.messageActive);
    // Indexing the parsed dump with a layer it does not hold gives a null value, which is how a
    // closed panel reads here.
    EXPECT_TRUE(Shown("panel_Message").is_null());
}

}  // namespace
}  // namespace tw
