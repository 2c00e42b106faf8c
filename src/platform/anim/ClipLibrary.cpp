/*
 * Loads all clip sets of a folder up front and hands them out by name. A DataError from one file
 * leaves LoadFolder, so a partly filled library is never returned.
 */
#include "platform/anim/ClipLibrary.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/core/DataError.h"

namespace tw {

ClipLibrary ClipLibrary::LoadFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::vector<fs::path> files;
    // With an error code the iterator does not throw; a failed open or step ends the loop and is
    // reported below.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->path().extension() == ".json") files.push_back(it->path());
    }
    if (error) throw DataError(folder, "", "cannot read the folder: " + error.message());
    // Directory order is unspecified; sorting makes the load order, and the first fault reported,
    // repeatable.
    std::sort(files.begin(), files.end());
    ClipLibrary library;
    library.folder_ = folder;
    for (const fs::path& file : files) library.sets_.push_back(ClipSet::Load(file.string()));
    return library;
}

std::shared_ptr<const ClipSet> ClipLibrary::Get(std::string_view setName) const {
    for (const auto& set : sets_) {
        if (set->name() == setName) return set;
    }
    throw DataError(folder_ + "/" + std::string(setName) + ".json", "", "no such clip set");
}

}  // namespace tw
