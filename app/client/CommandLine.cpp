/*
 * Declares the program's options with CLI11 and parses the arguments into a ClientOptions. Each
 * option carries its own check, and CLI11 runs that check before it stores the value or calls the
 * option's callback, so the callbacks can rely on well-formed text. An option that is not given
 * leaves the default of ClientOptions in place. A failed check, --help and --version all surface
 * as a ParseError, which the end of the function turns into an exit code.
 */
#include "CommandLine.h"

#include <CLI/CLI.hpp>

#include "GameVersion.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/services/Localization.h"
#include "ui/UiCommand.h"

namespace tw {

// An empty result means carry on. When a code comes back, options may be partly filled, since
// values are written one option after another.
std::optional<int> ParseCommandLine(int argc, char** argv, ClientOptions& options) {
    CLI::App app{"torqueworks: the car-factory idle game"};
    app.set_version_flag("--version", std::string("torqueworks ").append(GameVersion()));
    app.add_option("--width", options.width, "window width in points")
        ->type_name("POINTS")
        ->check(CLI::Range(64, 8192))
        ->capture_default_str();
    app.add_option("--height", options.height, "window height in points")
        ->type_name("POINTS")
        ->check(CLI::Range(64, 8192))
        ->capture_default_str();
    // The range starts at 1, so the default of 0 can only mean that no frame run was asked for.
    app.add_option("--frames", options.frames,
                   "render this many frames, one game step each, print their timing and exit")
        ->type_name("N")
        ->check(CLI::Range(1, 1000000));
    auto* screenshot = app.add_option("--screenshot", options.screenshotPath,
                                      "write the last frame to this PNG file (needs --frames)")
                           ->type_name("FILE");
    // Must come after --frames has been added, because get_option looks it up by name and throws
    // when it is not there.
    screenshot->needs(app.get_option("--frames"));
    app.add_option("--save-dir", options.saveDir,
                   "folder of the save database (default: the player's folder; a --frames or "
                   "full-preset run without it keeps nothing)")
        ->type_name("DIR");
    // The check admits just the two names, so anything other than "full" here is "new" and puts
    // the flag back to false.
    app.add_option_function<std::string>(
           "--preset", [&options](const std::string& name) { options.fullPreset = name == "full"; },
           "new: the factory as a new game finds it (default); full: nine producers with four "
           "lines at high levels, every booth open and every rest area with four machines")
        ->type_name("NAME")
        ->check(CLI::IsMember({"new", "full"}));
    app.add_option_function<std::string>(
           "--tutorial",
           [&options](const std::string& how) { options.skipTutorial = how == "skip"; },
           "play: a new game starts with the start tutorial (default); skip: it starts past the "
           "start, office and prestige tutorials, as --preset full does")
        ->type_name("HOW")
        ->check(CLI::IsMember({"play", "skip"}));
    app.add_option("--workers", options.workers,
                   "keep N workers in the factory: whenever fewer are inside, the extra-workers "
                   "reward sends more from the bonus entry")
        ->type_name("N")
        ->check(CLI::Range(0, 2000));
    // These switches turn a default of true off. Binding the field directly, as --overview does,
    // would set it to true instead, hence the callback.
    app.add_flag(
        "--no-sound", [&](std::int64_t) { options.sound = false; }, "open no audio device");
    app.add_flag(
        "--no-shadows", [&](std::int64_t) { options.shadows = false; },
        "draw without shadows, whatever the settings say");
    app.add_flag("--overview", options.overview, "start zoomed out over the whole factory");
    app.add_flag("--msaa", options.msaa, "4x multisampling");
    app.add_option(
           "--render-scale", options.renderScale,
           "draw the 3D scene at this fraction of the window's resolution (default: chosen)")
        ->type_name("FRACTION")
        ->check(CLI::Validator(
            [](const std::string& text) -> std::string {
                // Written as a test for what is accepted: every comparison with NaN is false, so
                // NaN falls through to the message, as 0.2 and 1.5 do, while 0.25 and 1 pass. The
                // default of 0, which stands for "choose", is not run through this check, so it
                // cannot be typed but stays when the option is absent.
                float scale = 0.0f;
                // CLI11's range lets NaN through.
                if (CLI::detail::lexical_cast(text, scale) && scale >= 0.25f && scale <= 1.0f)
                    return "";
                return "expected a fraction from 0.25 to 1";
            },
            "0.25 to 1"));
    app.add_flag(
        "--no-interface", [&](std::int64_t) { options.interface = false; },
        "draw the 3D scene without the interface");
    app.add_option("--do", options.commands,
                   "play an interface command once the factory has started, as a player "
                   "would (repeat for more; results are printed): " +
                       std::string(UiCommand::Usage()))
        ->type_name("CMD")
        ->check(CLI::Validator(
            [](const std::string& line) -> std::string {
                // Parses each command only to reject mistakes before the game starts; the parsed
                // result is dropped and the text itself goes into options.commands. A CLI11
                // validator reports by its return value, with an empty string for accepted, so the
                // exception is turned into its message here.
                try {
                    UiCommand::Parse(line);
                    return "";
                } catch (const UiCommandError& error) {
                    return error.what();
                }
            },
            "CMD"));
    app.add_option("--language", options.language,
                   "start in this language (and keep it as the player's choice)")
        ->type_name("CODE")
        ->check(CLI::IsMember(Localization::AvailableLanguages()));
    app.add_flag("--dev-overlay", options.devOverlay,
                 "show the developer overlay (F1) from the start");
    // Taken as text and parsed by Random. The dereference needs a value, and the check below
    // guarantees one because it refuses any text for which ParseSeed returns none.
    app.add_option_function<std::string>(
           "--seed",
           [&options](const std::string& text) { options.seed = *Random::ParseSeed(text); },
           "seed of the game's random generator, 0 to 18446744073709551615 (default 1)")
        ->check(CLI::Validator(
            [](const std::string& text) -> std::string {
                return Random::ParseSeed(text) ? ""
                                               : "expected a whole number from 0 to "
                                                 "18446744073709551615";
            },
            "SEED"));
    app.footer(
        "Examples:\n"
        "  torqueworks --width 1080 --height 1920      a phone-sized window\n"
        "  torqueworks --preset full --overview        the whole factory, fully built\n"
        "  torqueworks --frames 300 --screenshot a.png  five seconds drawn, the last saved\n"
        "\nData: " +
        DataDirSummary() +
        ".\nWithout installed data beside the program, TORQUEWORKS_DATA_DIR=DIR reads it "
        "from DIR.");
    try {
        // The message or help text is printed by app.exit, not by parse.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 answers --help and --version with exit code 0, mistakes with
        // its own codes; ours is 2 for every mistake.
        const int code = app.exit(error);
        return code == 0 ? 0 : 2;
    }
    return std::nullopt;
}

}  // namespace tw
