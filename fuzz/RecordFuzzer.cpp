// The save record reader: any text reads or is refused without a crash, and
// a record that reads is written and read back to the same text (non-finite
// numbers included).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "state/Dt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> unreadable;
    const std::optional<tw::Dt> record = tw::Dt::FromJson(text, &unreadable);
    if (!record) return 0;
    const std::string saved = record->ToJson();
    std::vector<std::string> again;
    const std::optional<tw::Dt> back = tw::Dt::FromJson(saved, &again);
    if (!back || !again.empty() || back->ToJson() != saved) {
        std::fprintf(stderr, "the record does not load back as saved:\n%s\n", saved.c_str());
        std::abort();
    }
    return 0;
}
