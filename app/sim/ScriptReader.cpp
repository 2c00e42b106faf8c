#include "ScriptReader.h"

#include <array>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/core/Random.h"

namespace tw {

namespace {

using Kind = ScriptAction::Kind;

struct Grammar {
    const char* name;
    Kind kind;
    const char* arguments;  // n: name or file, d: duration, s: seed, D: optional duration
};

constexpr std::array<Grammar, 10> kActions = {{{"wait", Kind::Wait, "d"},
                                               {"tap", Kind::Tap, "n"},
                                               {"press", Kind::Press, "n"},
                                               {"hold", Kind::Hold, "nd"},
                                               {"back", Kind::Back, ""},
                                               {"away", Kind::Away, "d"},
                                               {"restart", Kind::Restart, "D"},
                                               {"seed", Kind::Seed, "s"},
                                               {"dump", Kind::Dump, "n"},
                                               {"quit", Kind::Quit, ""}}};

// Digits with at most one point, then an optional unit; nothing else (no sign,
// exponent, "nan" or "inf").
std::optional<double> ParseDuration(const std::string& word) {
    std::size_t i = 0;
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
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

class LineReader {
public:
    LineReader(const std::string& file, int line) : file_(file), line_(line) {}

    [[noreturn]] void Fail(const std::string& message) const {
        throw ScriptError(file_ + ":" + std::to_string(line_) + ": " + message);
    }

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
        const Grammar& grammar = Find(words.front());
        action.kind = grammar.kind;
        const std::string arguments = grammar.arguments;
        const bool optional = arguments == "D";
        const std::size_t given = words.size() - 1;
        if (given > arguments.size() || (given < arguments.size() && !optional))
            Fail(words.front() + " takes " + Usage(grammar) + ", not " + std::to_string(given) +
                 " argument" + (given == 1 ? "" : "s"));
        for (std::size_t a = 0; a < given; ++a) Argument(action, arguments[a], words[a + 1]);
        if (action.kind == Kind::Wait || action.kind == Kind::Hold) clock += action.seconds;
        return action;
    }

private:
    static std::string Usage(const Grammar& grammar) {
        const std::string arguments = grammar.arguments;
        if (arguments.empty()) return "no arguments";
        if (arguments == "D") return "at most one argument";
        return std::to_string(arguments.size()) + " argument" + (arguments.size() == 1 ? "" : "s");
    }

    const Grammar& Find(const std::string& word) const {
        for (const Grammar& grammar : kActions)
            if (word == grammar.name) return grammar;
        Fail("unknown action \"" + word + "\"");
    }

    double Duration(const std::string& word, const char* what) const {
        const std::optional<double> value = ParseDuration(word);
        if (!value)
            Fail(std::string("bad ") + what + " \"" + word + "\" (a number with s, m or h)");
        return *value;
    }

    void Argument(ScriptAction& action, char type, const std::string& word) const {
        if (type == 'n') {
            action.target = word;
        } else if (type == 's') {
            const std::optional<std::uint64_t> seed = Random::ParseSeed(word);
            if (!seed) Fail("bad seed \"" + word + "\" (a whole number from 0)");
            action.seed = *seed;
        } else {
            action.seconds = Duration(word, "duration");
        }
    }

    const std::string& file_;
    int line_;
};

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

}  // namespace

std::vector<ScriptAction> ScriptReader::Read(std::istream& in, const std::string& fileName) {
    std::vector<ScriptAction> actions;
    double clock = 0.0;  // game time the script has reached, for "@TIME" checks
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        actions.push_back(LineReader(fileName, number).Read(std::move(words), clock));
    }
    return actions;
}

std::vector<ScriptAction> ScriptReader::ReadFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw ScriptError(path + ": cannot open the script");
    return Read(file, path);
}

}  // namespace tw
