/*
 * Holds the colours as compile-time constants, each built by Hex from a packed red, green, blue
 * number. The values go into a LookPart's colour unchanged, so their alpha follows the meaning
 * given there: plain colours get 1, and Glow gives 2 to mark a part unlit. LookBuilder sorts parts
 * by that same alpha, so a glowing part is baked with the opaque ones.
 */
#pragma once
// The game's colours, in sRGB. One palette so every look agrees: cool light
// floors, warm cream walls, saturated accents per producer, soft darks.
#include <array>
#include <cstdint>

#include "platform/core/Math.h"

namespace tw::palette {

// Takes 8 bits per channel with red highest, and ignores anything above the low 24 bits. 0xF4C430
// splits into 244, 196 and 48, giving about (0.957, 0.769, 0.188). Alpha is passed through without
// clamping, which is what lets Glow hand in 2.
constexpr Vec4 Hex(std::uint32_t rgb, float alpha = 1.0f) {
    return Vec4(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha);
}
// Unlit: a part that glows (screens, sparks, lamps).
constexpr Vec4 Glow(std::uint32_t rgb) { return Hex(rgb, 2.0f); }

inline constexpr Vec4 kFloor = Hex(0xD3D9E0);
inline constexpr Vec4 kFloorSeam = Hex(0xC3CAD3);
inline constexpr Vec4 kWalkway = Hex(0xB9C2CC);
inline constexpr Vec4 kSafetyYellow = Hex(0xF4C430);
inline constexpr Vec4 kWall = Hex(0xF1EADF);
inline constexpr Vec4 kWallTrim = Hex(0x8A97A8);
inline constexpr Vec4 kWallCap = Hex(0x6E7B8C);
inline constexpr Vec4 kGrass = Hex(0x92CB6C);
inline constexpr Vec4 kGrassDark = Hex(0x7DBA5C);
inline constexpr Vec4 kAsphalt = Hex(0x59616C);
inline constexpr Vec4 kKerb = Hex(0xD8D8D2);
inline constexpr Vec4 kRoadLine = Hex(0xF7F5EE);
inline constexpr Vec4 kWood = Hex(0xC98E5A);
inline constexpr Vec4 kLeaf = Hex(0x5FB35A);
inline constexpr Vec4 kLeafLight = Hex(0x86CC5E);
inline constexpr Vec4 kTrunk = Hex(0x8B5E3C);

inline constexpr Vec4 kMetal = Hex(0xA9B4C2);
inline constexpr Vec4 kMetalDark = Hex(0x566273);
inline constexpr Vec4 kSteel = Hex(0x7C8896);
inline constexpr Vec4 kRubber = Hex(0x30353C);
inline constexpr Vec4 kBelt = Hex(0x3F4650);
inline constexpr Vec4 kHazard = Hex(0x2E3238);
// Both glass colours have alpha 1, so a part using them as they stand is baked into the opaque
// mesh; a see-through pane needs an alpha below 1.
inline constexpr Vec4 kGlass = Hex(0x9FD3F2);
inline constexpr Vec4 kGlassDark = Hex(0x5E8FB8);
inline constexpr Vec4 kWhite = Hex(0xFAFAF7);
// Red, blue, orange and the safety yellow above are written out again in kProducerAccent, so
// changing one here does not change the accent that matches it.
inline constexpr Vec4 kRed = Hex(0xE8584A);
inline constexpr Vec4 kGreen = Hex(0x4CC274);
inline constexpr Vec4 kBlue = Hex(0x4A8FE0);
inline constexpr Vec4 kOrange = Hex(0xF39A35);
inline constexpr Vec4 kGold = Hex(0xF6C443);
inline constexpr Vec4 kGoldDeep = Hex(0xD99A1E);

inline constexpr Vec4 kPrimer = Hex(0xB4BCC6);
inline constexpr Vec4 kChassis = Hex(0x6D7785);
inline constexpr Vec4 kEngine = Hex(0x4E5866);
inline constexpr Vec4 kSeat = Hex(0x3E4756);
inline constexpr Vec4 kSkin = Hex(0xF3C9A6);
inline constexpr Vec4 kOveralls = Hex(0x3F7FD8);
inline constexpr Vec4 kOverallsDark = Hex(0x2F5FA6);
inline constexpr Vec4 kSolarCell = Hex(0x2B4E8F);
inline constexpr Vec4 kSolarLine = Hex(0x8CB6EA);
inline constexpr Vec4 kDirt = Hex(0x8D7B5C);

// One accent per producer, in building order.
inline constexpr std::array<Vec4, 9> kProducerAccent{
    Hex(0xE8584A), Hex(0xF39A35), Hex(0xF4C430), Hex(0x6CC463), Hex(0x33B3A6),
    Hex(0x4A8FE0), Hex(0x7F6AD8), Hex(0xDA6AAE), Hex(0x5C6E82)};

// Car paints (cars in the lot and painted bodies).
inline constexpr std::array<Vec4, 10> kCarPaint{
    Hex(0xE8483B), Hex(0x2F80ED), Hex(0xF2C230), Hex(0x27AE60), Hex(0xF2F2F2),
    Hex(0x333A45), Hex(0xF2994A), Hex(0x9B51E0), Hex(0x56CCF2), Hex(0xEB5E9B)};

}  // namespace tw::palette
