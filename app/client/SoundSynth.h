#pragma once
// The game's sounds, made in code at start-up: mono samples in [-1, 1].
// Everything is deterministic (a fixed noise seed), so a clip is the same on
// every run and can be tested.
#include <vector>

namespace tw {

enum class SoundClip { Button, CoinPop, CoinAdd, LevelUp, Sale, Barrier, Welding, Explosion, Servo };
inline constexpr int kSoundClipCount = 9;

class SoundSynth {
public:
    explicit SoundSynth(int sampleRate) : rate_(sampleRate) {}

    std::vector<float> Clip(SoundClip clip) const;
    // Two short loops that end where they begin: 0 is the factory's busy
    // tune, 1 the calm one.
    std::vector<float> Music(int track) const;
    // Played at `pitch` times the speed; a negative pitch plays it backwards.
    static std::vector<float> AtPitch(const std::vector<float>& samples, float pitch);

private:
    struct Note {
        float start;     // seconds
        float length;    // seconds
        float frequency; // Hz
        float volume;
        int voice;       // 0 bass, 1 lead, 2 kick, 3 hat, 4 pad
    };
    std::vector<float> Buffer(float seconds) const;
    void Render(std::vector<float>& out, const Note& note) const;
    std::vector<float> Song(const std::vector<Note>& notes, float seconds) const;
    static void Normalise(std::vector<float>& samples, float peak);

    std::vector<float> Tone(float seconds, float from, float to, float decay) const;
    std::vector<float> Coin() const;
    std::vector<float> Arpeggio(const std::vector<float>& frequencies, float step) const;
    std::vector<float> Bell() const;
    std::vector<float> Motor(float seconds, float from, float to) const;
    std::vector<float> Crackle(float seconds) const;
    std::vector<float> Boom() const;

    int rate_;
};

}  // namespace tw
