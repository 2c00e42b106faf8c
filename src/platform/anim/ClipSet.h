#pragma once
// The clips of one data file, data/anim/<set>.json:
//   { "clips": [ { "name": "...", "length": 1.5, "loop": false,
//                  "tracks": [ { "path": "Arm/Hook", "position": [ { "time": 0, "value": [0, 1, 0]
//                  } ],
//                                "rotation": [...], "scale": [...] } ],
//                  "events": [ { "time": 0.75, "operation": "PlayParticle" } ] } ] }
// An animator plays the clips of one set; each clip is a state of its name.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace tw {

class ClipSet {
public:
    // Both throw DataError naming the file and the field of the first fault.
    static std::shared_ptr<const ClipSet> Load(const std::string& path);
    static std::shared_ptr<const ClipSet> FromText(const std::string& text,
                                                   const std::string& fileName);

    const std::string& name() const { return name_; }  // the file name without folder and extension
    const std::vector<AnimationClip>& clips() const { return clips_; }
    const AnimationClip* Find(std::string_view clipName) const;

private:
    static std::shared_ptr<const ClipSet> Read(const JsonReader& json);

    std::string name_;
    std::vector<AnimationClip> clips_;
};

}  // namespace tw
