// Runs the real program on SDL's offscreen video driver with silent audio and
// reads its screenshots back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <stb_image.h>
#include <sys/wait.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/services/TempFolder.h"

extern char** environ;

namespace {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* At(int x, int y) const {
        return &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    }
};

// Where one run of the program lives: a working folder for what a test asks it
// to write and a home of its own, so the player's real home and save folder
// stay out of reach and parallel tests never meet. Removed with the test.
class Sandbox {
public:
    Sandbox() {
        std::filesystem::create_directory(Home());
        std::filesystem::create_directory(Work());
    }
    std::string Home() const { return root_ / "home"; }
    std::string Work() const { return root_ / "work"; }
    std::string operator/(const std::string& name) const { return Work() + "/" + name; }

    // Every file under `folder`, relative to it.
    static std::set<std::string> FilesIn(const std::string& folder) {
        std::set<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_directory())
                files.insert(std::filesystem::relative(entry.path(), folder).string());
        }
        return files;
    }

    // Exit code of the program run with `args`, no shell involved; `audio` is
    // SDL's audio driver setting and what goes with it.
    int Run(const std::vector<std::string>& args,
            const std::vector<std::string>& audio = {"SDL_AUDIODRIVER=dummy"},
            const std::string& output = "") const {
        std::vector<std::string> env{"SDL_VIDEODRIVER=offscreen", "HOME=" + Home(),
                                     "XDG_CACHE_HOME=" + (root_ / "cache")};
        env.insert(env.end(), audio.begin(), audio.end());
        for (char** e = environ; *e != nullptr; ++e) {
            if (!Replaced(*e)) env.emplace_back(*e);
        }
        std::vector<std::string> argv{TW_CLIENT_EXE};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> argp = Pointers(argv);
        std::vector<char*> envp = Pointers(env);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, Work().c_str());
        if (!output.empty()) {
            posix_spawn_file_actions_addopen(&actions, 1, output.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0644);
        }
        pid_t pid = 0;
        const int spawned =
            posix_spawn(&pid, TW_CLIENT_EXE, &actions, nullptr, argp.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) return -1;
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    // What the sandbox sets itself, or leaves to follow from HOME.
    static bool Replaced(const char* variable) {
        for (const char* name : {"SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=", "HOME=", "XDG_CACHE_HOME=",
                                 "XDG_DATA_HOME=", "XDG_CONFIG_HOME=", "TORQUEWORKS_SAVE_DIR="}) {
            if (std::strncmp(variable, name, std::strlen(name)) == 0) return true;
        }
        return false;
    }
    static std::vector<char*> Pointers(std::vector<std::string>& strings) {
        std::vector<char*> out;
        for (std::string& s : strings) out.push_back(s.data());
        out.push_back(nullptr);
        return out;
    }

    tw::TempFolder root_;
};

Image Load(const std::string& path) {
    Image image;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &image.width, &image.height, &channels, 3);
    if (data == nullptr) return image;
    image.rgb.assign(data, data + static_cast<std::size_t>(image.width) * image.height * 3);
    stbi_image_free(data);
    return image;
}

// Mean brightness of a square block.
double Mean(const Image& image, int x0, int y0, int size) {
    double sum = 0.0;
    for (int y = y0; y < y0 + size; ++y) {
        for (int x = x0; x < x0 + size; ++x) {
            const unsigned char* p = image.At(x, y);
            sum += p[0] + p[1] + p[2];
        }
    }
    return sum / (3.0 * size * size);
}

class ClientSmokeTest : public ::testing::Test {
protected:
    Sandbox sandbox;
};

TEST_F(ClientSmokeTest, RendersAGameFrameWorthLookingAt) {
    const std::string shot = sandbox / "smoke.png";
    ASSERT_EQ(sandbox.Run({"--screenshot", shot, "--frames", "30"}), 0);
    const Image image = Load(shot);
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);
    std::set<int> colours;
    for (std::size_t i = 0; i + 2 < image.rgb.size(); i += 3) {
        colours.insert((image.rgb[i] >> 3) << 10 | (image.rgb[i + 1] >> 3) << 5 |
                       (image.rgb[i + 2] >> 3));
    }
    EXPECT_GT(colours.size(), 300u) << "the frame is nearly flat";
    const double centre = Mean(image, 250, 460, 40);
    const int corners[4][2] = {{0, 0}, {520, 0}, {0, 940}, {520, 940}};
    int differing = 0;
    for (const auto& c : corners)
        differing += std::abs(Mean(image, c[0], c[1], 20) - centre) > 8.0 ? 1 : 0;
    EXPECT_GE(differing, 3) << "the centre looks like the corners: no factory drawn?";
    // A run of fixed frames keeps nothing: no save in the home, nothing beside the screenshot.
    EXPECT_EQ(Sandbox::FilesIn(sandbox.Home()), std::set<std::string>{});
    EXPECT_EQ(Sandbox::FilesIn(sandbox.Work()), std::set<std::string>{"smoke.png"});
}

TEST_F(ClientSmokeTest, SameSeedSameFramesAndTheShadowProfileShows) {
    const std::string a = sandbox / "same_a.png";
    const std::string b = sandbox / "same_b.png";
    const std::string flat = sandbox / "flat.png";
    const std::vector<std::string> size{"--width",  "270", "--height",  "480",
                                        "--frames", "12",  "--no-sound"};
    auto with = [&](std::vector<std::string> extra) {
        extra.insert(extra.end(), size.begin(), size.end());
        return extra;
    };
    ASSERT_EQ(sandbox.Run(with({"--screenshot", a})), 0);
    ASSERT_EQ(sandbox.Run(with({"--screenshot", b})), 0);
    ASSERT_EQ(sandbox.Run(with({"--screenshot", flat, "--no-shadows"})), 0);
    const Image first = Load(a);
    ASSERT_EQ(first.width, 270);
    ASSERT_EQ(first.height, 480);
    EXPECT_TRUE(first.rgb == Load(b).rgb) << "two runs of the same seed drew different frames";
    const Image unshadowed = Load(flat);
    ASSERT_EQ(unshadowed.rgb.size(), first.rgb.size());
    std::size_t changed = 0;
    for (std::size_t i = 0; i < first.rgb.size(); i += 3)
        changed += first.rgb[i] != unshadowed.rgb[i] ? 1 : 0;
    EXPECT_GT(changed, first.rgb.size() / 3 / 50) << "switching shadows off changed almost nothing";
}

// The settings' switch selects the profile at once: switched off there, the
// frame is the one --no-shadows draws, and not the one with shadows (the runs
// press as often, so the game moves alike).
TEST_F(ClientSmokeTest, TheShadowsSwitchDrivesTheProfileLive) {
    auto run = [&](const std::string& name, const std::string& first, bool noShadows) {
        const std::string shot = sandbox / name;
        std::vector<std::string> args{"--width",
                                      "270",
                                      "--height",
                                      "480",
                                      "--frames",
                                      "12",
                                      "--no-sound",
                                      "--screenshot",
                                      shot,
                                      "--do",
                                      "open Settings",
                                      "--do",
                                      "wait 0.5",  // the panel slides in
                                      "--do",
                                      "press " + first,
                                      "--do",
                                      "press toggle_music",
                                      "--do",
                                      "back",
                                      "--do",
                                      "wait 1"};
        if (noShadows) args.push_back("--no-shadows");
        EXPECT_EQ(sandbox.Run(args), 0) << name;
        return Load(shot);
    };
    const Image switched = run("switched.png", "toggle_shadows", false);
    const Image flat = run("flat.png", "toggle_shadows", true);
    const Image shadowed = run("shadowed.png", "toggle_music", false);
    EXPECT_TRUE(switched.rgb == flat.rgb) << "the switch left the shadows on";
    EXPECT_FALSE(switched.rgb == shadowed.rgb);
}

TEST_F(ClientSmokeTest, AGameInASaveFolderIsSavedOnQuitAndLoadsAgain) {
    const std::string dir = sandbox / "save_folder";
    const std::vector<std::string> args{"--save-dir", dir,   "--frames", "90", "--no-sound",
                                        "--width",    "135", "--height", "240"};
    ASSERT_EQ(sandbox.Run(args), 0);
    const std::string db = dir + "/save.db";
    ASSERT_TRUE(std::filesystem::exists(db)) << "nothing saved on quit";
    EXPECT_GT(std::filesystem::file_size(db), 0u);
    EXPECT_EQ(sandbox.Run(args), 0) << "the saved game does not load";
    EXPECT_EQ(Sandbox::FilesIn(sandbox.Home()), std::set<std::string>{})
        << "saved beside --save-dir";
}

TEST_F(ClientSmokeTest, TheGameIsHeard) {
    const std::string wav = sandbox / "sound.raw";
    ASSERT_EQ(sandbox.Run({"--frames", "90", "--width", "135", "--height", "240"},
                          {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + wav}),
              0);
    std::ifstream in(wav, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 10000u);
    std::size_t loud = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto sample = static_cast<std::int16_t>(
            static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
        loud += std::abs(sample) > 500 ? 1 : 0;
    }
    EXPECT_GT(loud, bytes.size() / 2 / 20) << "the mixed output is nearly silent: no music?";
}

// Mean colour of a region, per channel.
std::array<double, 3> MeanColour(const Image& image, int x0, int y0, int width, int height) {
    std::array<double, 3> sum{};
    for (int y = y0; y < y0 + height; ++y) {
        for (int x = x0; x < x0 + width; ++x) {
            for (int c = 0; c < 3; ++c) sum[c] += image.At(x, y)[c];
        }
    }
    for (double& channel : sum) channel /= static_cast<double>(width) * height;
    return sum;
}

// Enough frames for a loading screen to have given way to the game, at full
// resolution, which a busy machine would otherwise lower for one run of a pair;
// a game past the tutorials, whose HUD shows and whose buildings answer taps.
std::vector<std::string> Settled(std::vector<std::string> args) {
    for (const char* arg : {"--frames", "90", "--no-sound", "--no-shadows", "--render-scale", "1",
                            "--tutorial", "skip"})
        args.emplace_back(arg);
    return args;
}

TEST_F(ClientSmokeTest, TheInterfaceLayerIsDrawnOverTheFactory) {
    const std::string with = sandbox / "interface.png";
    const std::string without = sandbox / "no_interface.png";
    ASSERT_EQ(sandbox.Run(Settled({"--screenshot", with})), 0);
    ASSERT_EQ(sandbox.Run(Settled({"--screenshot", without, "--no-interface"})), 0);
    const Image hud = Load(with);
    const Image bare = Load(without);
    ASSERT_EQ(hud.width, 540);
    ASSERT_EQ(bare.rgb.size(), hud.rgb.size());
    // The HUD's top bar, 196 of 1920 layout units high, covers the top of the window.
    const int barHeight = 960 * 196 / 1920;
    std::size_t changed = 0;
    for (int y = 0; y < barHeight; ++y) {
        for (int x = 0; x < hud.width; ++x) {
            const unsigned char* a = hud.At(x, y);
            const unsigned char* b = bare.At(x, y);
            changed +=
                std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 24 ? 1 : 0;
        }
    }
    EXPECT_GT(changed, static_cast<std::size_t>(hud.width * barHeight * 9 / 10))
        << "no top bar drawn";
    // A dark navy band, bluer than it is red.
    const auto bar = MeanColour(hud, 0, 8, hud.width, barHeight - 16);
    EXPECT_LT(bar[0] + bar[1] + bar[2], 3 * 90.0);
    EXPECT_GT(bar[2], bar[0] + 15.0);
    // Below it the interface leaves the factory alone.
    EXPECT_EQ(Mean(hud, 250, 600, 40), Mean(bare, 250, 600, 40));
}

// A tap on producer 0 (the same tap a player makes, through the hit test and
// the tap rule) opens its panel, which slides in and is drawn over the factory.
// Pixels near white in a box: text drawn on the navy panel.
int WhiteIn(const Image& image, int x0, int y0, int x1, int y1) {
    int white = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const unsigned char* p = image.At(x, y);
            white += (p[0] > 200 && p[1] > 200 && p[2] > 200) ? 1 : 0;
        }
    }
    return white;
}

TEST_F(ClientSmokeTest, ATapOpensTheProducerPanelAndItIsDrawn) {
    const std::string tapped = sandbox / "tapped.png";
    const std::string plain = sandbox / "plain.png";
    const std::string printed = sandbox / "printed.txt";
    ASSERT_EQ(
        sandbox.Run(Settled({"--screenshot", tapped, "--do", "tap F_Producer_0", "--do", "dump"}),
                    {"SDL_AUDIODRIVER=dummy"}, printed),
        0);
    ASSERT_EQ(sandbox.Run(Settled({"--screenshot", plain})), 0);
    std::ifstream file(printed);
    const std::string out{std::istreambuf_iterator<char>(file), {}};
    EXPECT_NE(out.find("tap F_Producer_0: shown panel_Producer"), std::string::npos) << out;
    for (const char* text :
         {R"("text_c0_Header": "Chassis Press")", R"("text_c0_levelValue": "Level 0")",
          R"("text_c1_button_upgradePrice": "<sprite=0> 10")", R"("text_c0_nrOfRobots": "1/4")"}) {
        EXPECT_NE(out.find(text), std::string::npos) << text;
    }
    const Image panel = Load(tapped);
    const Image factory = Load(plain);
    ASSERT_EQ(panel.rgb.size(), factory.rgb.size());
    // The panel covers the factory down to its booster row, in navy.
    EXPECT_NE(Mean(panel, 250, 600, 40), Mean(factory, 250, 600, 40));
    const auto card = MeanColour(panel, 20, 700, 500, 60);
    EXPECT_GT(card[2], card[0] + 15.0) << "not the navy of the panel";
    EXPECT_LT(card[0] + card[1] + card[2], 3 * 90.0);
    // The title on the top bar, the producer's name and its level name read in white.
    EXPECT_GT(WhiteIn(panel, 150, 120, 390, 165), 200) << "no title drawn";
    EXPECT_GT(WhiteIn(panel, 190, 205, 350, 235), 150) << "no producer name drawn";
    EXPECT_GT(WhiteIn(panel, 120, 258, 200, 278), 60) << "no level name drawn";
    EXPECT_LT(WhiteIn(panel, 190, 205, 350, 235), 160 * 30 / 2) << "white floor, not text on navy";
}

TEST_F(ClientSmokeTest, MistakesGiveClearExitCodes) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    const std::string unwritable = sandbox / "no/such/folder/shot.png";
    const Case cases[] = {
        {{"--help"}, 0},
        {{"--version"}, 0},
        {{"--frames", "0"}, 2},
        {{"--width", "wide"}, 2},
        {{"--no-such-option"}, 2},
        {{"--screenshot", "x.png"}, 2},  // a screenshot needs --frames
        {{"--preset", "half"}, 2},
        {{"--screenshot", unwritable, "--frames", "1", "--no-sound"}, 1},
        {{"--do", "tapp F_Office"}, 2},
        {{"--language", "xx"}, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(sandbox.Run(c.args), c.exitCode) << c.args.front();
}

}  // namespace
