/*
 * Turns one script line into a UiCommand with the help of the kForms table, which ties a command
 * word to its kind and argument count. Parse splits the line at white space, finds the row of the
 * first word, checks the count and converts the arguments through Seconds and Index. A line that
 * breaks its form throws UiCommandError, while ParseDuration on its own answers nullopt.
 */
#include "ui/UiCommand.h"

#include <array>
#include <charconv>
#include <cmath>
#include <sstream>
#include <utility>
#include <vector>

namespace tw {

namespace {

using Kind = UiCommand::Kind;

struct Form {
    const char* word;
    Kind kind;
    const char* arguments;  // for messages
    std::size_t least, most;
};

// The size is written out, so raising it without adding a row would leave a null word for Knows
// and Parse to compare with. A new row also needs a case in UiCommands::Run.
constexpr std::array<Form, 7> kForms{{
    {"tap", Kind::Tap, "BUILDING", 1, 1},
    {"press", Kind::Press, "BUTTON", 1, 1},
    {"hold", Kind::Hold, "BUTTON SECONDS", 2, 2},
    {"back", Kind::Back, "", 0, 0},
    {"wait", Kind::Wait, "SECONDS", 1, 1},
    {"open", Kind::Open, "PANEL [INDEX]", 1, 2},
    {"dump", Kind::Dump, "", 0, 0},
}};

// Longer than any game a script plays; keeps a typo like "wait 1e9" from running for ever.
constexpr double kMostSeconds = 24.0 * 3600.0;

double Seconds(const std::string& word) {
    const std::optional<double> value = UiCommand::ParseDuration(word);
    // ParseDuration sets no upper limit, so the limit is applied here: 24h gives 86400 and passes,
    // 25h gives 90000 and throws.
    if (!value || *value > kMostSeconds)
        throw UiCommandError("'" + word + "' is no number of seconds from 0 to 86400");
    return *value;
}

int Index(const std::string& word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character that is no digit, so without the comparison of the
    // end 2x would pass as 2. It does accept a minus sign, hence the test of the value.
    if (error != std::errc() || end != word.data() + word.size() || value < 0) {
        throw UiCommandError("'" + word + "' is no index (a whole number from 0)");
    }
    return value;
}

}  // namespace

bool UiCommand::Knows(const std::string& word) {
    for (const Form& form : kForms)
        if (word == form.word) return true;
    return false;
}

// Digits with at most one point, then an optional unit; nothing else (no
// sign, exponent, "nan" or "inf").
std::optional<double> UiCommand::ParseDuration(const std::string& word) {
    std::size_t i = 0;
    // A scale of 0 means that no point has been read; after it, scale is the worth of the next
    // digit. For 2.5m the value goes 2, then 2 + 5 * 0.1 = 2.5, and the unit makes it 150.
    double value = 0.0, scale = 0.0;
    bool digits = false;
    for (; i < word.size(); ++i) {
        const char c = word[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            if (scale == 0.0) {
                value = value * 10.0 + (c - '0');
            } else {
                value += (c - '0') * scale;
                scale /= 10.0;
            }
        } else if (c == '.' && scale == 0.0) {
            scale = 0.1;
        } else {
            // A second point ends the number too: in 1.2.3 the rest, .3, is taken as the unit and
            // refused.
            break;
        }
    }
    if (!digits) return std::nullopt;
    const std::string unit = word.substr(i);
    if (unit == "m")
        value *= 60.0;
    else if (unit == "h")
        value *= 3600.0;
    else if (!unit.empty() && unit != "s")
        return std::nullopt;
    // A long enough row of digits overflows to infinity.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

UiCommand UiCommand::Parse(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    if (words.empty() || words[0][0] == '#') return {};
    for (const Form& form : kForms) {
        if (words[0] != form.word) continue;
        const std::size_t given = words.size() - 1;
        if (given < form.least || given > form.most) {
            throw UiCommandError(std::string("expected '") + form.word +
                                 (*form.arguments != '\0' ? " " : "") + form.arguments + "'");
        }
        UiCommand command;
        command.kind = form.kind;
        // The only argument of wait is its duration, which must not land in the name.
        if (given >= 1 && form.kind != Kind::Wait) command.name = words[1];
        if (form.kind == Kind::Hold) command.seconds = Seconds(words[2]);
        if (form.kind == Kind::Wait) command.seconds = Seconds(words[1]);
        if (form.kind == Kind::Open && given == 2) command.index = Index(words[2]);
        return command;
    }
    throw UiCommandError("unknown command '" + words[0] +
                         "' (tap, press, hold, back, wait, open or dump)");
}

const char* UiCommand::Usage() {
    return "tap BUILDING         tap a building: F_Producer_0..8, F_Entrance_0..4, "
           "F_Departure_0..4,\n"
           "                     F_RestArea_0..3, F_Office, Parking_Sign, F_PV_Cell_0..11\n"
           "press BUTTON         press a button or flip a switch by name (button_close,\n"
           "                     card_3/button_buy, panel_Office/card_3/button_buy, toggle_music)\n"
           "hold BUTTON SECONDS  hold the pointer down on a button\n"
           "back                 the back key\n"
           "wait SECONDS         let the game run (SECONDS may end in s, m or h: 90, 2.5m, 1h)\n"
           "open PANEL [INDEX]   run a panel's open operation (Producer 2, Stats, Settings)\n"
           "dump                 print the shown panels' texts and controls as JSON\n";
}

}  // namespace tw
