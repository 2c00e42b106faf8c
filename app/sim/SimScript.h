#pragma once
// The interface commands a run plays: those given with --do, in order, then
// the lines of a --commands file ("-" for standard input). Every line is
// parsed before anything runs; the first bad one throws UiCommandError with
// where it stands ("--do 'tapp F_Office'" or "line 3 of FILE") and why.
#include <istream>
#include <string>
#include <vector>

#include "ui/UiCommand.h"

namespace tw {

class SimScript {
public:
    static std::vector<UiCommand> Read(const std::vector<std::string>& options,
                                       const std::string& file);
    // The lines of one source, `name` telling where they come from in messages.
    static void ReadLines(std::istream& in, const std::string& name, std::vector<UiCommand>& out);
};

}  // namespace tw
