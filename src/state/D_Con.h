#pragma once
#include "platform/scene/Component.h"
#include "platform/services/PlayerNotice.h"
#include "state/Dt.h"

namespace tw {

class SaveStore;

// Holds the save record in memory and stores it whole under "Dt".
class D_Con : public Component {
public:
    static constexpr const char* kRecordKey = "Dt";
    // Where a stored record that cannot be read is kept aside; the next ones
    // go under "Dt_damaged_2", "Dt_damaged_3", ...
    static constexpr const char* kDamagedRecordKey = "Dt_damaged";

    static D_Con* Instance();

    Dt data;

    void Save();
    // Replaces `data` with the stored record; keeps it when none is stored or
    // the stored one cannot be read (that one is kept aside, not overwritten).
    // A record with fields it cannot read loads the rest and is kept aside as
    // well. Either way the player is told (Services' notices).
    void Load();

    void Awake() override;
    void OnDestroy() override;

private:
    static std::string KeepAside(SaveStore& store, const std::string& text);
    static void Tell(const PlayerNotice& notice);

    static D_Con* instance_;
};

}  // namespace tw
