/*
 * Plays the DataBase's level-up clip once on the caller's source, and does nothing when the source
 * or the DataBase is missing.
 */
#include "ui/PanelEffects.h"

#include "state/DataBase.h"

namespace tw {

void PlayPurchase(const Ref<AudioSource>& sound) {
    const DataBase* db = DataBase::Instance();
    if (AudioSource* source = sound.Get(); source != nullptr && db != nullptr)
        source->PlayOneShot(db->aclip_lvlUp);
}

}  // namespace tw
