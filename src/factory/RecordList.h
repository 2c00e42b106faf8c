#pragma once
// Entries of the save record's per-building lists. A list absent from an
// older record reads as the default and is created, at its new-game length
// and values, when it is first written.
#include <cstddef>
#include <optional>
#include <vector>

namespace tw {

template <class T>
T RecordEntry(const std::optional<std::vector<T>>& list, int index, T fallback) {
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->size()) return fallback;
    return (*list)[static_cast<std::size_t>(index)];
}

// `fresh` is the whole list of a new game, used when the record has none or
// a shorter one.
template <class T>
void SetRecordEntry(std::optional<std::vector<T>>& list, int index, T value,
                    const std::vector<T>& fresh) {
    if (index < 0) return;
    if (!list) list = fresh;
    const std::size_t at = static_cast<std::size_t>(index);
    for (std::size_t i = list->size(); i <= at; ++i) {
        list->push_back(i < fresh.size() ? fresh[i] : value);
    }
    (*list)[at] = value;
}

}  // namespace tw
