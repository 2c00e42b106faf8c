/*
 * Picks the save folder from the first usable setting and creates its missing parts from the top
 * down. Unset and empty variables count the same, and failures are thrown as SaveStoreError.
 */
#include "platform/services/SaveLocation.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/services/SaveStoreError.h"

namespace tw {

namespace {

std::string Variable(const SaveLocation::Environment& environment, const char* name) {
    const char* value = environment(name);
    return value == nullptr ? std::string() : std::string(value);
}

void MakeOneFolder(const std::filesystem::path& folder, const std::string& wanted) {
    // An existing entry is accepted because parents are often there already. The stat call follows
    // links, so a link to a folder passes while a plain file is refused.
    if (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) {
        struct stat info {};
        if (::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return;
        throw SaveStoreError(
            wanted, "cannot be used as the save folder: " + folder.string() + " is not a folder");
    }
    throw SaveStoreError(
        wanted, "cannot create the save folder " + folder.string() + ": " + std::strerror(errno));
}

}  // namespace

std::string SaveLocation::Folder(const std::string& explicitFolder,
                                 const Environment& environment) {
    if (!explicitFolder.empty()) return explicitFolder;
    const std::string saveDir = Variable(environment, "TORQUEWORKS_SAVE_DIR");
    if (!saveDir.empty()) return saveDir;
    // The XDG rules say a relative value is invalid and must be ignored.
    const std::string dataHome = Variable(environment, "XDG_DATA_HOME");
    // "/data" gives "/data/torqueworks"; "data" is passed over and HOME is tried next.
    if (!dataHome.empty() && dataHome.front() == '/') return dataHome + "/torqueworks";
    const std::string home = Variable(environment, "HOME");
    if (!home.empty()) return home + "/.local/share/torqueworks";
    throw SaveStoreError("torqueworks",
                         "no save folder: none of TORQUEWORKS_SAVE_DIR, "
                         "XDG_DATA_HOME or HOME is set");
}

void SaveLocation::EnsureFolder(const std::string& folder) {
    std::filesystem::path partial;
    // "/a/b/" splits into "/", "a", "b" and an empty part for the trailing slash, so /a is made
    // first and then /a/b. Normalising beforehand means "a/../b" creates only b.
    for (const auto& part : std::filesystem::path(folder).lexically_normal()) {
        partial /= part;
        if (part.empty() || part == "/") continue;
        MakeOneFolder(partial, folder);
    }
}

}  // namespace tw
