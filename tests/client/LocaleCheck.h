#pragma once
// What is wrong with one language's table against the English one: keys it
// lacks or adds, texts that lost or changed a named parameter ("{0}") or a
// rich-text tag ("<sprite=0>", "<color=#2AC566>", "<size=180%>"), and
// characters the interface's font atlas cannot draw. One line per problem,
// naming the language and the key, so a failing test says what to fix.
#include <map>
#include <string>
#include <vector>

#include "Fonts.h"

namespace tw {

using LocaleTable = std::map<std::string, std::string>;

class LocaleCheck {
public:
    explicit LocaleCheck(const Fonts& fonts) : fonts_(fonts) {}

    std::vector<std::string> Problems(const std::string& code, const LocaleTable& table,
                                      const LocaleTable& reference) const;

    static LocaleTable Load(const std::string& path);
    // Parameters and tags of a text, sorted: a translation may move them.
    static std::vector<std::string> Markup(const std::string& text);

private:
    // Code points of `text` that a face the labels draw with lacks.
    std::vector<unsigned> MissingGlyphs(const std::string& text) const;

    const Fonts& fonts_;
};

}  // namespace tw
