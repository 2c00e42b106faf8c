/*
 * Builds a clip set from a file or from text, both through Read. The set is handed out as const,
 * so its clips stay put and pointers from Find hold for as long as the set lives.
 */
#include "platform/anim/ClipSet.h"

#include <filesystem>

namespace tw {

std::shared_ptr<const ClipSet> ClipSet::Load(const std::string& path) {
    return Read(JsonReader::Load(path));
}

std::shared_ptr<const ClipSet> ClipSet::FromText(const std::string& text,
                                                 const std::string& fileName) {
    return Read(JsonReader::FromText(text, fileName));
}

std::shared_ptr<const ClipSet> ClipSet::Read(const JsonReader& json) {
    auto set = std::make_shared<ClipSet>();
    // A file "data/anim/door.json" gives the name "door", which ClipLibrary::Get compares with.
    set->name_ = std::filesystem::path(json.file()).stem().string();
    const JsonReader clips = json["clips"];
    for (std::size_t i = 0; i < clips.Size(); ++i) {
        AnimationClip clip = AnimationClip::Read(clips[i]);
        // Find returns the first match, so a second clip of the same name could never be played.
        if (set->Find(clip.name) != nullptr) clips[i]["name"].Fail("a clip of this name exists");
        set->clips_.push_back(std::move(clip));
    }
    return set;
}

const AnimationClip* ClipSet::Find(std::string_view clipName) const {
    for (const AnimationClip& clip : clips_) {
        if (clip.name == clipName) return &clip;
    }
    return nullptr;
}

}  // namespace tw
