/*
 * Keeps the game's save record in memory and moves it to and from the save store as JSON text.
 * Save writes whatever `data` holds; Load parses the stored text and replaces `data` only when
 * parsing succeeds. Damaged text is copied under another key before play goes on, since the next
 * Save overwrites the main one.
 */
#include "state/D_Con.h"

#include "platform/core/Log.h"
#include "platform/services/PlayerNotices.h"
#include "platform/services/SaveStore.h"
#include "platform/services/Services.h"

namespace tw {

D_Con* D_Con::instance_ = nullptr;

D_Con* D_Con::Instance() { return instance_; }

void D_Con::Awake() {
    instance_ = this;
    data = Dt{};
}

void D_Con::OnDestroy() {
    // A newer holder may have registered already, and its pointer must survive this one's end.
    if (instance_ == this) instance_ = nullptr;
}

void D_Con::Save() {
    if (SaveStore* store = Services::Get().store) store->SetRecord(kRecordKey, data.ToJson());
}

void D_Con::Load() {
    SaveStore* store = Services::Get().store;
    if (store == nullptr) return;
    const std::optional<std::string> text = store->GetRecord(kRecordKey);
    // With no stored record, `data` keeps the defaults that Awake gave it.
    if (!text) return;
    std::vector<std::string> unreadable;
    std::optional<Dt> stored = Dt::FromJson(*text, &unreadable);
    if (!stored) {
        const std::string kept = KeepAside(*store, *text);
        Tell(kept.empty() ? PlayerNotice{"notice_record_unreadable", {}}
                          : PlayerNotice{"notice_record_kept", {{"kept", kept}}});
        return;
    }
    if (!unreadable.empty()) {
        std::string fields;
        for (const std::string& field : unreadable) fields += (fields.empty() ? "" : ", ") + field;
        // The whole original text is kept, not just the bad fields, so nothing is lost when the
        // partly read record is saved later.
        const std::string kept = KeepAside(*store, *text);
        Tell(kept.empty()
                 ? PlayerNotice{"notice_values_unreadable", {{"fields", fields}}}
                 : PlayerNotice{"notice_values_kept", {{"fields", fields}, {"kept", kept}}});
    }
    data = std::move(*stored);
}

// The first free name of Dt_damaged, Dt_damaged_2, ...: a second damaged record
// never replaces the first. Empty when the copy could not be stored.
std::string D_Con::KeepAside(SaveStore& store, const std::string& text) {
    // If Dt_damaged and Dt_damaged_2 exist, the loop stops at Dt_damaged_3.
    std::string key = kDamagedRecordKey;
    for (int n = 2; store.HasKey(key); ++n)
        key = std::string(kDamagedRecordKey) + "_" + std::to_string(n);
    // The write goes through a batch because CommitBatch reports whether it succeeded, and the
    // player's notice depends on that.
    store.BeginBatch();
    store.SetRecord(key, text);
    return store.CommitBatch() ? key : std::string();
}

void D_Con::Tell(const PlayerNotice& notice) {
    if (PlayerNotices* notices = Services::Get().notices) {
        notices->Add(notice);
    } else {
        // Without a notice list the message still reaches the log.
        LogWarning(notice.Text(Services::Get().localization));
    }
}

}  // namespace tw
