/*
 * Plays two tracks in turn and carries two mute flags between the switches, the audio sources, the
 * bus and the saves. PlayActive starts a track and schedules PlayNextTrack, which flips the track
 * and calls PlayActive again. A switch reaches the flags through TurnMusic or TurnSFX, which also
 * store the keys; a load reaches them through Adopt, which stores nothing. Both paths run
 * ApplyMutes and RefreshToggles, so sound and pictures follow the same flags.
 */
#include "audio/MusicManager.h"

#include "platform/anim/AudioBus.h"
#include "platform/anim/AudioSource.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSwitch.h"
#include "state/D_Con.h"
#include "state/Save_Load.h"

namespace tw {

namespace {

constexpr const char* kSfxKey = "sfxMuted";
constexpr const char* kMusicKey = "musicMuted";

void MuteAll(const std::vector<Ref<AudioSource>>& sources, bool muted) {
    for (const Ref<AudioSource>& source : sources) {
        if (AudioSource* s = source.Get()) s->SetMute(muted);
    }
}

}  // namespace

void MusicManager::Awake() {
    if (!audioSource) audioSource = gameObject().GetComponent<AudioSource>();
}

void MusicManager::OnEnable() {
    Listen(Save_Load::saveAllDataEvent_New, [this] { Save_New(); });
    Listen(Save_Load::loadAllDataEvent, [this] { Load(); });
    Listen(Save_Load::loadAllDataEvent_New, [this] { Load_New(); });
}

void MusicManager::Start() {
    d_con = D_Con::Instance();
    // PlayActive takes 0 as clip_0 and any other number as clip_1.
    activeClip = scene().random().Range(0, 2);
    PlayActive();
    if (UiSwitch* t = toggle_music.Get()) Listen(t->onChange, [this, t] { TurnMusic(t->isOn()); });
    if (UiSwitch* t = toggle_sfx.Get()) Listen(t->onChange, [this, t] { TurnSFX(t->isOn()); });
}

void MusicManager::PlayActive() {
    AudioSource* player = audioSource.Get();
    // Without a player nothing is scheduled either, so the turn-taking stops here.
    if (player == nullptr) return;
    player->clip = activeClip == 0 ? clip_0 : clip_1;
    player->Play();
    // The next track follows when this one ends; an unknown length waits a minute.
    const float length = AudioBus::Instance().ClipLength(player->clip);
    Invoke(length > 0.0f ? length : 60.0f, [this] { PlayNextTrack(); });
}

void MusicManager::PlayNextTrack() {
    activeClip = activeClip == 0 ? 1 : 0;
    PlayActive();
}

void MusicManager::TurnMusic(bool _value) {
    // The switch says audible and the flag says muted, hence the negation: switched on (true)
    // gives false.
    musicMuted = !_value;
    ApplyMutes();
    RefreshToggles();
    StoreKeys();
}

void MusicManager::TurnSFX(bool _value) {
    sfxMuted = !_value;
    ApplyMutes();
    RefreshToggles();
    StoreKeys();
}

void MusicManager::ApplyMutes() {
    MuteAll(audioSources_music, musicMuted);
    MuteAll(audioSources_sfx, sfxMuted);
    AudioBus::Instance().SetMuted(AudioGroup::Music, musicMuted);
    AudioBus::Instance().SetMuted(AudioGroup::Effects, sfxMuted);
}

void MusicManager::RefreshToggles() {
    if (UiImage* img = img_toggle_music.Get())
        img->picture = musicMuted ? sprite_toggle_off : sprite_toggle_on;
    if (UiImage* img = img_toggle_sfx.Get())
        img->picture = sfxMuted ? sprite_toggle_off : sprite_toggle_on;
}

void MusicManager::StoreKeys() const {
    Save_Load::SaveBool(kSfxKey, sfxMuted);
    Save_Load::SaveBool(kMusicKey, musicMuted);
}

void MusicManager::Adopt(bool sfx, bool music) {
    sfxMuted = sfx;
    musicMuted = music;
    ApplyMutes();
    // The switches are set without notice because a notice would run TurnMusic or TurnSFX and
    // write the keys during a load.
    if (UiSwitch* t = toggle_music.Get()) t->SetIsOnWithoutNotify(!musicMuted);
    if (UiSwitch* t = toggle_sfx.Get()) t->SetIsOnWithoutNotify(!sfxMuted);
    RefreshToggles();
}

void MusicManager::Load() {
    // A key that was never stored counts as not muted.
    Adopt(Save_Load::HasKey(kSfxKey) && Save_Load::LoadBool(kSfxKey),
          Save_Load::HasKey(kMusicKey) && Save_Load::LoadBool(kMusicKey));
}

// A record never saved keeps everything audible.
void MusicManager::Load_New() {
    // d_con is filled in Start, so a load that comes sooner asks for the instance.
    const D_Con* record = d_con ? d_con.Get() : D_Con::Instance();
    const bool saved = record != nullptr && record->data.save == 1;
    Adopt(saved && record->data.sfxMuted, saved && record->data.musicMuted);
}

void MusicManager::Save_New() {
    // The keys come first so that they are stored even when there is no record to fill.
    StoreKeys();
    D_Con* record = d_con ? d_con.Get() : D_Con::Instance();
    if (record == nullptr) return;
    record->data.sfxMuted = sfxMuted;
    record->data.musicMuted = musicMuted;
}

}  // namespace tw
