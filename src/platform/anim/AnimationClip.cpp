/*
 * Turns one clip's JSON into checked tracks and events, and samples them for playback. Read takes
 * the length before the tracks and events because their times are checked against it. Sample and
 * LoopTime do no checks of their own: they rely on what Read has enforced, which is a length above
 * 0 and keys in time order.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

float ReadTime(const JsonReader& json, float length) {
    const float time = json.Float();
    if (time < 0.0f || time > length) json.Fail("expected a time from 0 to the clip's length");
    return time;
}

// A missing channel is fine and gives an empty vector, but a channel that is present with no keys
// is a fault.
std::vector<AnimationClip::Key> ReadKeys(const JsonReader& track, const std::string& channel,
                                         float length) {
    std::vector<AnimationClip::Key> keys;
    if (!track.Has(channel)) return keys;
    const JsonReader list = track[channel];
    if (list.Size() == 0) list.Fail("expected at least one key");
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const JsonReader time = list[i]["time"];
        const AnimationClip::Key key{ReadTime(time, length), list[i]["value"].Vector3()};
        // Equal times pass, which gives a jump. With keys at 0, 0.5, 0.5 and 1, Sample blends
        // towards the first 0.5 key just before that time and returns the second one's value at
        // exactly 0.5.
        if (!keys.empty() && key.time < keys.back().time) time.Fail("keys must be in time order");
        keys.push_back(key);
    }
    return keys;
}

AnimationClip::Track ReadTrack(const JsonReader& json, float length) {
    AnimationClip::Track track;
    track.path = json["path"].String();
    track.position = ReadKeys(json, "position", length);
    track.rotation = ReadKeys(json, "rotation", length);
    track.scale = ReadKeys(json, "scale", length);
    if (track.position.empty() && track.rotation.empty() && track.scale.empty())
        json.Fail("expected position, rotation or scale keys");
    return track;
}

// fmod(time, length) to the bit, for less: below 2^29 cycles, cycles × length
// is exact in a double (length is a float), and so is what is left.
double Remainder(double time, double length) {
    double cycles = std::floor(time / length);
    // A cycle count below 2^29 takes at most 29 bits and a float length 24, which together fit the
    // 53 bits of a double. The test is negated so that a NaN also goes to fmod.
    if (!(time >= 0.0 && cycles < 0x1p29 && std::isfinite(length))) return std::fmod(time, length);
    if (cycles * length > time) {
        cycles -= 1.0;  // the quotient was rounded up to a whole number
    } else if ((cycles + 1.0) * length <= time) {
        cycles += 1.0;
    }
    return cycles == 0.0 ? time : time - cycles * length;
}

}  // namespace

AnimationClip AnimationClip::Read(const JsonReader& json) {
    AnimationClip clip;
    clip.name = json["name"].String();
    if (clip.name.empty()) json["name"].Fail("expected a name");
    clip.length = json["length"].Float();
    if (clip.length <= 0.0f) json["length"].Fail("expected a length above 0");
    clip.loop = json["loop"].Bool();
    const JsonReader tracks = json["tracks"];
    for (std::size_t i = 0; i < tracks.Size(); ++i)
        clip.tracks.push_back(ReadTrack(tracks[i], clip.length));
    const JsonReader events = json["events"];
    for (std::size_t i = 0; i < events.Size(); ++i) {
        const JsonReader operation = events[i]["operation"];
        if (operation.String().empty()) operation.Fail("expected an operation name");
        clip.events.push_back({ReadTime(events[i]["time"], clip.length), operation.String()});
    }
    // Animator::FireEvents finds its events by binary search, so they must be in time order
    // whatever the file's order.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    return clip;
}

// The keys must not be empty, so callers test the channel first. Past the two early returns t lies
// strictly inside the keys, so a key exists on both sides and next->time is above prev.time, which
// keeps the divisor above 0.
Vec3 AnimationClip::Sample(const std::vector<Key>& keys, float t) {
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    const auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                       [](float v, const Key& k) { return v < k.time; });
    const Key& prev = *(next - 1);
    return glm::mix(prev.value, next->value, (t - prev.time) / (next->time - prev.time));
}

double AnimationClip::LoopTime(double played) const {
    const double cycleTime = Remainder(played, length);
    // With length 2, played 5 gives 1, played 4 gives 2 (the end pose) and played 0 gives 0.
    return cycleTime == 0.0 && played > 0.0 ? length : cycleTime;
}

}  // namespace tw
