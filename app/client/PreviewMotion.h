#pragma once
// Motion for the preview scene's props, driven by the scene's game time so a
// seeded run renders the same frames every time.
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/core/Math.h"

namespace tw {

struct MotionSpec {
    enum class Kind { Path, Spin, Swing, Slide };
    Kind kind = Kind::Spin;
    // Path: world points walked in order (closed when `loop`, else restarted);
    // Slide: the two local positions it moves between.
    std::vector<Vec3> points;
    bool loop = true;
    float speed = 1.0f;  // Path: units per second; Spin: degrees per second; Swing, Slide: cycles per second
    Vec3 axis{0.0f, 1.0f, 0.0f};
    float amplitude = 0.0f;  // Swing: degrees either side
    float phase = 0.0f;      // seconds ahead
    // Path: the look to wear from this fraction of the path on (car bodies gaining parts).
    std::vector<std::pair<float, std::string>> looksAlong;
};

class PreviewMotion : public Component {
public:
    explicit PreviewMotion(MotionSpec spec);
    void Start() override;
    void Update() override;

private:
    void FollowPath(float t);
    float pathLength_ = 0.0f;
    Quat restRotation_ = kIdentityRotation;
    MotionSpec spec_;
};

}  // namespace tw
