#pragma once
// The badges drawn from shapes for the pictures that name a producer's level
// or a booster:
//   "prodicon_P_L"     producer P's icon at main level L: a tile in P's accent
//                      with a gear whose metal follows the tier (bronze, silver,
//                      gold, crystal for each five levels) and 1..5 pips for the
//                      level within its tier
//   "booster_income"   an arrow up     "booster_discount"  a percent sign
//   "booster_express"  a lightning bolt
#include <optional>
#include <string>

#include "UiPainter.h"

namespace tw {

class UiBadges {
public:
    explicit UiBadges(UiPainter& painter) : painter_(painter) {}

    static bool Draws(const std::string& picture);
    // Draws it tinted by the image's opacity; false for a picture it does not know.
    bool Draw(const std::string& picture, const UiBox& box, float alpha);

    struct LevelIcon {
        int producer = 0;
        int level = 0;
    };
    static std::optional<LevelIcon> ParseLevelIcon(const std::string& picture);

private:
    void Tile(const UiBox& box, Vec4 color);
    void Level(const LevelIcon& icon, const UiBox& box, float alpha);
    void Gear(Vec2 centre, float radius, Vec4 metal);
    void Income(const UiBox& box, float alpha);
    void Discount(const UiBox& box, float alpha);
    void Express(const UiBox& box, float alpha);

    UiPainter& painter_;
};

}  // namespace tw
