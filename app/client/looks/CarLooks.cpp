#include <iterator>
#include <string>

#include "LookBuilder.h"
#include "Palette.h"
#include "looks/Looks.h"

namespace tw {

using namespace palette;

namespace {

// Bodies on the line are 2 long (forward +z), 1 wide, standing on y = 0.
constexpr float kWheelZ = 0.66f;
constexpr float kWheelX = 0.47f;
constexpr float kWheelSize = 0.5f;

void Chassis(LookBuilder& b) {
    b.Box(Vec3(0, 0.24f, 0), Vec3(0.86f, 0.06f, 1.86f), kChassis);
    for (float x : {-0.3f, 0.3f}) b.Box(Vec3(x, 0.18f, 0), Vec3(0.1f, 0.1f, 2.0f), kMetalDark);
    for (float z : {-kWheelZ, kWheelZ}) {
        b.Part("cylinder_8", Vec3(0, 0.25f, z), Vec3(0.08f, 0.96f, 0.08f), kMetalDark,
               Vec3(0, 0, 90));
    }
}

// What a car type changes in the parts the stands fit: the wheels' rims and
// size, the engine's block and cover, the seats' upholstery, the glass.
struct PartStyle {
    Vec4 rim, block, cover, seat, glass;
    float wheel;  // times the first car type's wheel
};

constexpr PartStyle kFirstStyle{kMetal, kEngine, kRed, kSeat, kGlassDark, 1.0f};
constexpr PartStyle kStyles[] = {
    kFirstStyle,
    {Hex(0xC9D2DB), Hex(0x3C4650), Hex(0x2BB3A0), Hex(0x5B6B7A), kGlassDark, 1.0f},
    {Hex(0xB0B8C0), Hex(0x4A4A52), Hex(0xD64545), Hex(0x7A5236), kGlassDark, 1.0f},
    {Hex(0xD8DDE3), Hex(0x40505E), Hex(0x3F7FD8), Hex(0x4D5560), kGlassDark, 1.0f},
    {Hex(0x3A3A3A), Hex(0x55603A), Hex(0xF4C430), Hex(0x6E5A3C), kGlassDark, 1.25f},
    {Hex(0xE0E4E8), Hex(0x3A3A40), Hex(0xF07B2B), Hex(0xB23A2E), Hex(0x3A5670), 1.0f},
    {Hex(0x2E2E34), Hex(0x34343C), Hex(0x8E5BD0), Hex(0x2E2E34), Hex(0x2A3A4C), 1.05f},
    {Hex(0xE8E8EC), Hex(0x2A2D34), Hex(0xB8C2CC), Hex(0xD9CBB0), Hex(0x1E2630), 1.0f},
    {Hex(0xBFC7CF), Hex(0x3A4048), Hex(0x8AA0B4), Hex(0x8C4B2F), Hex(0x2A3A4C), 1.05f},
    {Hex(0x1F1F22), Hex(0x4A2028), Hex(0x8B1E2D), Hex(0x3A3A40), Hex(0x1E2630), 1.3f},
    {Hex(0xF4C430), Hex(0x2A2A2E), Hex(0x9BD13B), Hex(0x1F1F22), Hex(0x22303E), 1.1f},
    {Hex(0xE6C36A), Hex(0x202024), Hex(0xE8E8F0), Hex(0xF2F2F6), Hex(0x1A2430), 1.1f},
};

void Wheels(LookBuilder& b, const PartStyle& style) {
    const float size = kWheelSize * style.wheel;
    for (float x : {-kWheelX, kWheelX}) {
        for (float z : {-kWheelZ, kWheelZ})
            b.Wheel(Vec3(x, 0.25f, z), size, 0.18f * style.wheel, kRubber, style.rim);
    }
}

// The open shell: sides, nose, tail and pillars; it takes the paint.
void Frame(LookBuilder& b, const PartStyle& /*style*/) {
    for (float x : {-0.46f, 0.46f}) {
        b.Box(Vec3(x, 0.44f, 0), Vec3(0.07f, 0.32f, 1.96f), kPrimer).Tinted();
        for (float z : {0.42f, -0.1f, -0.62f}) {
            b.Box(Vec3(x * 0.93f, 0.8f, z), Vec3(0.06f, 0.42f, 0.07f), kPrimer).Tinted();
        }
        b.Box(Vec3(x * 0.93f, 1.0f, -0.1f), Vec3(0.06f, 0.05f, 1.1f), kPrimer).Tinted();
    }
    b.Rounded(Vec3(0, 0.42f, 0.96f), Vec3(1.0f, 0.3f, 0.12f), 0.04f, kPrimer).Tinted();
    b.Rounded(Vec3(0, 0.44f, -0.96f), Vec3(1.0f, 0.34f, 0.12f), 0.04f, kPrimer).Tinted();
}

void Engine(LookBuilder& b, const PartStyle& style) {
    b.Rounded(Vec3(0, 0.45f, 0.62f), Vec3(0.5f, 0.3f, 0.4f), 0.04f, style.block)
        .Box(Vec3(0, 0.62f, 0.62f), Vec3(0.36f, 0.06f, 0.3f), style.cover)
        .Cylinder(Vec3(0.14f, 0.7f, 0.52f), 0.07f, 0.08f, kSteel);
}

// A pair of seats (the game fits one pair in front, one behind).
void Seats(LookBuilder& b, const PartStyle& style) {
    for (float x : {-0.2f, 0.2f}) {
        b.Rounded(Vec3(x, 0.36f, 0.1f), Vec3(0.3f, 0.12f, 0.34f), 0.04f, style.seat)
            .Rounded(Vec3(x, 0.58f, -0.06f), Vec3(0.3f, 0.4f, 0.1f), 0.04f, style.seat,
                     Vec3(-10, 0, 0));
    }
}

// Windows, doors, bonnet and roof (the game fits one in front, one behind).
void Mask(LookBuilder& b, const PartStyle& style) {
    b.Rounded(Vec3(0, 0.62f, 0.68f), Vec3(0.96f, 0.1f, 0.62f), 0.04f, kPrimer).Tinted();
    b.Box(Vec3(0, 0.84f, 0.3f), Vec3(0.84f, 0.4f, 0.05f), style.glass, Vec3(-35, 0, 0));
    for (float x : {-0.47f, 0.47f}) {
        b.Box(Vec3(x, 0.5f, 0.12f), Vec3(0.06f, 0.4f, 0.56f), kPrimer).Tinted();
        b.Box(Vec3(x * 0.95f, 0.82f, 0.12f), Vec3(0.04f, 0.26f, 0.5f), kGlass);
    }
    b.Rounded(Vec3(0, 1.02f, 0.0f), Vec3(0.88f, 0.07f, 0.6f), 0.03f, kPrimer).Tinted();
}

void Lights(LookBuilder& b, float length, float height) {
    for (float x : {-0.32f, 0.32f}) {
        b.Box(Vec3(x, height, length * 0.5f + 0.005f), Vec3(0.18f, 0.08f, 0.04f), Glow(0xFFF3C4))
            .Box(Vec3(x, height, -length * 0.5f - 0.005f), Vec3(0.18f, 0.07f, 0.04f),
                 Glow(0xE8484B));
    }
}

Look RawBody(MeshLibrary& meshes) {
    // A sheet-metal blank before the press.
    return LookBuilder(meshes)
        .Rounded(Vec3(0, 0.18f, 0), Vec3(1.0f, 0.3f, 1.9f), 0.08f, kPrimer)
        .Rounded(Vec3(0, 0.37f, -0.1f), Vec3(0.72f, 0.12f, 1.2f), 0.05f, kPrimer)
        .Build();
}

Look PressedChassis(MeshLibrary& meshes) {
    LookBuilder b(meshes);
    Chassis(b);
    return b.Build();
}

struct CarShape {
    float length;
    float bodyHeight;
    float cabinLength;
    float cabinHeight;
    float cabinZ;
    float bedLength;  // an open load bed behind the cabin (pickup)
    float scale;      // to the model's size in the parking data
};

// A whole car as it drives in the parking lot; painted parts take the tint.
Look CarLook(MeshLibrary& meshes, const CarShape& s) {
    LookBuilder b(meshes);
    const float wheelZ = s.length * 0.33f;
    const float bodyY = 0.2f + s.bodyHeight * 0.5f;
    b.Rounded(Vec3(0, bodyY, 0), Vec3(1.06f, s.bodyHeight, s.length), 0.08f, kCarPaint[0]).Tinted();
    b.Box(Vec3(0, 0.24f, s.length * 0.5f), Vec3(1.08f, 0.1f, 0.08f), kRubber)
        .Box(Vec3(0, 0.24f, -s.length * 0.5f), Vec3(1.08f, 0.1f, 0.08f), kRubber);
    const float cabinY = 0.2f + s.bodyHeight + s.cabinHeight * 0.5f - 0.02f;
    b.Rounded(Vec3(0, cabinY, s.cabinZ), Vec3(0.94f, s.cabinHeight, s.cabinLength), 0.08f,
              kGlassDark)
        .Rounded(Vec3(0, cabinY + s.cabinHeight * 0.5f, s.cabinZ),
                 Vec3(0.9f, 0.06f, s.cabinLength * 0.92f), 0.03f, kCarPaint[0])
        .Tinted();
    for (float x : {-0.475f, 0.475f}) {
        b.Box(Vec3(x, cabinY, s.cabinZ), Vec3(0.02f, s.cabinHeight * 0.8f, 0.06f), kCarPaint[0])
            .Tinted();
    }
    if (s.bedLength > 0.0f) {
        const float bedZ = -s.length * 0.5f + s.bedLength * 0.5f + 0.06f;
        b.Box(Vec3(0, 0.2f + s.bodyHeight + 0.01f, bedZ), Vec3(0.9f, 0.02f, s.bedLength), kRubber);
    }
    for (float x : {-0.5f, 0.5f}) {
        for (float z : {-wheelZ, wheelZ}) b.Wheel(Vec3(x, 0.24f, z), 0.48f, 0.2f, kRubber, kMetal);
    }
    Lights(b, s.length, bodyY);
    return LookBuilder(meshes).Include(b.Build(), Vec3(0.0f), Vec3(0.0f), s.scale).Build();
}

}  // namespace

void AddCarLooks(LookRegistry& looks, MeshLibrary& meshes) {
    // The body: a raw blank, then the pressed chassis; the parts the stands
    // fit ride on it as child objects, placed where the car model says.
    looks.Add("car_body", RawBody(meshes));
    looks.Add("car_chassis", PressedChassis(meshes));
    // Each part drawn about its own origin: the model's place of the part on
    // the body (the first model's) is taken out of the body-space shapes.
    struct FittedPart {
        const char* id;
        void (*build)(LookBuilder&, const PartStyle&);
        Vec3 place;
    };
    const FittedPart parts[] = {{"car_part_wheels", Wheels, Vec3(0.0f)},
                                {"car_part_frame", Frame, Vec3(0.0f, 0.05f, 0.0f)},
                                {"car_part_engine", Engine, Vec3(0.0f, 0.28f, 0.5f)},
                                {"car_part_seats", Seats, Vec3(0.0f, 0.22f, 0.05f)},
                                {"car_part_mask", Mask, Vec3(0.0f, 0.42f, 0.08f)}};
    // The plain id is the first car type's; "<id>_NN" the car type NN's.
    const auto add = [&](const FittedPart& part, const std::string& id, const PartStyle& style) {
        LookBuilder shape(meshes);
        part.build(shape, style);
        looks.Add(id, LookBuilder(meshes).Include(shape.Build(), -part.place).Build());
    };
    for (const FittedPart& part : parts) {
        add(part, part.id, kFirstStyle);
        for (std::size_t type = 0; type < std::size(kStyles); ++type) {
            const std::string suffix = (type < 10 ? "_0" : "_") + std::to_string(type);
            add(part, part.id + suffix, kStyles[type]);
        }
    }
    // The parking lot's car models: saloon, hatchback, pickup, van.
    const CarShape shapes[] = {{2.3f, 0.38f, 1.1f, 0.42f, -0.1f, 0.0f, 0.78f},
                               {2.0f, 0.42f, 1.15f, 0.46f, -0.2f, 0.0f, 1.0f},
                               {2.5f, 0.44f, 0.85f, 0.46f, 0.3f, 1.0f, 0.88f},
                               {2.5f, 0.5f, 1.9f, 0.62f, -0.2f, 0.0f, 0.84f}};
    for (int i = 0; i < 4; ++i) looks.Add("car_" + std::to_string(i), CarLook(meshes, shapes[i]));
}

}  // namespace tw
