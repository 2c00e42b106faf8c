// The scene layout, read from its folder as the game does: the first byte
// picks the file (by name order) the rest replaces. Anything loads or is
// refused with a DataError.
#include <cstdint>
#include <string>

#include "FuzzFiles.h"
#include "platform/core/DataError.h"
#include "platform/core/Paths.h"
#include "scenes/SceneLayoutReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static tw::FuzzFiles files(tw::DataPath("scene"));
    if (size == 0) return 0;
    files.Replace(static_cast<std::uint8_t>(data[0] - '0'),
                  std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    try {
        tw::SceneLayoutReader::Load(files.Folder());
    } catch (const tw::DataError&) {
    }
    return 0;
}
