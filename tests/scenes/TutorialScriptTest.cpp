// The tutorial's scene content: the game's own file reads whole, and each fault
// a designer could make stops the load naming the file and the field.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/core/DataError.h"
#include "platform/core/Paths.h"
#include "scenes/TutorialBuilder.h"
#include "scenes/TutorialScript.h"
#include "ui/UI_Panel_Tutorial.h"

namespace tw {
namespace {

std::string GamePath() { return DataDir() + "/" + std::string(TutorialBuilder::kScriptFile); }

// Parses the file again at each call, so a caller may change the result without touching what the
// next one gets.
nlohmann::json GameFile() {
    std::ifstream in(GamePath());
    return nlohmann::json::parse(in);
}

TEST(TutorialScriptTest, TheGameFileHasEveryStepAndItsMustHaves) {
    const TutorialScript script = TutorialScript::Load(GamePath());
    ASSERT_EQ(script.steps.size(), std::size_t{UI_Panel_Tutorial::kSteps});
    // The constants are positions, not counts, so each list must be longer than its constant.
    EXPECT_GT(script.hands.size(), std::size_t{UI_Panel_Tutorial::kPrestigeHand});
    EXPECT_GT(script.cameraParentPositions.size(),
              std::size_t{UI_Panel_Tutorial::kOfficeCameraPlace});
    // The tutorial has to finish with its reset, as the very last action of the last step.
    EXPECT_EQ(script.steps.back().back().kind, TutorialActionKind::ResetTutorial);
}

TEST(TutorialScriptTest, AFaultNamesTheField) {
    // Each case makes one change to the game's own file and gives the path the error must carry,
    // with positions counted from 0.
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> spoil;
        const char* field;
    };
    const Case cases[] = {
        {"a step missing", [](nlohmann::json& j) { j["steps"].erase(25); }, "steps"},
        {"an unknown action",
         [](nlohmann::json& j) {
             // Step 3 has one action in the game file, so the added one is at position 1. The
             // expected paths of the added actions move if a designer changes the number of
             // actions in these steps.
             j["steps"][3].push_back({{"do", "Dance"}});
         },
         "steps[3][1].do"},
        {"a text past the list",
         [](nlohmann::json& j) {
             j["steps"][2].push_back({{"do", "ShowDialogue_start"}, {"index", 40}});
         },
         "steps[2][4].index"},
        {"a hand past the list", [](nlohmann::json& j) { j["steps"][9][2]["index"] = 12; },
         "steps[9][2].index"},
        {"an indicator without its target",
         [](nlohmann::json& j) {
             j["steps"][1].push_back({{"do", "Move3DIndicatorToPosition"}});
         },
         "steps[1][3].target"},
        {"no end", [](nlohmann::json& j) { j["steps"][25] = nlohmann::json::array(); },
         "steps[25]"},
        {"no cars ever",
         [](nlohmann::json& j) {
             // The missing action could stand in any step, so the fault belongs to the whole list
             // and the path is "steps", not "steps[0]".
             j["steps"][0] = nlohmann::json::array({{{"do", "ShowDialogue_start"}, {"index", 0}}});
         },
         "steps"},
        {"no office view",
         [](nlohmann::json& j) {
             nlohmann::json& places = j["cameraParentPositions"];
             // Places 0 to 6 remain, too few for the office view. The last step is cut down to its
             // reset as well, so that no action in it can refer to a removed place and be reported
             // first.
             places.erase(places.begin() + 7, places.end());
             j["steps"][25] = {{{"do", "ResetTutorial"}}};
         },
         "cameraParentPositions"},
        {"no prestige hand", [](nlohmann::json& j) { j["hands"].erase(9); }, "hands"},
        {"a hand pointing nowhere", [](nlohmann::json& j) { j["hands"][0]["points"] = "left"; },
         "hands[0].points"},
        {"no office text",
         [](nlohmann::json& j) { j["texts_tutorial_office"] = nlohmann::json::array(); },
         "texts_tutorial_office"},
        {"a still camera", [](nlohmann::json& j) { j["camSpeed"] = 0; }, "camSpeed"},
    };
    for (const Case& c : cases) {
        nlohmann::json file = GameFile();
        c.spoil(file);
        try {
            // The file name is just a label here: the text comes from memory, and the error must
            // repeat the name it was given.
            TutorialScript::FromText(file.dump(), "tutorial.json");
            // Records the failure without leaving the loop, so the remaining cases still run. An
            // exception of another type is not caught here and fails the test.
            ADD_FAILURE() << c.what << ": read without complaint";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), "tutorial.json") << c.what;
            EXPECT_EQ(e.field(), c.field) << c.what << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace tw
