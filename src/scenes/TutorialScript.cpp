/*
 * Turns the tutorial's JSON into a checked TutorialScript. Load and FromText both pass through
 * Read, which fills one script: first the text keys, then the camera places, hands and button
 * blocks, and last the step actions. That order matters, because an action's index is checked
 * against the lists already in the script. A value that breaks a rule ends the read through Fail
 * on the JSON node concerned.
 */
#include "scenes/TutorialScript.h"

#include <algorithm>

#include "platform/core/JsonReader.h"
#include "ui/UI_Panel_Tutorial.h"

namespace tw {

namespace {

using Index = TutorialActionName::Index;

// Keeps the file's order, since a text action picks its key by position.
std::vector<std::string> Keys(const JsonReader& list) {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < list.Size(); ++i) keys.push_back(list[i].String());
    if (keys.empty()) list.Fail("expected at least one text key");
    return keys;
}

// The layer and element sit in the same JSON object as the entry's other fields, so a hand or a
// block is one flat object. Only empty names are refused here; whether the element exists shows
// when the scene is built.
TutorialScript::Place ReadPlace(const JsonReader& json) {
    TutorialScript::Place place{json["layer"].String(), json["element"].String()};
    if (place.layer.empty() || place.element.empty())
        json.Fail("expected a layer and an element name");
    return place;
}

// The match is exact and case-sensitive: "left" and "Down" both fail.
std::string ReadPointing(const JsonReader& json) {
    const std::string points = json.String();
    if (points != "down" && points != "up" && points != "right")
        json.Fail("expected down, up or right");
    return points;
}

// How many things an action's index may name.
std::size_t Choices(const TutorialScript& script, Index index) {
    // Counts what the script holds at this moment, so a list that is not read yet would count as
    // empty and refuse each index into it.
    switch (index) {
        case Index::StartText:
            return script.texts_tutorial_start.size();
        case Index::OfficeText:
            return script.texts_tutorial_office.size();
        case Index::PrestigeText:
            return script.texts_tutorial_prestige.size();
        case Index::Hand:
            return script.hands.size();
        case Index::CameraPlace:
            return script.cameraParentPositions.size();
        // These two kinds take no index, and ReadAction does not ask about them. The 1 below only
        // gives the function a result for them.
        case Index::None:
        case Index::Target:
            break;
    }
    return 1;
}

// The action's table entry decides which operand is read: an object name, an index, or nothing.
TutorialScript::Action ReadAction(const TutorialScript& script, const JsonReader& json) {
    const std::string name = json["do"].String();
    const auto known = FindTutorialAction(name);
    if (!known) json["do"].Fail("unknown tutorial action \"" + name + "\"");
    // Index 0 and an empty target stay in place for an action that has no such operand.
    TutorialScript::Action action{known->kind, 0, ""};
    if (known->index == Index::Target) {
        action.target = json["target"].String();
        if (action.target.empty()) json["target"].Fail("expected an object name");
    } else if (known->index != Index::None) {
        // The sign is checked on reading, so the cast below keeps the value. With ten hands, index
        // 9 passes and index 10 fails.
        action.index = json["index"].Int(JsonReader::Sign::NonNegative);
        if (static_cast<std::size_t>(action.index) >= Choices(script, known->index))
            json["index"].Fail("no such text, hand or camera place");
    }
    return action;
}

bool StepHas(const std::vector<TutorialScript::Action>& step, TutorialActionKind kind) {
    return std::any_of(step.begin(), step.end(),
                       [kind](const TutorialScript::Action& a) { return a.kind == kind; });
}

void ReadSteps(TutorialScript& script, const JsonReader& steps) {
    // An exact count also makes steps[0], steps[1] and back() below valid to use.
    if (steps.Size() != static_cast<std::size_t>(UI_Panel_Tutorial::kSteps))
        steps.Fail("expected one action list for each of the steps 0 to 25");
    for (std::size_t s = 0; s < steps.Size(); ++s) {
        // The reference stays valid through the inner loop, because script.steps grows again only
        // at the next step.
        std::vector<TutorialScript::Action>& step = script.steps.emplace_back();
        for (std::size_t a = 0; a < steps[s].Size(); ++a)
            step.push_back(ReadAction(script, steps[s][a]));
    }
    // Either step will do, so the check fails only when both lack the action.
    if (!StepHas(script.steps[0], TutorialActionKind::UnlockCarsIncome) &&
        !StepHas(script.steps[1], TutorialActionKind::UnlockCarsIncome))
        steps.Fail("step 0 or 1 must let cars in (UnlockCarsIncome)");
    if (!StepHas(script.steps.back(), TutorialActionKind::ResetTutorial))
        steps[steps.Size() - 1].Fail("the last step must end the tutorial (ResetTutorial)");
}

// Must run before ReadSteps, which checks indices against the hands and camera places gathered
// here.
void ReadLooks(TutorialScript& script, const JsonReader& json) {
    const JsonReader places = json["cameraParentPositions"];
    for (std::size_t i = 0; i < places.Size(); ++i)
        script.cameraParentPositions.push_back(places[i].Vector3());
    // The constant is an index, not a count, hence <=. For index 7, seven places fail and eight
    // pass.
    if (script.cameraParentPositions.size() <= UI_Panel_Tutorial::kOfficeCameraPlace)
        places.Fail("expected the office's camera place at index 7");
    script.camSpeed = json["camSpeed"].Float(JsonReader::Sign::Positive);
    script.startMoney = json["startMoney"].Number(JsonReader::Sign::NonNegative);
    const JsonReader hands = json["hands"];
    for (std::size_t i = 0; i < hands.Size(); ++i)
        script.hands.push_back({ReadPlace(hands[i]), ReadPointing(hands[i]["points"])});
    // The same index rule: index 9 needs at least ten hands.
    if (script.hands.size() <= UI_Panel_Tutorial::kPrestigeHand)
        hands.Fail("expected the prestige tutorial's hand at index 9");
    const JsonReader blocks = json["buttonBlocks"];
    // Read with no sign limit, as negative values are meaningful enough to be the field's default
    // (-2).
    for (std::size_t i = 0; i < blocks.Size(); ++i)
        script.blocks.push_back({ReadPlace(blocks[i]), blocks[i]["whenActive_Tut_start"].Int()});
}

TutorialScript Read(const JsonReader& json) {
    TutorialScript script;
    script.texts_tutorial_start = Keys(json["texts_tutorial_start"]);
    script.texts_tutorial_office = Keys(json["texts_tutorial_office"]);
    script.texts_tutorial_prestige = Keys(json["texts_tutorial_prestige"]);
    ReadLooks(script, json);
    // Has to stay last: moved above the other reads, it would find empty lists and refuse valid
    // indices.
    ReadSteps(script, json["steps"]);
    return script;
}

}  // namespace

TutorialScript TutorialScript::Load(const std::string& path) {
    return Read(JsonReader::Load(path));
}

// Text in memory goes through the same checks as a file.
TutorialScript TutorialScript::FromText(const std::string& text, const std::string& fileName) {
    return Read(JsonReader::FromText(text, fileName));
}

}  // namespace tw
