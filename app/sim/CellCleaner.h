#pragma once
// How an automatic player cleans the solar cells: it taps every cell whose
// dirty look shows on the roof and counts the cleanings that paid, so it
// knows what cleaning brings it a minute.
#include <cstdint>
#include <string>

namespace tw {

class SimSession;

class CellCleaner {
public:
    explicit CellCleaner(SimSession& session) : session_(session) {}

    static bool IsCell(const std::string& building);
    // Taps the dirty cells; true when one paid.
    bool Clean();
    // Cleanings that paid a minute, since the player first looked at the roof.
    double PerMinute() const;

private:
    SimSession& session_;
    std::int64_t firstLook_ = -1;  // frame
    int paid_ = 0;
};

}  // namespace tw
