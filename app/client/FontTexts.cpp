/*
 * Collects every value of every .json table in a folder, repeats included. A folder that cannot be
 * opened throws from directory_iterator.
 */
#include "FontTexts.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/JsonReader.h"

namespace tw {

std::vector<std::string> FontTexts(const std::string& localeFolder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(localeFolder)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting gives the same sequence of texts on every machine.
    std::sort(files.begin(), files.end());
    std::vector<std::string> texts;
    for (const auto& file : files) {
        const JsonReader table = JsonReader::Load(file.string());
        for (const std::string& key : table.Keys()) texts.push_back(table[key].String());
    }
    return texts;
}

}  // namespace tw
