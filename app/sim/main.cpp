// torqueworks-sim: the game headless and as fast as the CPU allows.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "AutoPlayer.h"
#include "EconomyFiles.h"
#include "GameVersion.h"
#include "MilestoneTable.h"
#include "ProgressBar.h"
#include "RunPool.h"
#include "ScriptReader.h"
#include "ScriptRunner.h"
#include "SimRecorder.h"
#include "SimReport.h"
#include "SimSession.h"
#include "StateDump.h"
#include "TextFile.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/services/Localization.h"
#include "platform/services/QuitSignals.h"
#include "platform/services/Services.h"

namespace {

// The exit code for a command line or script refused before a game starts; kFailed is for failures
// after that, so a caller can tell a typing mistake from a broken game.
constexpr int kBadOptions = 2;
constexpr int kFailed = 1;
// At 60 frames a second this makes 10000 * 3600 * 60 = 2160000000 frames, more than a 32-bit int
// holds (2147483647), so code that counts frames needs std::int64_t, as the callback in Play has
// it.
constexpr double kMaxHours = 10000.0;  // 2.2e9 frames: over a year of game time
constexpr int kMaxWorkers = 2000;
constexpr int kMaxRuns = 10000;
constexpr int kMaxJobs = 256;

// CLI11's own number checks let NaN through and print a double's limit in
// full; these say what is wanted in words.
std::string CheckHours(const std::string& text) {
    // CLI11 takes an empty string from a check as acceptance and any other text as the reason for
    // refusing, so each path returns one or the other.
    double hours = 0.0;
    try {
        std::size_t used = 0;
        hours = std::stod(text, &used);
        // std::stod stops at the first character it cannot use: "10h" gives 10 with `used` at 2 of
        // 3 characters, and is refused here instead of running for 10 hours.
        if (used != text.size()) return "expected a number of hours";
    } catch (const std::exception&) {
        return "expected a number of hours";
    }
    // Written as the negation of the allowed range because NaN, which std::stod reads, compares
    // false with everything: `hours <= 0.0 || hours > kMaxHours` would let it through. Infinity
    // fails the upper bound.
    if (!(hours > 0.0 && hours <= kMaxHours))
        return "expected a number of hours above 0 and at most " +
               std::to_string(static_cast<int>(kMaxHours));
    return "";
}

// Asks the same parser that the --seed callback uses for the value, so a text accepted here also
// parses there.
std::string CheckSeed(const std::string& text) {
    return tw::Random::ParseSeed(text) ? ""
                                       : "expected a whole number from 0 to 18446744073709551615";
}

// The interface commands of --do and --commands, read by the script reader
// (so every script action may stand there too); their results are printed.
struct Commands {
    std::vector<std::string> lines;  // --do
    std::string file;                // --commands
    // The hours have a default, so their value does not tell whether --hours was typed. main sets
    // this from the parser's count, and Run needs it to decide whether the game goes on after the
    // commands.
    bool hoursGiven = false;
    std::vector<tw::ScriptAction> given, read;  // of --do and of the file

    bool Any() const { return !lines.empty() || !file.empty(); }
};

void DescribeCommands(CLI::App& app, Commands& script) {
    app.add_option("--do", script.lines,
                   "Play one interface command, as a player would, before the run goes on; "
                   "repeat it for more, they play in order. Each result is printed on a line "
                   "(a command that cannot be done, such as a press of a disabled button, "
                   "changes nothing and says so). Without --hours the run ends after the last "
                   "command. E.g. --do 'tap F_Office' --do 'press button_close'. The commands "
                   "(and the actions of --script):\n" +
                       std::string(tw::UiCommand::Usage()))
        ->type_name("CMD");
    app.add_option("--commands", script.file,
                   "Play the commands of this file (one a line, '#' starts a comment) after "
                   "those of --do; '-' reads them from the standard input. Every line is checked "
                   "before the game starts: a bad one stops the program with exit code 2. E.g. "
                   "--commands taps.txt")
        ->type_name("FILE");
}

// Binds the options to fields of `options`, or to callbacks that turn a word into a flag. An
// option left out leaves its field as SimOptions set it. The parser keeps references, so `options`
// has to outlive the parsing.
void Describe(CLI::App& app, tw::SimOptions& options) {
    app.add_option("--save-dir", options.saveDir,
                   "Keep the game in this folder: load its save at the start and save as the "
                   "game does (every 30 s and on quit). Without it a new game runs in memory "
                   "and nothing is stored. E.g. --save-dir /tmp/my-factory")
        ->type_name("DIR");
    app.add_option("--workers", options.workers,
                   "Keep N extra workers in the factory besides those the cars bring: whenever "
                   "fewer are inside, the extra-workers reward sends more from the bonus entry "
                   "(default 0), e.g. --workers 40")
        ->type_name("N")
        ->check(CLI::Range(0, kMaxWorkers));
    std::string preset = "new";
    app.add_option_function<std::string>(
           "--preset", [&options](const std::string& name) { options.fullPreset = name == "full"; },
           "new: the factory as a new game finds it (default); full: nine producers with four "
           "lines at high levels, every booth open, every rest area with four machines and the "
           "parking lot at level 20 (120 places) with its booth at level 50, e.g. --preset full")
        ->type_name("NAME")
        ->check(CLI::IsMember({"new", "full"}));
    app.add_option_function<std::string>(
           "--tutorial",
           [&options](const std::string& how) { options.skipTutorial = how == "skip"; },
           "play: a new game starts the start tutorial as a new player's does (default); skip: "
           "it starts past the start, office and prestige tutorials (a kept game is past them "
           "anyway; --preset full skips them), e.g. --tutorial skip")
        ->type_name("HOW")
        ->check(CLI::IsMember({"play", "skip"}));
    app.add_flag("--soak", options.soak,
                 "Check the game's invariants every game minute (balances, workers moving on, "
                 "queues, bodies, the save reading back equal) and stop at the first broken one "
                 "with exit code 1");
    app.add_option("--player", options.player,
                   "Let an automatic player play through the interface, as a player taps and "
                   "presses: greedy buys what adds the most income per money spent, cheapest the "
                   "cheapest offer, idle nothing; each answers the welcome and reward panels, "
                   "claims quests and prestiges by its rule; in a new game it first follows the "
                   "tutorials' hands and markers (leave them out with --tutorial skip), e.g. "
                   "--player greedy")
        ->type_name("NAME")
        ->check(CLI::IsMember({"greedy", "cheapest", "idle"}));
    app.add_option_function<std::string>(
           "--videos", [&options](const std::string& answer) { options.videos = answer == "yes"; },
           "yes: the player watches the rewarded videos the game offers (the boosts, the "
           "investor, twice the income on return); no: it turns them down (default), e.g. "
           "--player greedy --videos yes")
        ->type_name("yes|no")
        ->check(CLI::IsMember({"yes", "no"}));
    app.add_option("--hours", options.hours,
                   "Hours of game time to run, at 60 frames a second (default 1), e.g. --hours 10")
        ->type_name("H")
        ->check(CheckHours);
    // The result of ParseSeed is dereferenced without a test because CLI11 runs CheckSeed before
    // the callback. Dropping that check would make a bad seed undefined behaviour.
    app.add_option_function<std::string>(
           "--seed",
           [&options](const std::string& text) { options.seed = *tw::Random::ParseSeed(text); },
           "Seed of the game's random numbers, 0 to 18446744073709551615 (default 1), e.g. --seed "
           "7")
        ->type_name("S")
        ->check(CheckSeed);
    app.add_option("--language", options.language,
                   "Play in this language (the texts of the dump are in it; default: the one the "
                   "save keeps, else en-US), e.g. --language de")
        ->type_name("CODE")
        ->check(CLI::IsMember(tw::Localization::AvailableLanguages()));
}

// What the program does besides playing: the script it plays and the files it writes.
struct Outputs {
    std::string script;
    std::string dump;
    std::string csv;
    std::string svg;
    int runs = 1;
    int jobs = 1;
};

void DescribeOutputs(CLI::App& app, Outputs& outputs) {
    // This array and `texts` below are matched by position: the first text belongs to --script,
    // the second to --dump, and so on. A new file option needs an entry at the same place in both.
    const std::pair<const char*, std::string*> files[] = {{"--script", &outputs.script},
                                                          {"--dump", &outputs.dump},
                                                          {"--csv", &outputs.csv},
                                                          {"--svg", &outputs.svg}};
    const char* texts[] = {
        "Play the timed actions of this file instead of --hours, e.g. --script "
        "tests/golden/away-three-hours.tws (one action a line: wait, tap, press, hold, back, "
        "away, restart, seed, dump, quit; see app/sim/ScriptReader.h). A malformed line stops "
        "with its file and line before anything runs. With --player, the player plays while "
        "the script waits.",
        "Write the state of the game at the end as JSON with sorted keys, e.g. --dump state.json",
        "Write one row per game minute (money, gems, income per minute, purchases, prestige "
        "level, workers, bodies sold, each producer's use and longest queue), e.g. --csv "
        "economy.csv",
        "Plot money and income per minute over game time on a log scale, purchases and "
        "prestiges marked, e.g. --svg economy.svg"};
    for (std::size_t i = 0; i < std::size(files); ++i)
        app.add_option(files[i].first, *files[i].second, texts[i])->type_name("FILE");
    app.add_option("--runs", outputs.runs,
                   "Play K games with the seeds S, S+1, ... and print each milestone's median "
                   "and 10th and 90th percentile, e.g. --runs 20 --jobs 15 --hours 5")
        ->type_name("K")
        ->check(CLI::Range(1, kMaxRuns));
    app.add_option("--jobs", outputs.jobs,
                   "Play up to J of the --runs at once, each in a process of its own (default 1); "
                   "the table is the same for any J, e.g. --jobs 4")
        ->type_name("J")
        ->check(CLI::Range(1, kMaxJobs));
}

// Options that do not go together. Runs play fresh games side by side:
// nothing they could share or write over.
std::string CheckTogether(const Outputs& outputs, const tw::SimOptions& options,
                          const Commands& commands) {
    if (options.videos && options.player.empty()) return "--videos yes needs a --player";
    // The rules below concern several runs only: `--runs 1 --csv a.csv` is accepted, `--runs 2
    // --csv a.csv` is refused.
    if (outputs.runs == 1) return "";
    if (!outputs.script.empty() || !outputs.dump.empty() || !outputs.csv.empty() ||
        !outputs.svg.empty() || !options.saveDir.empty() || commands.Any())
        return "--runs plays fresh games only: leave out --script, --dump, --csv, --svg, "
               "--save-dir, --do and --commands";
    return "";
}

// What the game would have shown the player goes to the error output.
int TellAndExit(tw::SimSession& session) {
    // A broken invariant is reported first and alone; the notices and the last save are then not
    // looked at.
    if (const auto& failure = session.soak().failure()) {
        std::cerr << "torqueworks-sim: soak: " << *failure << "\n";
        return kFailed;
    }
    while (std::optional<tw::PlayerNotice> notice = session.notices().Take())
        std::cerr << "torqueworks-sim: " << notice->Text(tw::Services::Get().localization) << "\n";
    // Notices leave the exit code at 0, but a failed last save does not, so a caller cannot take a
    // lost game for a stored one.
    if (session.LastSaveFailed()) {
        std::cerr << "torqueworks-sim: the last save failed: the game since the last stored save "
                     "is lost\n";
        return kFailed;
    }
    return 0;
}

// Decides whether progress is drawn, so an error output sent to a file or a pipe gets no progress
// bar.
bool ErrorOutputIsATerminal() { return isatty(fileno(stderr)) != 0; }

void Play(tw::SimSession& session) {
    tw::ProgressBar bar(stderr, session.TotalFrames());
    const bool terminal = ErrorOutputIsATerminal();
    session.Run([&](std::int64_t done) {
        if (terminal) bar.Show(done);
    });
    if (terminal) bar.Finish();
    session.Quit();
}

tw::AutoPlayer::Rule RuleNamed(const std::string& name) {
    using Rule = tw::AutoPlayer::Rule;
    // Compares with the names AutoPlayer gives its own rules, so the spelling is not repeated
    // here; a name that matches none falls through to Idle.
    for (Rule rule : {Rule::Greedy, Rule::Cheapest, Rule::Idle})
        if (name == tw::AutoPlayer::Name(rule)) return rule;
    return Rule::Idle;
}

// The game a run plays: the session, what watches it and who plays it.
struct Game {
    // The observer and the turn capture `this`, so a Game must stay where it was built: a copy or
    // a move would leave the session calling into the old object. The observer is set for every
    // game, the turn only when a player is named.
    explicit Game(const tw::SimOptions& options) : session(options), recorder(session) {
        session.SetFrameObserver([this] { recorder.Observe(); });
        if (options.player.empty()) return;
        player.emplace(session, RuleNamed(options.player), options.videos);
        session.SetTurn([this] { player->Turn(); });
    }
    // Declared first because members are built in this order and destroyed in reverse: the
    // recorder and the player are given the session and so have it for their whole life.
    tw::SimSession session;
    tw::SimRecorder recorder;
    std::optional<tw::AutoPlayer> player;
};

void TellPlayer(const Game& game) {
    if (!game.player) return;
    std::cout << "player: " << game.player->purchases() << " purchases, " << game.player->refused()
              << " refused\n";
}

// Plays --do, then --commands, each result on a line; true when one quit.
bool PlayCommands(tw::SimSession& session, const Commands& commands) {
    const tw::ScriptRunner::Outputs outputs{std::cerr, std::cout, true};
    // The || stops at the first true, so a quit among the --do commands leaves those of the file
    // unplayed.
    return tw::ScriptRunner(session, "--do", outputs).Run(commands.given) ||
           tw::ScriptRunner(session, commands.file, outputs).Run(commands.read);
}

// The game is played and quit first, the files are written from its final state, the report
// follows and the exit code is worked out last, so a failed soak still leaves its files and
// report. A file that cannot be written throws to main before the report is printed.
int Run(tw::SimOptions options, const Outputs& outputs, const Commands& commands,
        const std::vector<tw::ScriptAction>& script) {
    // Has to be set before the Game is built from these options, and changes only this function's
    // copy of them.
    if (!outputs.script.empty()) options.manualClock = true;
    const auto started = std::chrono::steady_clock::now();
    Game game(options);
    tw::SimSession& session = game.session;
    const tw::SimRecorder& recorder = game.recorder;
    if (PlayCommands(session, commands)) {
        // quit: the game has saved
    } else if (!outputs.script.empty()) {
        // Run is true when the script itself quit the game, so Quit is called only otherwise. This
        // branch stands before the one for --hours, which a script replaces.
        if (!tw::ScriptRunner(session, outputs.script, {std::cerr, std::cout}).Run(script))
            session.Quit();
    } else if (!commands.Any() || commands.hoursGiven) {
        // Reached without commands or with --hours typed: `--do 'tap F_Office' --hours 2` taps and
        // then runs on, while the same line without --hours ends in the branch below.
        Play(session);
    } else {
        session.Quit();
    }
    if (!outputs.dump.empty()) tw::StateDump::Write(session, outputs.dump);
    if (!outputs.csv.empty()) tw::TextFile::Write(outputs.csv, tw::EconomyFiles::Csv(recorder));
    if (!outputs.svg.empty()) tw::TextFile::Write(outputs.svg, tw::EconomyFiles::Svg(recorder));
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
    tw::SimReport::Print(std::cout, session, wall.count());
    TellPlayer(game);
    std::cout << tw::MilestoneTable::Single(recorder.Milestones());
    return TellAndExit(session);
}

// `options` is a copy, so each game derives its seed from the same base: with --seed 7, run 2
// plays seed 9. The sum is unsigned and wraps, so the largest seed is followed by 0. Only the
// milestones outlive the call.
tw::MilestoneTable::Run PlayOne(tw::SimOptions options, int run) {
    options.seed += static_cast<std::uint64_t>(run);
    Game game(options);
    game.session.Run([](std::int64_t) {});
    game.session.Quit();
    return game.recorder.Milestones();
}

// The bar counts finished games here, not frames as in Play, and PlayOne therefore passes its
// session an empty progress callback. The table is printed once, after all the games are back.
int RunMany(const tw::SimOptions& options, const Outputs& outputs) {
    tw::ProgressBar bar(stderr, outputs.runs);
    const bool terminal = ErrorOutputIsATerminal();
    const std::vector<tw::MilestoneTable::Run> runs = tw::RunPool::PlayAll(
        outputs.runs, outputs.jobs, [&options](int run) { return PlayOne(options, run); },
        [&](int finished) {
            if (terminal) bar.Show(finished);
        });
    if (terminal) bar.Finish();
    std::cout << outputs.runs << " runs of " << options.hours << " game hours, seeds from "
              << options.seed << "\n"
              << tw::MilestoneTable::Runs(runs);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"torqueworks-sim: the factory game, headless and as fast as the CPU allows"};
    app.set_version_flag("--version", std::string("torqueworks-sim ").append(tw::GameVersion()));
    app.footer("\nData: " + tw::DataDirSummary() +
               ".\nWithout installed data beside the program, TORQUEWORKS_DATA_DIR=DIR reads it "
               "from DIR.");
    tw::SimOptions options;
    Describe(app, options);
    Commands commands;
    DescribeCommands(app, commands);
    Outputs outputs;
    DescribeOutputs(app, outputs);
    std::vector<tw::ScriptAction> script;
    try {
        app.parse(argc, argv);
        commands.hoursGiven = app.count("--hours") > 0;
        // ValidationError derives from ParseError, so a refused combination ends in the same
        // handler, with the same hint and exit code, as an error found by CLI11 itself.
        if (const std::string refused = CheckTogether(outputs, options, commands); !refused.empty())
            throw CLI::ValidationError(refused);
        // Every line is read before the game starts.
        commands.given = tw::ScriptReader::ReadLines(commands.lines);
        if (!commands.file.empty()) commands.read = tw::ScriptReader::ReadFile(commands.file);
        if (!outputs.script.empty()) script = tw::ScriptReader::ReadFile(outputs.script);
    } catch (const CLI::ParseError& e) {
        // CLI11 also throws for --help and --version, with exit code 0; app.exit prints their text
        // and returns that code, so asking for help is no failure.
        if (e.get_exit_code() == 0) return app.exit(e);
        std::cerr << "torqueworks-sim: " << e.what() << "\nRun with --help to see the options.\n";
        return kBadOptions;
    } catch (const tw::ScriptError& e) {
        std::cerr << "torqueworks-sim: " << e.what() << "\nRun with --help to see the commands.\n";
        return kBadOptions;
    }
    tw::QuitSignals::Install();
    // Data and save errors name their file and field; anything else still
    // ends with a message and exit code 1, never an abort.
    try {
        return outputs.runs > 1 ? RunMany(options, outputs)
                                : Run(options, outputs, commands, script);
    } catch (const std::exception& e) {
        std::cerr << "torqueworks-sim: " << e.what() << "\n";
    }
    // Reached only through the handler above, since both calls in the try block return directly.
    return kFailed;
}
