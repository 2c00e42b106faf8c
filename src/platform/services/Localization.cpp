/*
 * Loads one table per offered language and answers lookups from the current one, then from table
 * 0, then with the key itself. The tables, current_ and LanguageIndex share the order of
 * AvailableLanguages, so the position found for a code indexes its table directly. Get with
 * parameters passes the found text through Fill. SetLanguage moves current_, hands the choice to
 * the store if one is set, and then notifies subscribers.
 */
#include "platform/services/Localization.h"

#include <algorithm>

#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/services/SaveStore.h"

namespace tw {

namespace {

// An empty name fails, so "{}" in a text stays as written.
bool IsParameterName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               c == '_';
    });
}

}  // namespace

Localization::Localization() : Localization(DataPath("locale")) {}

Localization::Localization(const std::string& folder) {
    for (const std::string& code : AvailableLanguages()) {
        tables_.push_back(LoadTable(folder + "/" + code + ".json"));
    }
}

const std::vector<std::string>& Localization::AvailableLanguages() {
    // en-US must stay first: position 0 is the starting language, the choice for an unknown code
    // and the fallback table.
    static const std::vector<std::string> codes = {"en-US", "pl", "de", "zh-CN", "zh-TW", "es",
                                                   "pt-BR", "fr", "it", "ru",    "ko",    "ja"};
    return codes;
}

Localization::Table Localization::LoadTable(const std::string& path) {
    const JsonReader file = JsonReader::Load(path);
    Table table;
    for (const std::string& key : file.Keys()) table.emplace(key, file[key].String());
    return table;
}

const std::string& Localization::CurrentLanguage() const { return AvailableLanguages()[current_]; }

int Localization::LanguageIndex(std::string_view code) {
    const auto& codes = AvailableLanguages();
    const auto found = std::find(codes.begin(), codes.end(), code);
    return found == codes.end() ? -1 : static_cast<int>(found - codes.begin());
}

void Localization::SetLanguage(std::string_view code) {
    const int found = LanguageIndex(code);
    if (found < 0) {
        LogWarning("localisation: unknown language '" + std::string(code) + "', using " +
                   std::string(kReferenceLanguage));
    }
    const std::size_t next = found < 0 ? 0 : static_cast<std::size_t>(found);
    // Choosing the current language again neither writes nor notifies; an unknown code while en-US
    // is current also ends here.
    if (next == current_) return;
    current_ = next;
    if (choiceStore_ != nullptr) choiceStore_->SetString(kChoiceKey, CurrentLanguage());
    changed_.Invoke();
}

void Localization::KeepChoiceIn(SaveStore* store) {
    // Detached while the kept language is applied, so SetLanguage does not write back the value
    // just read. Subscribers are still told if the language changes.
    choiceStore_ = nullptr;
    const std::optional<std::string> kept =
        store != nullptr ? store->GetString(kChoiceKey) : std::nullopt;
    if (kept && LanguageIndex(*kept) >= 0) SetLanguage(*kept);
    choiceStore_ = store;
}

// The result refers into a table or, for a missing key, to the caller's own argument, so it must
// not outlive that string; the public Get returns a copy.
const std::string& Localization::Lookup(const std::string& key) const {
    const Table& table = tables_[current_];
    if (const auto it = table.find(key); it != table.end()) return it->second;
    const Table& reference = tables_[0];
    if (const auto it = reference.find(key); it != reference.end()) {
        LogOnce("localisation: '" + key + "' missing in " + CurrentLanguage() + ", English shown");
        return it->second;
    }
    LogOnce("localisation: missing key '" + key + "'");
    return key;
}

std::string Localization::Get(const std::string& key) const { return Lookup(key); }

// Falls back as Lookup does, but logs nothing and leaves the current language alone.
std::string Localization::GetIn(std::string_view code, const std::string& key) const {
    const int at = LanguageIndex(code);
    const Table& table = tables_[at < 0 ? 0 : static_cast<std::size_t>(at)];
    if (const auto it = table.find(key); it != table.end()) return it->second;
    const Table& reference = tables_[0];
    const auto it = reference.find(key);
    return it != reference.end() ? it->second : key;
}

std::string Localization::Get(const std::string& key, const LocalizationParams& params) const {
    return Fill(Lookup(key), params, key);
}

// Copies the text piece by piece. With "0" set to "5", "Lv {0}" has its braces at 3 and 5: "Lv "
// is copied, "5" is added and the scan goes on at 6.
std::string Localization::Fill(std::string_view text, const LocalizationParams& params,
                               const std::string& key) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find('{', i);
        // A '{' with no '}' after it ends the loop, and the rest is appended unchanged.
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open + 1);
        if (close == std::string_view::npos) break;
        const std::string_view name = text.substr(open + 1, close - open - 1);
        out.append(text.substr(i, open - i));
        const std::string* value = IsParameterName(name) ? params.Find(name) : nullptr;
        if (value != nullptr) {
            out.append(*value);
            i = close + 1;
            continue;
        }
        if (IsParameterName(name)) {
            LogOnce("localisation: no value for {" + std::string(name) + "} in '" + key + "'");
        }
        // In "{a {0}" the first name read is "a {0", which is not valid; stepping past just that
        // brace lets the scan still find {0}.
        out.push_back('{');  // shown as written; look for the next brace after it
        i = open + 1;
    }
    out.append(text.substr(std::min(i, text.size())));
    return out;
}

void Localization::Subscribe(const void* owner, std::function<void()> handler) {
    changed_.Subscribe(owner, std::move(handler));
}

void Localization::Unsubscribe(const void* owner) { changed_.Unsubscribe(owner); }

}  // namespace tw
