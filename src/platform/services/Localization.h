#pragma once
// Texts by key in the player's language. Every language's table is read and
// checked when the service is made (data/locale/<code>.json: an object of
// key -> text), so a broken table stops the program at start with the file and
// the position. A key the current table lacks is taken from en-US, the
// reference table; a key no table has reads as the key itself. Both are
// logged once per key.
//
// The player's choice can be kept in a save store (KeepChoiceIn): the kept
// language is taken at once and every later switch is written there.
//
// Texts may name parameters in braces, "{0}" or "{timerFormatted}", filled
// from the caller's LocalizationParams; a parameter without a value stays as
// written. Values are inserted as they are, never expanded again.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Delegate.h"
#include "platform/services/LocalizationParams.h"

namespace tw {

class SaveStore;

class Localization {
public:
    static constexpr std::string_view kReferenceLanguage = "en-US";
    static constexpr const char* kChoiceKey = "language";

    // Tables from the data folder's locale/ (or from `folder`).
    Localization();
    explicit Localization(const std::string& folder);

    // The languages the game offers, in the order of the language panel.
    static const std::vector<std::string>& AvailableLanguages();
    // A code's position among them, -1 for a code outside the list.
    static int LanguageIndex(std::string_view code);

    const std::string& CurrentLanguage() const;
    // An unknown code selects en-US (logged). Subscribers hear of every change.
    void SetLanguage(std::string_view code);
    // Takes the language kept in `store` (a code no longer offered is left
    // alone) and keeps every later choice there; null keeps nothing.
    void KeepChoiceIn(SaveStore* store);

    std::string Get(const std::string& key) const;
    std::string Get(const std::string& key, const LocalizationParams& params) const;
    // The text of `key` in the table of `code` (an unknown code reads en-US's),
    // e.g. every language's own name for the language panel.
    std::string GetIn(std::string_view code, const std::string& key) const;

    // Language-change handlers; unsubscribing during the notification is safe.
    void Subscribe(const void* owner, std::function<void()> handler);
    void Unsubscribe(const void* owner);

private:
    using Table = std::map<std::string, std::string, std::less<>>;
    static Table LoadTable(const std::string& path);
    const std::string& Lookup(const std::string& key) const;
    static std::string Fill(std::string_view text, const LocalizationParams& params,
                            const std::string& key);

    std::vector<Table> tables_;  // by AvailableLanguages() position; 0 is en-US
    std::size_t current_ = 0;
    SaveStore* choiceStore_ = nullptr;
    Delegate changed_;
};

}  // namespace tw
