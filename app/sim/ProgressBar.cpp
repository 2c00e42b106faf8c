/*
 * Draws a text bar over itself on one terminal line and estimates the time left from the pace so
 * far.
 */
#include "ProgressBar.h"

#include <string>

namespace tw {

void ProgressBar::Show(std::int64_t done) {
    constexpr int kWidth = 40;
    const int percent = total_ > 0 ? static_cast<int>(done * 100 / total_) : 100;
    // Redraws only when the whole percent changes; shown_ starts at -1, so the first call draws
    // even at 0%.
    if (percent == shown_) return;
    shown_ = percent;
    const int filled = percent * kWidth / 100;
    const std::string bar = std::string(static_cast<std::size_t>(filled), '#') +
                            std::string(static_cast<std::size_t>(kWidth - filled), '.');
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started_;
    // 25 of 100 done after 10 s gives 10 * 75 / 25 = 30 s left.
    const double left = done > 0 ? spent.count() * static_cast<double>(total_ - done) / done : 0.0;
    std::fprintf(out_, "\r[%s] %3d%%  %4.0f s left ", bar.c_str(), percent, left);
    std::fflush(out_);
}

void ProgressBar::Finish() {
    std::fprintf(out_, "\r%*s\r", 64, "");
    std::fflush(out_);
}

}  // namespace tw
