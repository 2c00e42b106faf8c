#pragma once
// The car types of the prestige levels as pictures, "prestige_car_00" ..
// "prestige_car_11": each a side view of its own shape and paint (front to
// the right) on a small showroom backdrop, drawn from shapes into the box.
#include <string>

#include "UiPainter.h"

namespace tw {

class UiCarPictures {
public:
    static constexpr const char* kPrefix = "prestige_car_";

    explicit UiCarPictures(UiPainter& painter) : painter_(painter) {}

    // The car type an id names, or -1 for an id that is none.
    static int TypeOf(const std::string& picture);
    // `alpha` fades the whole picture (the image's colour alpha).
    void Draw(int type, const UiBox& box, float alpha);

    struct Shape;

private:
    void Backdrop(const UiBox& box, float alpha);
    void Body(const Shape& s, const UiBox& box, float alpha);
    void Wheel(Vec2 centre, float radius, float alpha);

    UiPainter& painter_;
};

}  // namespace tw
