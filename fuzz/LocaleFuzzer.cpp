// The locale tables: the first byte picks the table (by file name order) the
// rest replaces; the tables load or are refused with a DataError, and every
// text of a loaded table is filled with parameters without a crash.
#include <cstdint>
#include <string>

#include "FuzzFiles.h"
#include "platform/core/DataError.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/services/Localization.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static tw::FuzzFiles files(tw::DataPath("locale"));
    static const bool quiet = (tw::SetLogSink([](std::string_view, std::string_view) {}), true);
    (void)quiet;
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    files.Replace(static_cast<std::uint8_t>(data[0] - 'A'), text);
    try {
        tw::Localization localization(files.Folder());
        tw::LocalizationParams params;
        params.Set("0", "{1}");
        params.Set("timerFormatted", "<color=#FFFFFF>");
        for (const std::string& code : tw::Localization::AvailableLanguages()) {
            localization.SetLanguage(code);
            const tw::JsonReader table =
                tw::JsonReader::Load(files.Folder() + "/" + code + ".json");
            for (const std::string& key : table.Keys()) localization.Get(key, params);
        }
    } catch (const tw::DataError&) {
    }
    return 0;
}
