// The economy tables: any text loads or is refused with a DataError.
#include <cstdint>
#include <string>

#include "platform/core/DataError.h"
#include "platform/core/JsonReader.h"
#include "state/EconomyTables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        tw::EconomyTables::FromReader(tw::JsonReader::FromText(text, "economy.json"));
    } catch (const tw::DataError&) {
    }
    return 0;
}
