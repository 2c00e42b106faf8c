#include <CLI/CLI.hpp>

#include <cstdio>

#include "GameVersion.h"

int main(int argc, char** argv) {
    CLI::App app{"torqueworks-sim: the factory game, headless and as fast as the CPU allows"};
    app.set_version_flag("--version", tw::GameVersion());
    CLI11_PARSE(app, argc, argv);
    std::printf("torqueworks-sim %s\n", tw::GameVersion());
    return 0;
}
