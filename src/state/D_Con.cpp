#include "state/D_Con.h"

#include "platform/core/Log.h"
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
    if (instance_ == this) instance_ = nullptr;
}

void D_Con::Save() {
    if (SaveStore* store = Services::Get().store) store->SetRecord(kRecordKey, data.ToJson());
}

void D_Con::Load() {
    SaveStore* store = Services::Get().store;
    if (store == nullptr) return;
    const std::optional<std::string> text = store->GetRecord(kRecordKey);
    if (!text) return;
    if (std::optional<Dt> stored = Dt::FromJson(*text)) {
        data = std::move(*stored);
        return;
    }
    LogWarning("the saved record cannot be read; it is kept aside and the game goes on");
    if (!store->GetRecord(kDamagedRecordKey)) store->SetRecord(kDamagedRecordKey, *text);
}

}  // namespace tw
