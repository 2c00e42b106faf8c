/*
 * Turns script text into a list of checked actions and throws ScriptError at the first bad line.
 * Each line loses its comment and is split into words; a LineReader made for that line takes off
 * "@TIME", then looks the first word up in kActions and either checks the arguments against that
 * entry or hands the words to UiCommand. One clock runs through all lines of a script, so a time
 * that goes backwards is found while reading, before anything is played.
 */
#include "ScriptReader.h"

#include <array>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "platform/core/Random.h"

namespace tw {

namespace {

using Kind = ScriptAction::Kind;

// The script's own actions; every other line is an interface command.
struct Grammar {
    const char* name;
    Kind kind;
    const char* arguments;  // f: file, d: duration, s: seed, D: optional duration
};

// Each letter of the last field stands for one argument, so its length is also the number of
// arguments the action takes.
constexpr std::array<Grammar, 5> kActions = {{{"away", Kind::Away, "d"},
                                              {"restart", Kind::Restart, "D"},
                                              {"seed", Kind::Seed, "s"},
                                              {"dump", Kind::Dump, "f"},
                                              {"quit", Kind::Quit, ""}}};

class LineReader {
public:
    LineReader(const std::string& source, int line) : source_(source), line_(line) {}

    [[noreturn]] void Fail(const std::string& message) const {
        throw ScriptError(source_ + ":" + std::to_string(line_) + ": " + message);
    }

    // `clock` carries over from line to line: "@TIME" sets it, and the seconds of an interface
    // command are added to it, while away and restart leave it alone. After "wait 90" it stands at
    // 90, so "@60 back" fails and "@2m back" moves it to 120. `words` must not be empty;
    // ScriptReader::Read skips such lines.
    ScriptAction Read(std::vector<std::string> words, double& clock) {
        ScriptAction action;
        action.line = line_;
        if (words.front()[0] == '@') {
            action.at = Duration(words.front().substr(1), "time");
            if (action.at < clock)
                Fail("time " + words.front() + " is earlier than the script has reached");
            clock = action.at;
            if (words.size() == 1) Fail("an action must follow " + words.front());
            words.erase(words.begin());
        }
        const Grammar* grammar = Find(words);
        if (grammar == nullptr) {
            Command(words, action);
            clock += action.command.seconds;  // wait and hold
            return action;
        }
        action.kind = grammar->kind;
        const std::string arguments = grammar->arguments;
        const bool optional = arguments == "D";
        const std::size_t given = words.size() - 1;
        // "away" alone fails, as 0 is less than 1 and its duration is not optional; "restart"
        // alone passes and leaves seconds at 0; "restart 5 6" fails, as 2 is more than 1.
        if (given > arguments.size() || (given < arguments.size() && !optional))
            Fail(words.front() + " takes " + Usage(*grammar) + ", not " + std::to_string(given) +
                 " argument" + (given == 1 ? "" : "s"));
        for (std::size_t a = 0; a < given; ++a) Argument(action, arguments[a], words[a + 1]);
        return action;
    }

private:
    static std::string Usage(const Grammar& grammar) {
        const std::string arguments = grammar.arguments;
        if (arguments.empty()) return "no arguments";
        if (arguments == "D") return "at most one argument";
        return std::to_string(arguments.size()) + " argument" + (arguments.size() == 1 ? "" : "s");
    }

    // The script's own action the words name, or nullptr for an interface
    // command ("dump" alone is the interface's).
    const Grammar* Find(const std::vector<std::string>& words) const {
        for (const Grammar& grammar : kActions)
            if (words.front() == grammar.name && !(grammar.kind == Kind::Dump && words.size() == 1))
                return &grammar;
        if (!UiCommand::Knows(words.front()))
            Fail("unknown action \"" + words.front() +
                 "\" (tap, press, hold, back, wait, open, dump, away, restart, seed or quit)");
        return nullptr;
    }

    // Joins the words with single spaces, since UiCommand parses a whole line, and throws its
    // error again as a ScriptError that names the source and line.
    void Command(const std::vector<std::string>& words, ScriptAction& action) const {
        std::string line;
        for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
        try {
            action.command = UiCommand::Parse(line);
        } catch (const UiCommandError& error) {
            Fail(error.what());
        }
    }

    double Duration(const std::string& word, const char* what) const {
        const std::optional<double> value = UiCommand::ParseDuration(word);
        if (!value)
            Fail(std::string("bad ") + what + " \"" + word + "\" (a number with s, m or h)");
        return *value;
    }

    void Argument(ScriptAction& action, char type, const std::string& word) const {
        if (type == 'f') {
            action.file = word;
        } else if (type == 's') {
            const std::optional<std::uint64_t> seed = Random::ParseSeed(word);
            if (!seed) Fail("bad seed \"" + word + "\" (a whole number from 0)");
            action.seed = *seed;
        } else {
            // Both 'd' and 'D' end here; whether the argument may be left out was settled by the
            // count in Read.
            action.seconds = Duration(word, "duration");
        }
    }

    // Only a reference, so the name must outlive the reader; Read makes a reader for one line and
    // drops it.
    const std::string& source_;
    int line_;
};

std::vector<std::string> Words(const std::string& line) {
    // Without a "#", find gives npos and substr keeps the whole line. A "#" inside a word cuts it
    // too: "tap A#1" becomes "tap" and "A".
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

}  // namespace

std::vector<ScriptAction> ScriptReader::Read(std::istream& in, const std::string& name) {
    std::vector<ScriptAction> actions;
    double clock = 0.0;  // game time the script has reached, for "@TIME" checks
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines are counted as well, so messages give the line's number in the
        // source.
        ++number;
        std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        actions.push_back(LineReader(name, number).Read(std::move(words), clock));
    }
    // getline stops both at the end and on a read error; bad() tells them apart, so a script cut
    // short by an error is not played as if it were whole.
    if (in.bad()) throw ScriptError(name + ": cannot be read");
    return actions;
}

std::vector<ScriptAction> ScriptReader::ReadFile(const std::string& path) {
    if (path == "-") return Read(std::cin, "the standard input");
    std::ifstream file(path);
    if (!file) throw ScriptError(path + ": cannot open the script");
    return Read(file, path);
}

std::vector<ScriptAction> ScriptReader::ReadLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) joined += line + "\n";
    std::istringstream in(joined);
    return Read(in, "--do");
}

}  // namespace tw
