/*
 * Collects commands from the options and then from one stream into a single list, keeping their
 * order. Both sources go through Add, which parses a line and puts its origin in front of an
 * error. Read builds the list locally, so a throw leaves the caller with no partial script.
 */
#include "SimScript.h"

#include <fstream>
#include <iostream>

namespace tw {

namespace {

void Add(const std::string& line, const std::string& where, std::vector<UiCommand>& out) {
    try {
        const UiCommand command = UiCommand::Parse(line);
        if (command.kind != UiCommand::Kind::None) out.push_back(command);
    } catch (const UiCommandError& error) {
        throw UiCommandError(where + ": " + error.what());
    }
}

}  // namespace

void SimScript::ReadLines(std::istream& in, const std::string& name, std::vector<UiCommand>& out) {
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before parsing, so lines that yield no command still count and messages match
        // the file's own numbering from 1.
        ++number;
        Add(line, "line " + std::to_string(number) + " of " + name, out);
    }
    if (in.bad()) throw UiCommandError("cannot read " + name);
}

std::vector<UiCommand> SimScript::Read(const std::vector<std::string>& options,
                                       const std::string& file) {
    std::vector<UiCommand> commands;
    for (const std::string& option : options) Add(option, "--do '" + option + "'", commands);
    if (file.empty()) return commands;
    if (file == "-") {
        ReadLines(std::cin, "the standard input", commands);
        return commands;
    }
    std::ifstream in(file);
    if (!in) throw UiCommandError("cannot open the commands file " + file);
    ReadLines(in, file, commands);
    return commands;
}

}  // namespace tw
