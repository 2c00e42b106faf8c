#pragma once
// One interface command, as scripts write it, one a line:
//   tap BUILDING          a tap on a building (F_Producer_0, F_Entrance_2, F_Departure_1,
//                         F_RestArea_3, F_Office, Parking_Sign, or an object's name)
//   press BUTTON          a press of a button by its name (card_3/button_buy, or with its
//                         panel: panel_Office/card_3/button_buy)
//   hold BUTTON SECONDS   the pointer held down on a button for that long
//   back                  the back key
//   wait SECONDS          the game runs on for that long
//   open PANEL [INDEX]    a panel's open operation, as a scene button runs it (Producer 0)
//   dump                  the shown panels' texts and controls, as JSON
// SECONDS are digits with an optional point and unit (90, 1.5, 2.5m, 1h), up
// to a day. Blank lines and lines starting with '#' are no commands. Parse
// throws UiCommandError with a message that names the problem.
#include <optional>
#include <stdexcept>
#include <string>

namespace tw {

class UiCommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct UiCommand {
    enum class Kind { None, Tap, Press, Hold, Back, Wait, Open, Dump };

    Kind kind = Kind::None;
    std::string name;      // building, button or panel
    double seconds = 0.0;  // hold, wait
    int index = 0;         // open

    // Kind::None for a blank line or a comment.
    static UiCommand Parse(const std::string& line);
    // Whether `word` starts a command (tap, press, ...).
    static bool Knows(const std::string& word);
    // A duration: digits with at most one point and an optional unit s, m or h
    // (no sign, exponent, nan or inf); nullopt for anything else.
    static std::optional<double> ParseDuration(const std::string& word);
    // Every command's form, one a line, for help texts.
    static const char* Usage();
};

}  // namespace tw
