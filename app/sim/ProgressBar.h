#pragma once
// A one-line progress bar with the time left, redrawn in place; the program
// draws it only when the error output is a terminal.
#include <chrono>
#include <cstdint>
#include <cstdio>

namespace tw {

class ProgressBar {
public:
    ProgressBar(std::FILE* out, std::int64_t total)
        : out_(out), total_(total), started_(std::chrono::steady_clock::now()) {}

    void Show(std::int64_t done);
    // Clears the line, so what follows starts at its beginning.
    void Finish();

private:
    std::FILE* out_;
    std::int64_t total_;
    std::chrono::steady_clock::time_point started_;
    int shown_ = -1;
};

}  // namespace tw
