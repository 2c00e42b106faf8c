#pragma once
namespace tw {

class AudioSource;

// The sound source on the database object that panels play their purchase
// clips on, made the first time it is asked for; null without a database.
AudioSource* DatabaseSound();

}  // namespace tw
