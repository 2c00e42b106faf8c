#pragma once
// The economy of a run as files: a CSV with one row per game minute and an
// SVG plot of money and income per minute over game time on a log scale,
// purchases marked as ticks along the bottom and prestiges as red lines.
// Numbers through DecimalText, so the files are the same on every machine.
#include <string>

namespace tw {

class SimRecorder;

class EconomyFiles {
public:
    static std::string Csv(const SimRecorder& recorder);
    static std::string Svg(const SimRecorder& recorder);
};

}  // namespace tw
