/*
 * Computes sounds sample by sample from simple waves and noise. Clip picks a recipe and scales its
 * peak to 0.8; Music lays out notes, which Song renders into one buffer and scales to 0.5. The
 * recipes share a pattern: a silent Buffer, a time t = i / rate_, a wave times a decay, and Edge
 * over both ends. Levels inside a recipe may pass 1, since the scaling comes last. AtPitch works
 * on finished samples and needs no synth.
 */
#include "SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace tw {

namespace {

// Phases here count whole turns; the sines need this factor to get radians.
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// A tiny fixed-seed generator: the sounds must not depend on the run.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    // Relies on unsigned wrap-around. The top 24 bits, divided by 2^23, give 0 up to just under 2,
    // so the result lies in [-1, 1): 0 gives -1 and 2^23 gives 0.
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    std::uint32_t state_;
};

// Phase 0 gives -1, 0.25 gives 0, 0.5 gives 1 and 0.75 gives 0 again.
float Triangle(float phase) { return 4.0f * std::abs(phase - std::floor(phase + 0.5f)) - 1.0f; }
float Square(float phase) { return phase - std::floor(phase) < 0.5f ? 1.0f : -1.0f; }
// Climbs from 0 at phase 0 towards 1, then drops to -1 at phase 0.5.
float Saw(float phase) { return 2.0f * (phase - std::floor(phase + 0.5f)); }
// A short fade at both ends keeps clips from clicking.
float Edge(float t, float length, float fade = 0.004f) {
    return std::clamp(std::min(t, length - t) / fade, 0.0f, 1.0f);
}
// Twelve semitones double the pitch: 12 gives 880 Hz, -12 gives 220 Hz.
float NoteHz(int semitonesFromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f); }

}  // namespace

std::vector<float> SoundSynth::Buffer(float seconds) const {
    return std::vector<float>(static_cast<std::size_t>(seconds * static_cast<float>(rate_)), 0.0f);
}

// Scales quiet sounds up as well as loud ones down: a top of 1.6 with a peak of 0.8 halves every
// sample.
void SoundSynth::Normalise(std::vector<float>& samples, float peak) {
    float top = 0.0f;
    for (float s : samples) top = std::max(top, std::abs(s));
    // Silence stays as it is, which also avoids dividing by zero.
    if (top <= 0.0f) return;
    for (float& s : samples) s *= peak / top;
}

std::vector<float> SoundSynth::Tone(float seconds, float from, float to, float decay) const {
    std::vector<float> out = Buffer(seconds);
    float phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate_);
        const float f = from + (to - from) * t / seconds;
        // The phase is summed because the pitch slides. Using f * t instead would overshoot: a
        // slide from 1100 to 700 Hz would end at 300 Hz.
        phase += f / static_cast<float>(rate_);
        out[i] = (std::sin(kTau * phase) + 0.25f * Square(phase * 2.0f)) * std::exp(-t * decay) *
                 Edge(t, seconds);
    }
    return out;
}

std::vector<float> SoundSynth::Coin() const {
    // Two bright notes, the second held: the classic pick-up.
    std::vector<float> out = Buffer(0.32f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate_);
        const bool second = t > 0.07f;
        // Semitones 14 and 19 are about 988 and 1319 Hz.
        const float f = second ? NoteHz(19) : NoteHz(14);
        // Time restarts with the second note, so its decay begins at full level.
        const float local = second ? t - 0.07f : t;
        out[i] = (0.6f * Square(f * t) + 0.4f * Triangle(f * t)) * std::exp(-local * (second ? 9.0f : 4.0f)) *
                 Edge(t, 0.32f);
    }
    return out;
}

std::vector<float> SoundSynth::Arpeggio(const std::vector<float>& frequencies, float step) const {
    // The last note gets 0.35 s to ring out: four notes of 0.075 s make 0.65 s.
    const float seconds = step * static_cast<float>(frequencies.size()) + 0.35f;
    std::vector<float> out = Buffer(seconds);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate_);
        // During the tail t / step runs past the last note, so the index is held there. The list
        // must not be empty, or size() - 1 would wrap.
        const auto k = std::min(static_cast<std::size_t>(t / step), frequencies.size() - 1);
        const float local = t - step * static_cast<float>(k);
        const float f = frequencies[k];
        const float decay = (k + 1 == frequencies.size()) ? 5.0f : 14.0f;
        out[i] = (0.5f * Square(f * t) + 0.5f * Triangle(f * t * 2.0f)) * std::exp(-local * decay) *
                 Edge(t, seconds);
    }
    return out;
}

std::vector<float> SoundSynth::Bell() const {
    // The till: a drawer's click, then a bright inharmonic ring.
    std::vector<float> out = Buffer(0.8f);
    Noise noise(7);
    const float partials[] = {2093.0f, 2637.0f, 3136.0f, 4186.0f};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate_);
        float ring = 0.0f;
        // The partials weigh 1, 1/2, 1/3 and 1/4.
        for (int p = 0; p < 4; ++p) ring += std::sin(kTau * partials[p] * t) / static_cast<float>(p + 1);
        // The click fades out within 20 ms and the ring enters at 40 ms, leaving a short silence
        // between them.
        const float click = t < 0.02f ? noise.Next() * (1.0f - t / 0.02f) : 0.0f;
        const float ringStart = std::max(t - 0.04f, 0.0f);
        out[i] = click * 0.8f + (t > 0.04f ? ring * std::exp(-ringStart * 5.0f) * 0.5f : 0.0f);
        out[i] *= Edge(t, 0.8f);
    }
    return out;
}

std::vector<float> SoundSynth::Motor(float seconds, float from, float to) const {
    std::vector<float> out = Buffer(seconds);
    float phase = 0.0f;
    float smooth = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate_);
        // The pitch slides and also wavers by 4 Hz either way, seven times a second.
        const float f = from + (to - from) * t / seconds + 4.0f * std::sin(kTau * 7.0f * t);
        phase += f / static_cast<float>(rate_);
        const float raw = Saw(phase) + 0.5f * Saw(phase * 2.0f);
        // The factor acts once per sample, so the cutoff moves with rate_.
        smooth += (raw - smooth) * 0.18f;  // one-pole low-pass takes the edge off the saw
        // The loudness swings between 0.5 and 1, 23 times a second.
        out[i] = smooth * (0.75f + 0.25f * std::sin(kTau * 23.0f * t)) * Edge(t, seconds, 0.03f);
    }
    return out;
}

std::vector<float> SoundSynth::Crackle(float seconds) const {
    std::vector<float> out = Buffer(seconds);
    Noise noise(11);
    float gate = 0.0f;
    float previous = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate_);
        // Every 220 samples the level is drawn again, full or a quarter. The draw uses the same
        // noise sequence as the sizzle, so changing the interval changes the samples too.
        if (i % 220 == 0) gate = noise.Next() > 0.1f ? 1.0f : 0.25f;
        const float n = noise.Next();
        out[i] = (n - previous) * gate * Edge(t, seconds, 0.02f);  // high-passed sizzle
        previous = n;
    }
    return out;
}

std::vector<float> SoundSynth::Boom() const {
    std::vector<float> out = Buffer(1.0f);
    Noise noise(3);
    float low = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate_);
        // The filter factor falls from 0.22 towards 0.02, so the noise grows duller as it dies
        // away.
        low += (noise.Next() - low) * (0.02f + 0.2f * std::exp(-t * 12.0f));
        // Multiplying the falling frequency by t doubles the fall: the pitch heard goes from 55 Hz
        // to 5 Hz over the second.
        const float thump = std::sin(kTau * (55.0f - 25.0f * t) * t) * std::exp(-t * 6.0f);
        out[i] = (low * 3.0f * std::exp(-t * 3.5f) + thump) * Edge(t, 1.0f);
    }
    return out;
}

std::vector<float> SoundSynth::Clip(SoundClip clip) const {
    std::vector<float> out;
    // There is no default: a new SoundClip value without a case would come out as an empty buffer.
    switch (clip) {
        case SoundClip::Button: out = Tone(0.06f, 1100.0f, 700.0f, 60.0f); break;
        case SoundClip::CoinPop: out = Tone(0.12f, 900.0f, 1900.0f, 22.0f); break;
        case SoundClip::CoinAdd: out = Coin(); break;
        // A major chord going up: about 523, 659, 784 and 1047 Hz.
        case SoundClip::LevelUp: out = Arpeggio({NoteHz(3), NoteHz(7), NoteHz(10), NoteHz(15)}, 0.075f); break;
        case SoundClip::Sale: out = Bell(); break;
        case SoundClip::Barrier: out = Motor(0.6f, 120.0f, 190.0f); break;
        case SoundClip::Welding: out = Crackle(0.5f); break;
        case SoundClip::Explosion: out = Boom(); break;
        case SoundClip::Servo: out = Motor(0.45f, 280.0f, 340.0f); break;
    }
    Normalise(out, 0.8f);
    return out;
}

// Speed sets the length as well as the pitch: 1000 samples at pitch 2 become 500, at 0.5 they
// become 2000.
std::vector<float> SoundSynth::AtPitch(const std::vector<float>& samples, float pitch) {
    const float speed = std::abs(pitch);
    // A pitch near zero would divide by almost nothing and ask for a huge buffer, so it gives no
    // samples.
    if (speed < 0.01f || samples.empty()) return {};
    const auto length = static_cast<std::size_t>(static_cast<float>(samples.size()) / speed);
    std::vector<float> out(length);
    for (std::size_t i = 0; i < length; ++i) {
        const float at = static_cast<float>(i) * speed;
        // Blends the two nearest samples: at speed 0.5, output 3 reads position 1.5, halfway
        // between samples 1 and 2. Both indices are held at the last sample.
        const auto k = std::min(static_cast<std::size_t>(at), samples.size() - 1);
        const std::size_t next = std::min(k + 1, samples.size() - 1);
        const float frac = at - static_cast<float>(k);
        out[i] = samples[k] + (samples[next] - samples[k]) * frac;
    }
    if (pitch < 0.0f) std::reverse(out.begin(), out.end());
    return out;
}

// Adds to what is in the buffer, so overlapping notes mix. A note running past the end is cut off
// there.
void SoundSynth::Render(std::vector<float>& out, const Note& note) const {
    // The seed follows the start time in milliseconds, so hits at different times differ while
    // each run repeats: a start of 0 gives 17, one of 0.2586 s gives 275.
    Noise noise(static_cast<std::uint32_t>(note.start * 1000.0f) + 17u);
    const auto first = static_cast<std::size_t>(note.start * static_cast<float>(rate_));
    const auto count = static_cast<std::size_t>(note.length * static_cast<float>(rate_));
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate_);
        const float phase = note.frequency * t;
        float s = 0.0f;
        switch (note.voice) {
            case 0: s = Triangle(phase) * std::exp(-t * 3.0f); break;
            case 1: s = (0.55f * Square(phase) + 0.45f * Triangle(phase)) * std::exp(-t * 9.0f) * 0.5f; break;
            // The pitch starts at 135 Hz and sinks quickly to 45 Hz.
            case 2: s = std::sin(kTau * (90.0f * std::exp(-t * 25.0f) + 45.0f) * t) * std::exp(-t * 14.0f); break;
            case 3: s = noise.Next() * std::exp(-t * 60.0f) * 0.35f; break;
            // This voice swells over 0.15 s and then holds, with no decay; Edge closes it at the
            // note's end.
            default: s = (std::sin(kTau * phase) + 0.3f * std::sin(kTau * phase * 2.0f)) *
                         std::min(t / 0.15f, 1.0f) * 0.35f; break;
        }
        out[first + i] += s * note.volume * Edge(t, note.length, 0.006f);
    }
}

std::vector<float> SoundSynth::Song(const std::vector<Note>& notes, float seconds) const {
    std::vector<float> out = Buffer(seconds);
    for (const Note& note : notes) Render(out, note);
    // Scaled after all notes are in, since their sum decides the peak.
    Normalise(out, 0.5f);
    return out;
}

std::vector<float> SoundSynth::Music(int track) const {
    // Four bars over a four-chord loop; each chord is (root, third, fifth) in
    // semitones from A4.
    const bool busy = track == 0;
    // Seconds per beat: about 0.517 at 116 beats a minute and 0.714 at 84.
    const float beat = busy ? 60.0f / 116.0f : 60.0f / 84.0f;
    const int chords[4][3] = {{-9, -5, -2}, {-12, -9, -5}, {-16, -12, -9}, {-14, -10, -7}};
    std::vector<Note> notes;
    for (int bar = 0; bar < 4; ++bar) {
        // The calm track begins one chord later: its bars use chords 1, 2, 3, 0.
        const int* chord = chords[busy ? bar : (bar + 1) % 4];
        const float barStart = static_cast<float>(bar) * beat * 4.0f;
        for (int step = 0; step < 8; ++step) {
            const float at = barStart + static_cast<float>(step) * beat * 0.5f;
            // The bass alternates between two octaves and one octave below the root: in the busy
            // track's first bar -33 and -21, about 65 and 131 Hz.
            notes.push_back({at, beat * 0.45f, NoteHz(chord[0] - 24 + (step % 2) * 12), 0.6f, 0});
            if (busy) {
                // Which chord note the lead takes on each of the eight half-beats.
                const int arp[8] = {0, 1, 2, 1, 0, 2, 1, 2};
                notes.push_back({at, beat * 0.5f, NoteHz(chord[arp[step]] + 12), 0.35f, 1});
                // The frequency is 0 because Render does not use it for voices 2 and 3.
                notes.push_back({at, 0.08f, 0.0f, 0.5f, 3});
                // Even steps fall on the beats, so the kick sounds four times a bar.
                if (step % 2 == 0) notes.push_back({at, 0.3f, 0.0f, 0.9f, 2});
            } else if (step % 4 == 0) {
                notes.push_back({at, 0.08f, 0.0f, 0.25f, 3});
            }
        }
        if (!busy) {
            for (int k = 0; k < 3; ++k) {
                notes.push_back({barStart, beat * 4.0f, NoteHz(chord[k]), 0.4f, 4});
            }
        }
    }
    // Four bars of four beats: about 8.28 s busy, 11.43 s calm. The notes above are faded out by
    // then, so the loop joins in silence.
    return Song(notes, beat * 16.0f);
}

}  // namespace tw
