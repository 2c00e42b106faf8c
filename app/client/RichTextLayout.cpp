#include "RichTextLayout.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

constexpr float kSlack = 0.5f;  // pixels of rounding a line may exceed the box by

bool SameStyle(const PlacedRun& a, const PlacedRun& b) {
    return a.sprite < 0 && b.sprite < 0 && a.color == b.color && a.pixels == b.pixels;
}

bool IsSpace(const PlacedRun& piece) {
    return piece.sprite < 0 && piece.text.find_first_not_of(' ') == std::string::npos;
}

// The code point of the three-byte UTF-8 character at `i`, 0 when there is none.
unsigned ThreeByteCodeAt(const std::string& text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    if (i + 2 >= text.size() || (byte(i) & 0xF0) != 0xE0) return 0;
    return (byte(i) & 0x0Fu) << 12 | (byte(i + 1) & 0x3Fu) << 6 | (byte(i + 2) & 0x3Fu);
}

// Katakana (with the long-vowel mark) spell words, mostly borrowed ones: a
// label keeps such a word whole rather than breaking inside it.
bool IsKatakana(unsigned code) {
    return (code >= 0x30A1 && code <= 0x30FA) || code == 0x30FC ||
           (code >= 0xFF66 && code <= 0xFF9F);
}

// Marks that may not begin a line: they stay with the character before them.
bool ClosesLine(unsigned code) {
    switch (code) {
        case 0x2026:  // …
        case 0x3001:  // 、
        case 0x3002:  // 。
        case 0x300D:  // 」
        case 0x300F:  // 』
        case 0xFF01:  // ！
        case 0xFF09:  // ）
        case 0xFF0C:  // ，
        case 0xFF1A:  // ：
        case 0xFF1B:  // ；
        case 0xFF1F:  // ？
            return true;
        default:
            return false;
    }
}

// Bytes of the closing marks from `i` on.
std::size_t ClosingMarksAt(const std::string& text, std::size_t i) {
    std::size_t n = 0;
    while (ClosesLine(ThreeByteCodeAt(text, i + n))) n += 3;
    return n;
}

// Bytes of the UTF-8 character at `i` when it is Chinese, Japanese or Korean
// script, which may break between any two characters, with the closing marks
// after it; 0 otherwise.
std::size_t IdeographAt(const std::string& text, std::size_t i) {
    const unsigned code = ThreeByteCodeAt(text, i);
    const bool cjk = (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xAC00 && code <= 0xD7AF) ||
                     (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF);
    return cjk && !IsKatakana(code) ? 3 + ClosingMarksAt(text, i + 3) : 0;
}

// The space between two digit groups of an amount ("1 234 567") does not break.
bool IsDigitGroupGap(const std::string& text, std::size_t i) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return text[i] == ' ' && i > 0 && i + 1 < text.size() && digit(text[i - 1]) &&
           digit(text[i + 1]);
}

// Words, runs of spaces, single ideographs and line breaks of one text run, in order.
template <class Emit>
void SplitWords(const std::string& text, Emit emit) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            emit(std::string_view("\n"));
            ++i;
            continue;
        }
        if (const std::size_t n = IdeographAt(text, i)) {
            emit(std::string_view(text).substr(i, n));
            i += n;
            continue;
        }
        const bool space = text[i] == ' ';
        std::size_t j = i;
        while (j < text.size() && text[j] != '\n' && IdeographAt(text, j) == 0 &&
               ((text[j] == ' ') == space || (!space && IsDigitGroupGap(text, j))))
            ++j;
        if (!space) j += ClosingMarksAt(text, j);
        emit(std::string_view(text).substr(i, j - i));
        i = j;
    }
}

// How far along the free room of the box (0 start, 1 end) the block sits, per
// axis: the alignments run row by row from the top-left, three to a row.
static_assert(static_cast<int>(UiTextAlign::Center) == 4 &&
              static_cast<int>(UiTextAlign::BottomRight) == 8);
Vec2 ShareOf(UiTextAlign align) {
    const int index = static_cast<int>(align);
    return Vec2(static_cast<float>(index % 3), static_cast<float>(index / 3)) * 0.5f;
}

}  // namespace

float RichTextLayout::Advance(const PlacedRun& piece) const {
    if (piece.sprite >= 0) return piece.pixels * kIconAdvance;
    return metrics_.Width(piece.text, piece.pixels);
}

void RichTextLayout::Append(std::vector<Line>& lines, PlacedRun piece, float boxWidth,
                            bool wrap) const {
    if (piece.text == "\n") {
        lines.emplace_back();
        return;
    }
    piece.width = Advance(piece);
    Line* line = &lines.back();
    const bool space = IsSpace(piece);
    if (wrap && !space && !line->runs.empty() && line->width + piece.width > boxWidth + kSlack) {
        lines.emplace_back();
        line = &lines.back();
    }
    if (space && line->runs.empty() && lines.size() > 1)
        return;  // a wrapped line starts with a word
    line->width += piece.width;
    line->tallest = std::max(line->tallest, piece.pixels);
    if (!line->runs.empty() && SameStyle(line->runs.back(), piece)) {
        line->runs.back().text += piece.text;
        line->runs.back().width += piece.width;
    } else {
        line->runs.push_back(std::move(piece));
    }
}

void RichTextLayout::TrimEnd(Line& line) const {
    while (!line.runs.empty() && line.runs.back().sprite < 0) {
        PlacedRun& last = line.runs.back();
        const std::size_t end = last.text.find_last_not_of(' ');
        if (end == std::string::npos) {
            line.width -= last.width;
            line.runs.pop_back();
            continue;
        }
        if (end + 1 < last.text.size()) {
            last.text.erase(end + 1);
            const float width = metrics_.Width(last.text, last.pixels);
            line.width -= last.width - width;
            last.width = width;
        }
        return;
    }
}

TextBlock RichTextLayout::Layout(const std::vector<RichTextRun>& runs, float pixels, Vec2 box,
                                 UiTextAlign align, bool wrap) const {
    std::vector<Line> lines(1);
    for (const RichTextRun& run : runs) {
        const float size = pixels * run.relativeSize;
        if (!(size > 0.0f) || !std::isfinite(size)) continue;  // "<size=0%>", a broken layout
        if (run.sprite >= 0) {
            Append(lines, PlacedRun{"", run.sprite, run.color, size}, box.x, wrap);
            continue;
        }
        SplitWords(run.text, [&](std::string_view word) {
            Append(lines, PlacedRun{std::string(word), -1, run.color, size}, box.x, wrap);
        });
    }
    TextBlock block;
    block.pixels = pixels;
    std::vector<float> tops;
    for (Line& line : lines) {
        // Trailing spaces take no room: a right- or centre-aligned line ends at its last word.
        TrimEnd(line);
        if (line.tallest == 0.0f) line.tallest = pixels;
        tops.push_back(block.size.y);
        block.size.y += line.tallest * kLineSpacing;
        block.size.x = std::max(block.size.x, line.width);
        if (line.width > box.x + kSlack) block.fits = false;
    }
    block.size.y -= lines.back().tallest * (kLineSpacing - 1.0f);
    if (block.size.y > box.y + kSlack) block.fits = false;
    const Vec2 share = ShareOf(align);
    const float y0 = (box.y - block.size.y) * share.y;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        Line& line = lines[l];
        float x = (box.x - line.width) * share.x;
        for (PlacedRun& piece : line.runs) {
            const float top = y0 + tops[l] + (line.tallest - piece.pixels) * kAscent;
            piece.position = Vec2(x, top);
            x += piece.width;
            if (piece.sprite >= 0) {
                // The icon's square is centred on its text line and drawn a little larger.
                const float side = piece.pixels * kIconSize;
                piece.position += Vec2((piece.width - side) * 0.5f, (piece.pixels - side) * 0.5f);
                piece.width = side;
                piece.pixels = side;
            }
            block.runs.push_back(std::move(piece));
        }
    }
    return block;
}

TextBlock RichTextLayout::LayoutToFit(const std::vector<RichTextRun>& runs, float minPixels,
                                      float maxPixels, Vec2 box, UiTextAlign align,
                                      bool wrap) const {
    // Binary search over whole pixels: a smaller size never needs more room.
    int lo = static_cast<int>(std::ceil(minPixels));
    int hi = static_cast<int>(std::floor(maxPixels));
    TextBlock best = Layout(runs, minPixels, box, align, wrap);
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        TextBlock block = Layout(runs, static_cast<float>(mid), box, align, wrap);
        if (block.fits) {
            best = std::move(block);
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

TextBlock RichTextLayout::Label(const UiLabel& label, float perUnit, Vec2 box) const {
    if (label.autoSize) {
        return LayoutToFit(label.Runs(), label.fontSizeMin * perUnit, label.fontSizeMax * perUnit,
                           box, label.alignment, label.wordWrap);
    }
    return Layout(label.Runs(), label.fontSize * perUnit, box, label.alignment, label.wordWrap);
}

}  // namespace tw
