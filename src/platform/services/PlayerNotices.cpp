#include "platform/services/PlayerNotices.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/services/SaveStore.h"

namespace tw {

void PlayerNotices::Add(const std::string& text) {
    LogWarning("Notice for the player: " + text);
    if (std::find(pending_.begin(), pending_.end(), text) == pending_.end())
        pending_.push_back(text);
}

void PlayerNotices::CollectFrom(SaveStore* store) {
    if (store == nullptr) return;
    while (std::optional<std::string> notice = store->TakeNotice()) Add(*notice);
}

std::optional<std::string> PlayerNotices::Take() {
    if (pending_.empty()) return std::nullopt;
    std::string text = std::move(pending_.front());
    pending_.pop_front();
    return text;
}

}  // namespace tw
