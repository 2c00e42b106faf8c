/*
 * Looks up the sound source on the database's object and adds one only when none is there, so
 * callers share it.
 */
#include "scenes/DatabaseSound.h"

#include "platform/anim/AudioSource.h"
#include "state/DataBase.h"

namespace tw {

AudioSource* DatabaseSound() {
    DataBase* db = DataBase::Instance();
    if (db == nullptr) return nullptr;
    GameObject& object = db->gameObject();
    if (AudioSource* source = object.GetComponent<AudioSource>()) return source;
    return &object.AddComponent<AudioSource>();
}

}  // namespace tw
