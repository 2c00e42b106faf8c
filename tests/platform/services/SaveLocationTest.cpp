/*
 * Checks how the save folder is chosen and then how it is made on disk. Folder takes the
 * environment as a lookup function, so the cases run on plain maps and leave the real environment
 * alone. EnsureFolder works on real folders inside a TempFolder, where the permission bits can be
 * read back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>

#include "platform/services/SaveLocation.h"
#include "platform/services/SaveStoreError.h"
#include "platform/services/TempFolder.h"

namespace tw {
namespace {

TEST(SaveLocationTest, ExplicitFolderThenVariableThenXdgThenHome) {
    struct Case {
        const char* name;
        std::string explicitFolder;
        std::map<std::string, std::string> environment;
        std::string expected;
    };
    const std::map<std::string, std::string> all = {
        {"TORQUEWORKS_SAVE_DIR", "/saves"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}};
    const std::vector<Case> cases = {
        {"explicit wins", "/chosen", all, "/chosen"},
        {"variable", "", all, "/saves"},
        {"xdg", "", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/torqueworks"},
        {"relative xdg is ignored",
         "",
         {{"XDG_DATA_HOME", "rel"}, {"HOME", "/home/p"}},
         "/home/p/.local/share/torqueworks"},
        {"empty values are unset",
         "",
         {{"TORQUEWORKS_SAVE_DIR", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}},
         "/home/p/.local/share/torqueworks"},
    };
    for (const auto& c : cases) {
        // Behaves like getenv: null for an unset name, but a pointer to an empty string for a name
        // set to nothing, so both kinds of unset are covered. The pointer stays valid because the
        // map outlives the call.
        const auto lookup = [&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(SaveLocation::Folder(c.explicitFolder, lookup), c.expected) << c.name;
    }
    // With no explicit folder and no variable set there is nowhere to save, which has to be an
    // error and not a guess.
    EXPECT_THROW(SaveLocation::Folder("", [](const char*) -> const char* { return nullptr; }),
                 SaveStoreError);
}

TEST(SaveLocationTest, MissingFoldersAreCreatedPrivateAndExistingOnesKeepTheirMode) {
    TempFolder folder;
    ::chmod(folder.Path().c_str(), 0755);
    // Two levels are missing and the path ends in a slash; both levels must come out with mode
    // 0700.
    SaveLocation::EnsureFolder(folder / "share/torqueworks/");
    for (const char* created : {"share", "share/torqueworks"}) {
        struct stat info {};
        ASSERT_EQ(::stat((folder / created).c_str(), &info), 0) << created;
        EXPECT_EQ(info.st_mode & 0777, 0700u) << created;
    }
    struct stat info {};
    ::stat(folder.Path().c_str(), &info);
    // The parent was set to 0755 beforehand so that a wrongly applied 0700 would show here.
    EXPECT_EQ(info.st_mode & 0777, 0755u);
    SaveLocation::EnsureFolder(folder / "share/torqueworks");  // already there: fine
}

}  // namespace
}  // namespace tw
