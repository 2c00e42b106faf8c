#pragma once
// One animation: how long it runs, whether it loops, transform tracks for
// objects below the animated one, and key-frame events that name an operation
// of the component that owns the animator. Read from a clip set's file.
#include <string>
#include <vector>

#include "platform/core/JsonReader.h"
#include "platform/core/Math.h"

namespace tw {

struct AnimationClip {
    struct Key {
        float time = 0.0f;
        Vec3 value{0.0f};
    };
    // Channels without keys leave that property alone.
    struct Track {
        std::string path;  // e.g. "Press/Head" below the animated object; "" is the object itself
        std::vector<Key> position;
        std::vector<Key>
            rotation;  // Euler degrees, interpolated as angles, so turns can exceed 180
        std::vector<Key> scale;
    };
    struct Event {
        float time = 0.0f;
        std::string operation;
    };

    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;  // by time, file order among equal times

    // Reads and checks one clip; faults throw DataError naming the field.
    static AnimationClip Read(const JsonReader& json);
    // Linear interpolation between the keys around t; held flat outside them.
    static Vec3 Sample(const std::vector<Key>& keys, float t);
    // The clip time that `played` seconds of a loop show: fmod(played, length),
    // except that the very end of each cycle shows the end pose, not the start.
    double LoopTime(double played) const;
};

}  // namespace tw
