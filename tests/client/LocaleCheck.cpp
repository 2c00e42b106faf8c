/*
 * Compares a translation with the English table and words each difference as a line of text. Load
 * reads a table from JSON, Markup extracts the parts a translator must keep, and MissingGlyphs
 * decodes the text and asks the baked fonts about each character. Problems joins these, so the
 * fonts must be built before it is called.
 */
#include "LocaleCheck.h"

#include <algorithm>
#include <cstdio>
#include <regex>

#include "platform/core/JsonReader.h"

namespace tw {

namespace {

// The code points of UTF-8 text; a malformed byte reads as U+FFFD.
std::vector<unsigned> CodePoints(const std::string& text) {
    std::vector<unsigned> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the length: 110 means two bytes, 1110 three, and what is
        // left counts as four.
        const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : 4;
        // The mask drops the length bits. For C3 A9, C3 & 1F leaves 3, and the next byte's low six
        // bits make 3 << 6 | 29, which is U+00E9.
        unsigned code = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t k = 1; k < length; ++k) {
            // Past the end of the text a 0 stands in; it fails the continuation test below, so a
            // cut-off character turns into U+FFFD.
            const auto next = i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
            if (next >> 6 != 2) code = 0xFFFD;
            if (code != 0xFFFD) code = code << 6 | (next & 0x3Fu);
        }
        points.push_back(code);
        i += length;
    }
    return points;
}

std::string Hex(unsigned code) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", code);
    return text;
}

}  // namespace

LocaleTable LocaleCheck::Load(const std::string& path) {
    const JsonReader file = JsonReader::Load(path);
    LocaleTable table;
    for (const std::string& key : file.Keys()) table[key] = file[key].String();
    return table;
}

std::vector<std::string> LocaleCheck::Markup(const std::string& text) {
    static const std::regex kMarkup(R"(\{[^{}]*\}|<[^<>]*>)");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kMarkup);
         it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    // Sorting ignores order but keeps duplicates, so losing one of two equal tags is still
    // noticed.
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<unsigned> LocaleCheck::MissingGlyphs(const std::string& text) const {
    std::vector<unsigned> missing;
    for (const unsigned code : CodePoints(text)) {
        if (code < 0x20) continue;  // line breaks
        for (const ImFont* face : {fonts_.body(), fonts_.label(Fonts::kLabelSizes[0])}) {
            // The range test comes before the cast, as a 16-bit ImWchar would turn U+1F600 into
            // U+F600 and look up another character.
            const bool drawable =
                code <= 0xFFFF && face->FindGlyphNoFallback(static_cast<ImWchar>(code)) != nullptr;
            if (!drawable) {
                missing.push_back(code);
                // One face lacking the character is enough; going on could list it twice.
                break;
            }
        }
    }
    return missing;
}

std::vector<std::string> LocaleCheck::Problems(const std::string& code, const LocaleTable& table,
                                               const LocaleTable& reference) const {
    std::vector<std::string> problems;
    for (const auto& [key, english] : reference) {
        const auto it = table.find(key);
        if (it == table.end()) {
            problems.push_back(code + ": '" + key + "' is missing");
            // With no text to compare, the remaining checks are skipped for this key.
            continue;
        }
        if (Markup(it->second) != Markup(english))
            problems.push_back(code + ": '" + key +
                               "' does not keep the parameters and tags of \"" + english +
                               "\": \"" + it->second + "\"");
        for (const unsigned missing : MissingGlyphs(it->second))
            problems.push_back(code + ": '" + key + "' has " + Hex(missing) +
                               ", which the font atlas lacks");
    }
    // The first loop sees English keys only, so added keys need this second pass.
    for (const auto& entry : table) {
        if (reference.count(entry.first) == 0)
            problems.push_back(code + ": '" + entry.first + "' is not in en-US");
    }
    return problems;
}

}  // namespace tw
