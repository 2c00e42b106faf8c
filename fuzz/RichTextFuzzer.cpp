// The label markup parser: any text gives runs without a crash, no run is
// empty text, and sizes and colours stay finite.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/ui/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const tw::RichTextRun& run : tw::ParseRichText(text)) {
        if (run.sprite < 0 && run.text.empty()) std::abort();
        if (!std::isfinite(run.relativeSize)) std::abort();
        if (run.color && !std::isfinite(run.color->x + run.color->y + run.color->z + run.color->w))
            std::abort();
    }
    return 0;
}
