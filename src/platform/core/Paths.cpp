/*
 * Finds the data folder by trying candidates in order and remembers how it was found. Nothing is
 * cached, so each DataDir or DataPath call searches again.
 */
#include "platform/core/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tw {

namespace {

namespace fs = std::filesystem;

// A data folder is one that holds the economy table.
bool HoldsData(const std::string& dir) {
    std::error_code error;
    // The error code overload makes an unreadable or missing folder count as no data instead of
    // throwing.
    return !dir.empty() && fs::is_regular_file(fs::path(dir) / "economy.json", error);
}

std::string ProgramPath() {
    std::error_code error;
    const fs::path path = fs::read_symlink("/proc/self/exe", error);
    // An empty path passes through InstalledDataDir as "" and fails HoldsData, so the search moves
    // on to the next candidate.
    return error ? std::string() : path.string();
}

struct Found {
    std::string dir;
    const char* how;
};

Found FindDataDir() {
    if (std::string beside = InstalledDataDir(ProgramPath()); HoldsData(beside))
        return {beside, "beside the program"};
    const char* variable = std::getenv("TORQUEWORKS_DATA_DIR");
    // A variable set to an empty text counts as unset.
    if (variable != nullptr && *variable != '\0') return {variable, "from TORQUEWORKS_DATA_DIR"};
    return {TW_DATA_DIR, "the source tree's"};
}

}  // namespace

std::string InstalledDataDir(const std::string& program) {
    const fs::path folder = fs::path(program).parent_path();
    // "/torqueworks" has the root as its folder, which is its own parent, and "bin/torqueworks"
    // has nothing above "bin"; both give an empty result.
    if (!folder.has_parent_path() || folder == folder.parent_path()) return "";
    return (folder.parent_path() / "share" / "torqueworks").string();
}

std::string DataDir() { return FindDataDir().dir; }

std::string DataPath(const std::string& relative) { return DataDir() + "/" + relative; }

std::string DataDirSummary() {
    const Found found = FindDataDir();
    return found.dir + " (" + found.how + ")";
}

}  // namespace tw
