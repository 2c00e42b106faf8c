#include <gtest/gtest.h>

#include "platform/core/Paths.h"

namespace tw {
namespace {

struct InstalledCase {
    const char* program;
    const char* data;
};

TEST(PathsTest, TheInstalledDataFolderIsTheShareFolderBesideTheProgramsFolder) {
    const InstalledCase cases[] = {
        {"/usr/bin/torqueworks", "/usr/share/torqueworks"},
        {"/opt/tw/bin/torqueworks-sim", "/opt/tw/share/torqueworks"},
        {"/home/p/Games/tw/bin/torqueworks", "/home/p/Games/tw/share/torqueworks"},
        {"/torqueworks", ""},  // no folder above the program's own
        {"torqueworks", ""},
        {"", ""},
    };
    for (const InstalledCase& c : cases)
        EXPECT_EQ(InstalledDataDir(c.program), c.data) << c.program;
}

// The test program lives in the build folder, where nothing is installed: the
// data comes from the variable when it is set, else from the source tree, and
// the summary says which.
TEST(PathsTest, ABuildFolderProgramReadsTheSourceTreeOrTheVariable) {
    const std::string summary = DataDirSummary();
    EXPECT_EQ(summary.rfind(DataDir() + " (", 0), 0u) << summary;
    EXPECT_TRUE(summary.find("the source tree's") != std::string::npos ||
                summary.find("from TORQUEWORKS_DATA_DIR") != std::string::npos)
        << summary;
    EXPECT_EQ(DataPath("economy.json"), DataDir() + "/economy.json");
}

}  // namespace
}  // namespace tw
