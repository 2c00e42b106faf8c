/*
 * A first-in, first-out queue, filled by direct calls or by draining a store until it has no
 * notice left.
 */
#include "platform/services/PlayerNotices.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/services/SaveStore.h"
#include "platform/services/Services.h"

namespace tw {

void PlayerNotices::Add(const PlayerNotice& notice) {
    // Logged ahead of the duplicate test, so a repeat of a waiting notice still reaches the log.
    // Duplicates match in both key and values.
    LogWarning("Notice for the player: " + notice.Text(Services::Get().localization));
    if (std::find(pending_.begin(), pending_.end(), notice) == pending_.end())
        pending_.push_back(notice);
}

void PlayerNotices::CollectFrom(SaveStore* store) {
    if (store == nullptr) return;
    while (std::optional<PlayerNotice> notice = store->TakeNotice()) Add(*notice);
}

std::optional<PlayerNotice> PlayerNotices::Take() {
    if (pending_.empty()) return std::nullopt;
    PlayerNotice notice = std::move(pending_.front());
    pending_.pop_front();
    return notice;
}

}  // namespace tw
