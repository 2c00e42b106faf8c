/*
 * Splits label markup into runs of text or sprites, each carrying the style in force where it
 * starts. Parser walks the text, handing what lies between angle brackets to Apply, which changes
 * the style stacks or adds a sprite run, and sending everything else to AppendText. The runs
 * gather in runs_ and are moved out at the end, so a Parser serves one Parse call.
 */
#include "platform/ui/RichText.h"

#include <charconv>

namespace tw {

namespace {

// Longer than any tag the game writes; bounds the search for '>' so a text
// full of '<' stays linear.
constexpr std::size_t kLongestTag = 32;

// The innermost open tag wins outright: a 50% size inside a 200% one gives 0.5, not 1.0, and
// popping it brings back 2.0.
struct Styles {
    std::vector<Vec4> colors;
    std::vector<float> sizes;

    std::optional<Vec4> Color() const {
        return colors.empty() ? std::nullopt : std::optional<Vec4>(colors.back());
    }
    float Size() const { return sizes.empty() ? 1.0f : sizes.back(); }
};

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != prefix[i]) return false;
    }
    return true;
}

bool EqualsNoCase(std::string_view text, std::string_view word) {
    return text.size() == word.size() && StartsWithNoCase(text, word);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// At most four digits, so the value stays within 9999 and cannot overflow. Signs are refused, so
// it is never negative, which would mark the run as text.
std::optional<int> SpriteIndex(std::string_view digits) {
    if (digits.empty() || digits.size() > 4) return std::nullopt;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Turns 150% into 1.5. The leading digit rule refuses a minus sign, which from_chars would take,
// and the fixed format makes 1e2% stop at the e, short of end, so it is refused too.
std::optional<float> Percent(std::string_view value) {
    if (value.size() < 2 || value.back() != '%' || value.front() < '0' || value.front() > '9') {
        return std::nullopt;
    }
    float percent = 0.0f;
    const char* end = value.data() + value.size() - 1;
    const auto [stop, error] =
        std::from_chars(value.data(), end, percent, std::chars_format::fixed);
    if (error != std::errc() || stop != end) return std::nullopt;
    return percent / 100.0f;
}

std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

class Parser {
public:
    std::vector<RichTextRun> Parse(std::string_view text) {
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '<') {
                const std::size_t close = text.find('>', i + 1);
                if (close != std::string_view::npos && close - i <= kLongestTag &&
                    Apply(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            // A refused tag loses only its opening bracket to the text; scanning resumes at the
            // next byte, so a valid tag beginning inside it still takes effect.
            AppendText(text[i]);
            ++i;
        }
        return std::move(runs_);
    }

private:
    // Applies a known, well-formed tag; false leaves it to be shown as text.
    bool Apply(std::string_view tag) {
        if (EqualsNoCase(tag, "/color")) return Pop(styles_.colors);
        if (EqualsNoCase(tag, "/size")) return Pop(styles_.sizes);
        if (StartsWithNoCase(tag, "color=")) {
            const auto color = ParseHexColor(Unquoted(tag.substr(6)));
            if (color) styles_.colors.push_back(*color);
            return color.has_value();
        }
        if (StartsWithNoCase(tag, "size=")) {
            const auto size = Percent(Unquoted(tag.substr(5)));
            if (size) styles_.sizes.push_back(*size);
            return size.has_value();
        }
        if (StartsWithNoCase(tag, "sprite=")) {
            const auto index = SpriteIndex(Unquoted(tag.substr(7)));
            if (index) runs_.push_back(RichTextRun{"", *index, styles_.Color(), styles_.Size()});
            return index.has_value();
        }
        return false;
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    void AppendText(char c) {
        const std::optional<Vec4> color = styles_.Color();
        const float size = styles_.Size();
        // Compares styles, not tags, so a colour opened and closed with nothing between leaves one
        // run. A sprite ends the run before it.
        if (runs_.empty() || runs_.back().sprite >= 0 || runs_.back().color != color ||
            runs_.back().relativeSize != size) {
            runs_.push_back(RichTextRun{"", -1, color, size});
        }
        runs_.back().text.push_back(c);
    }

    Styles styles_;
    std::vector<RichTextRun> runs_;
};

}  // namespace

std::vector<RichTextRun> ParseRichText(std::string_view text) { return Parser().Parse(text); }

std::optional<Vec4> ParseHexColor(std::string_view hex) {
    if (hex.empty() || hex.front() != '#' || (hex.size() != 7 && hex.size() != 9))
        return std::nullopt;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Six digits run k over 0 to 2 and leave alpha at 1; eight also fill it. The pair 80 gives 8 *
    // 16 + 0 = 128, so 128 / 255, about 0.502.
    for (std::size_t k = 0; 1 + 2 * k < hex.size(); ++k) {
        const int high = HexDigit(hex[1 + 2 * k]);
        const int low = HexDigit(hex[2 + 2 * k]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[k] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Vec4(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace tw
