#pragma once
// The background music, two tracks taking turns for as long as the game
// runs, and the two sound settings: music on or off, effects on or off. Each
// setting mutes its group of audio sources (and the bus's group of that kind,
// so sources made later are silent too) and is saved per key at once and
// with every record save.
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class AudioSource;
class D_Con;
class UiImage;
class UiSwitch;

class MusicManager : public Component {
public:
    Ref<D_Con> d_con;
    Ref<AudioSource> audioSource;  // the music player on this object
    std::string clip_0 = "music_0", clip_1 = "music_1";
    int activeClip = -1;
    bool sfxMuted = false;
    bool musicMuted = false;
    Ref<UiSwitch> toggle_sfx, toggle_music;  // on means audible
    std::string sprite_toggle_on, sprite_toggle_off;
    Ref<UiImage> img_toggle_sfx, img_toggle_music;
    std::vector<Ref<AudioSource>> audioSources_sfx, audioSources_music;

    void PlayNextTrack();
    void TurnMusic(bool _value);
    void TurnSFX(bool _value);

    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void PlayActive();
    void Adopt(bool sfx, bool music);
    void ApplyMutes();
    void RefreshToggles();
    void StoreKeys() const;
    void Load();
    void Load_New();
    void Save_New();
};

}  // namespace tw
