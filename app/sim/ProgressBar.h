#pragma once
// A one-line progress bar redrawn in place on a terminal.
#include <cstdint>
#include <cstdio>

namespace tw {

class ProgressBar {
public:
    ProgressBar(std::FILE* out, std::int64_t total) : out_(out), total_(total) {}

    void Show(std::int64_t done);
    // Clears the line, so what follows starts at its beginning.
    void Finish();

private:
    std::FILE* out_;
    std::int64_t total_;
    int shown_ = -1;
};

}  // namespace tw
