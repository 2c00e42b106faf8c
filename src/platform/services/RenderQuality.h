#pragma once
// The rendering quality the game asks for: a named profile the program
// draws with (today it says whether shadows are drawn). The game selects a
// profile; the client reads the current one every frame, so a change shows
// on the next frame. A fresh service holds the high profile.
#include <string>

namespace tw {

struct RenderProfile {
    std::string name = "high";
    bool shadows = true;

    bool operator==(const RenderProfile&) const = default;
};

class RenderQuality {
public:
    void Select(const RenderProfile& profile) { current_ = profile; }
    const RenderProfile& Current() const { return current_; }

private:
    RenderProfile current_;
};

}  // namespace tw
