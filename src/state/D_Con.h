#pragma once
#include "platform/scene/Component.h"
#include "state/Dt.h"

namespace tw {

// Holds the save record in memory and stores it whole under "Dt".
class D_Con : public Component {
public:
    static constexpr const char* kRecordKey = "Dt";
    // Where a stored record that cannot be read is kept aside.
    static constexpr const char* kDamagedRecordKey = "Dt_damaged";

    static D_Con* Instance();

    Dt data;

    void Save();
    // Replaces `data` with the stored record; keeps it when none is stored or
    // the stored one cannot be read (that one is kept aside, not overwritten).
    void Load();

    void Awake() override;
    void OnDestroy() override;

private:
    static D_Con* instance_;
};

}  // namespace tw
