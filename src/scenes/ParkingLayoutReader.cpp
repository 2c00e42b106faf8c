/*
 * Reads the parking lot's JSON into a ParkingLayout and fails at the first value that breaks a
 * rule. Load parses the file, passes it to FromReader and then adds the two clip sets, which
 * FromReader alone leaves null. The road must be read first within ReadRoad's own order too: node
 * and place names are checked against the waypoints already stored. Rows, fixtures and cars do not
 * depend on one another.
 */
#include "scenes/ParkingLayoutReader.h"

#include <algorithm>
#include <cctype>

#include "parking/Parking_Controller.h"
#include "platform/anim/ClipSet.h"
#include "platform/core/JsonReader.h"

namespace tw {

namespace {

using Layout = ParkingLayout;

Vec3 PositiveVector(const JsonReader& r) {
    const Vec3 v = r.Vector3();
    // Zero is refused as well as negative numbers, because these vectors become box sizes. The
    // negated form would also turn away a NaN, which fails every comparison.
    if (!(v.x > 0.0f && v.y > 0.0f && v.z > 0.0f)) r.Fail("expected three positive numbers");
    return v;
}

void RequireCount(const JsonReader& r, std::size_t count) {
    if (r.Size() != count) {
        r.Fail("expected " + std::to_string(count) + " entries, found " + std::to_string(r.Size()));
    }
}

Layout::Piece ReadPiece(const JsonReader& r) {
    return {r["look"].String(), r["pos"].Vector3(), r["yaw"].Float()};
}

Layout::Volume ReadVolume(const JsonReader& r) {
    return {r["centre"].Vector3(), PositiveVector(r["halfExtents"])};
}

// Accepts '#' and six hex digits in either case: "#1a2B3c" passes, "#FFF" does not. The unsigned
// char parameter matters, since isxdigit is undefined for negative values other than EOF.
bool IsColour(const std::string& text) {
    return text.size() == 7 && text[0] == '#' &&
           std::all_of(text.begin() + 1, text.end(),
                       [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// Searches the waypoints read so far, so the answer depends on when it is asked: during the first
// pass it finds duplicates, afterwards it checks references.
bool Known(const Layout& layout, const std::string& name) {
    return std::any_of(layout.waypoints.begin(), layout.waypoints.end(),
                       [&](const Layout::Node& node) { return node.name == name; });
}

// A name read at `r` must be a waypoint's.
std::string NodeName(const Layout& layout, const JsonReader& r) {
    std::string name = r.String();
    if (!Known(layout, name)) r.Fail("no waypoint is called '" + name + "'");
    return name;
}

}  // namespace

ParkingLayout ParkingLayoutReader::Load(const std::string& dataFolder) {
    ParkingLayout layout = FromReader(JsonReader::Load(dataFolder + "/scene/parking.json"));
    layout.barrierClips = ClipSet::Load(dataFolder + "/anim/" + kBarrierClips + ".json");
    layout.carClips = ClipSet::Load(dataFolder + "/anim/" + kCarClips + ".json");
    return layout;
}

ParkingLayout ParkingLayoutReader::FromReader(const JsonReader& root) {
    ParkingLayout layout;
    ReadRoad(root, layout);
    ReadRows(root, layout);
    ReadFixtures(root, layout);
    ReadCars(root, layout);
    return layout;
}

void ParkingLayoutReader::ReadRoad(const JsonReader& root, ParkingLayout& layout) {
    const JsonReader nodes = root["waypoints"];
    for (std::size_t i = 0; i < nodes.Size(); ++i) {
        const JsonReader node = nodes[i];
        const std::string name = node["name"].String();
        // Tested before the node is stored, so a name cannot clash with itself; the failure is
        // reported at the second of two equal names.
        if (Known(layout, name)) node["name"].Fail("'" + name + "' names two waypoints");
        layout.waypoints.push_back({name, node["pos"].Vector3(), {}});
    }
    // Edges wait until all names are stored, because a node may lead to one listed later. Both
    // loops use the same index, so waypoints[i] receives the edges of nodes[i].
    for (std::size_t i = 0; i < nodes.Size(); ++i) {
        const JsonReader next = nodes[i]["next"];
        for (std::size_t k = 0; k < next.Size(); ++k) {
            layout.waypoints[i].next.push_back(NodeName(layout, next[k]));
        }
    }
    layout.creationNode = NodeName(layout, root["creationNode"]);
    layout.entryNode = NodeName(layout, root["entryNode"]);
    layout.exitNode = NodeName(layout, root["exitNode"]);
    layout.groundExitNode = NodeName(layout, root["groundExitNode"]);
    const JsonReader places = root["places"];
    // One more than the surface places, for the ground entrance that ends the list: 48 surface
    // places make 49 names.
    RequireCount(places, Parking_Controller::kSurfacePlaces + 1);
    for (std::size_t i = 0; i < places.Size(); ++i)
        layout.places.push_back(NodeName(layout, places[i]));
}

void ParkingLayoutReader::ReadRows(const JsonReader& root, ParkingLayout& layout) {
    const JsonReader rows = root["rows"];
    const JsonReader scenery = root["scenery"];
    RequireCount(rows, Parking_Controller::kRows);
    RequireCount(scenery, Parking_Controller::kRows);
    for (std::size_t i = 0; i < rows.Size(); ++i) {
        layout.rows.push_back(ReadPiece(rows[i]));
        // A null in the file means a row without scenery. It is stored as an empty optional rather
        // than skipped, so that scenery[i] still belongs to rows[i].
        const bool none = scenery[i].Raw().is_null();
        layout.scenery.push_back(none ? std::nullopt : std::optional(ReadPiece(scenery[i])));
    }
}

void ParkingLayoutReader::ReadFixtures(const JsonReader& root, ParkingLayout& layout) {
    const JsonReader sign = root["sign"];
    layout.sign.piece = ReadPiece(sign);
    // Levels count from 0 to kSignLevels, both included, hence one more position than kSignLevels.
    RequireCount(sign["positions"], Parking_Controller::kSignLevels + 1);
    for (std::size_t i = 0; i < sign["positions"].Size(); ++i) {
        layout.sign.positions.push_back(sign["positions"][i].Vector3());
    }
    layout.sign.tapHalfExtents = PositiveVector(sign["tapHalfExtents"]);
    const JsonReader entry = root["entryBarrier"];
    layout.entryBarrier.piece = ReadPiece(entry);
    layout.entryBarrier.entryTime = entry["entryTime"].Float();
    // Zero is allowed here, as it is for the exit barrier's timer below.
    if (layout.entryBarrier.entryTime < 0.0f) entry["entryTime"].Fail("expected no negative time");
    layout.entryBarrier.volume = ReadVolume(entry["volume"]);
    layout.entryBarrier.progressRing = entry["progressRing"].Vector3();
    layout.entryBarrier.expressIcon = entry["expressIcon"].Vector3();
    const JsonReader exit = root["exitBarrier"];
    layout.exitBarrier.piece = ReadPiece(exit);
    layout.exitBarrier.timer = exit["timer"].Float(JsonReader::Sign::NonNegative);
    layout.exitBarrier.volume = ReadVolume(exit["volume"]);
    layout.creationVolume = ReadVolume(root["creationVolume"]);
    layout.removalVolume = ReadVolume(root["removalVolume"]);
    layout.groundExitVolume = ReadVolume(root["groundExitVolume"]);
}

void ParkingLayoutReader::ReadCars(const JsonReader& root, ParkingLayout& layout) {
    const JsonReader cars = root["cars"];
    layout.carLayer = cars["layer"].Int();
    // The layer becomes a bit position in the car's ray mask, so it must fit the 32 bits of an
    // unsigned int.
    if (layout.carLayer < 0 || layout.carLayer > 31) cars["layer"].Fail("expected a layer 0..31");
    const JsonReader colours = cars["colours"];
    // The number of colours is free as long as there is one; the same goes for the models below.
    if (colours.Size() == 0) colours.Fail("expected at least one colour");
    for (std::size_t i = 0; i < colours.Size(); ++i) {
        const std::string colour = colours[i].String();
        if (!IsColour(colour)) colours[i].Fail("expected a colour as #RRGGBB");
        layout.carColours.push_back(colour);
    }
    const JsonReader models = cars["models"];
    if (models.Size() == 0) models.Fail("expected at least one car model");
    for (std::size_t i = 0; i < models.Size(); ++i) {
        const JsonReader m = models[i];
        const float speedRotate = m["speedRotate"].Float();
        if (!(speedRotate > 0.0f)) m["speedRotate"].Fail("expected a positive turning rate");
        // The values follow the order in which CarModel declares its fields. The last two are both
        // Vec3, so swapping them would still compile.
        layout.carModels.push_back({m["look"].String(), PositiveVector(m["size"]), speedRotate,
                                    m["workerSpawner"].Vector3(), m["rayPoint"].Vector3()});
    }
}

}  // namespace tw
