/*
 * Fills one SceneLayout from eleven JSON files in a folder, with one private Read method for each
 * file that writes that file's part of the layout. The helpers in the unnamed namespace turn one
 * JSON node into one layout value, and ReadList, ReadInto and ReadNamed apply them to whole lists.
 * A broken rule is reported through Fail on the node that holds the value, which throws, so code
 * after a check can rely on it. No Read method uses what another has stored, so the order of the
 * files decides only which error shows first.
 */
#include "scenes/SceneLayoutReader.h"

#include <algorithm>
#include <functional>

#include "boosts/UI_Panel_Store.h"
#include "factory/MapController.h"
#include "platform/core/JsonReader.h"
#include "platform/nav/NavGrid.h"

namespace tw {

namespace {

using Layout = SceneLayout;

// Takes the pose fields straight from the node, so the node may hold other fields too, as those of
// doors, booths and solar cells do.
Layout::Pose ReadPose(const JsonReader& r) { return {r["pos"].Vector3(), r["yaw"].Float()}; }

// Zero is accepted on each axis and a negative number is not. The indexing relies on Floats giving
// back the three numbers asked for.
Vec3 NonNegativeVector(const JsonReader& r) {
    const std::vector<float> v = r.Floats(3, JsonReader::Sign::NonNegative);
    return Vec3(v[0], v[1], v[2]);
}

// The yaw is optional here, unlike in ReadPose: a box without one gets yaw 0.
Layout::Box ReadBox(const JsonReader& r) {
    return {r["centre"].Vector3(), NonNegativeVector(r["halfExtents"]),
            r.Has("yaw") ? r["yaw"].Float() : 0.0f};
}

// Fails on the list node itself, since no single entry is to blame for a wrong count.
void RequireSize(const JsonReader& r, std::size_t count) {
    const std::size_t n = r.Size();
    if (n != count) {
        r.Fail("expected " + std::to_string(count) + " entries, found " + std::to_string(n));
    }
}

// Reads a list of exactly `count` entries (any length when count is 0).
template <class T>
std::vector<T> ReadList(const JsonReader& r, std::size_t count,
                        const std::function<T(const JsonReader&)>& read) {
    // Because 0 switches the check off, a caller that needs a non-empty list of free length has to
    // test for that itself, as ReadSolarCells does.
    if (count != 0) RequireSize(r, count);
    std::vector<T> out;
    for (std::size_t i = 0; i < r.Size(); ++i) out.push_back(read(r[i]));
    return out;
}

// N comes from the destination array, so the layout type alone sets how many entries the file must
// hold. Callers name T because it can't be deduced from a plain function or lambda.
template <class T, std::size_t N>
void ReadInto(const JsonReader& r, std::array<T, N>& out,
              const std::function<T(const JsonReader&)>& read) {
    // The entries are read into a temporary first, so a failure halfway leaves out untouched. The
    // size check inside ReadList is also what keeps the copy below within the array.
    const std::vector<T> items = ReadList<T>(r, N, read);
    std::copy(items.begin(), items.end(), out.begin());
}

// Demands that the keys of the node and the required names are the same set, in any order. Missing
// names are looked for first, so a misspelt "wall_lft" is reported as a missing "wall_left" and
// not as an unknown name.
void RequireNames(const JsonReader& r, const std::vector<std::string>& required) {
    const std::vector<std::string> keys = r.Keys();
    for (const std::string& name : required) {
        if (!r.Has(name)) r[name];  // throws "missing" naming the field
    }
    // Every required name is present by now, so a key not found here is an extra one.
    for (const std::string& key : keys) {
        if (std::find(required.begin(), required.end(), key) == required.end()) {
            r[key].Fail("not a known name");
        }
    }
}

// Without withScale the scale is 1 on each axis, and a "scale" field in the file is not read.
Layout::Placement ReadPlacement(const JsonReader& r, bool withScale) {
    return {r["pos"].Vector3(), withScale ? r["scale"].Vector3() : Vec3(1.0f)};
}

// Floors and walkways take the preset's scale; the other presets only its position.
bool PresetHasScale(const std::string& name) {
    // rfind from position 0 is a prefix test, so "tr_floor_a" matches but "x_tr_floor_a" does not.
    // "walkPath" may stand anywhere in the name.
    return name.rfind("tr_floor_", 0) == 0 || name.find("walkPath") != std::string::npos;
}

// The result follows the order of names, not that of the file, so an index into it means the same
// entry whatever the file's order. hasScale is asked once for each name.
std::vector<Layout::NamedPlacement> ReadNamed(const JsonReader& r,
                                              const std::vector<std::string>& names,
                                              bool (*hasScale)(const std::string&)) {
    RequireNames(r, names);
    std::vector<Layout::NamedPlacement> out;
    for (const std::string& name : names)
        out.push_back({name, ReadPlacement(r[name], hasScale(name))});
    return out;
}

// Passed to ReadNamed for the walkways, which makes their "scale" field required.
bool AlwaysScaled(const std::string&) { return true; }

// hall.json must hold exactly these walls, and they enter the layout in this order. Adding a name
// here means adding it to the file as well.
const std::vector<std::string> kWalls = {"wall_left", "wall_right", "wall_back", "wall_front_l",
                                         "wall_front_r"};
const std::vector<std::string> kWalkways = {"walkPath_front", "walkPath_right", "walkPath_left",
                                            "walkPath_back", "walkPath_front_left"};

Layout::Door ReadDoor(const JsonReader& r) {
    Layout::Door door;
    door.name = r["name"].String();
    door.pose = ReadPose(r);
    door.speed = r["speed"].Float();
    door.volumeHalfExtents = r["volumeHalfExtents"].Vector3();
    door.leftClosed = r["left"]["closed"].Vector3();
    door.leftOpen = r["left"]["open"].Vector3();
    door.rightClosed = r["right"]["closed"].Vector3();
    door.rightOpen = r["right"]["open"].Vector3();
    return door;
}

// Without withSpawner the "spawner" field is not read and line.spawner keeps its initial value.
Layout::Line ReadLine(const JsonReader& r, bool withSpawner) {
    Layout::Line line;
    line.workSpot = ReadPose(r["workSpot"]);
    line.stand = ReadPose(r["stand"]);
    line.progressRing = r["progressRing"].Vector3();
    line.expressIcon = r["expressIcon"].Vector3();
    if (withSpawner) line.spawner = r["spawner"].Vector3();
    return line;
}

// The parent and the look are optional and become empty strings when absent. The parent name is
// not matched against the other parts here.
Layout::StandPart ReadPart(const JsonReader& r) {
    return {r["name"].String(), r.Has("parent") ? r["parent"].String() : std::string(),
            r["pos"].Vector3(), r.Has("look") ? r["look"].String() : std::string()};
}

Layout::Booth ReadBooth(const JsonReader& r) {
    Layout::Booth booth;
    booth.pose = ReadPose(r);
    // The booth's own pose sits directly in its node, while the pose of its line is nested one
    // level down.
    booth.line = ReadPose(r["line"]);
    booth.cabin = r["cabin"].Vector3();
    booth.sign = r["sign"].Vector3();
    booth.closed = r["closed"].Vector3();
    booth.progressRing = r["progressRing"].Vector3();
    booth.expressIcon = r["expressIcon"].Vector3();
    return booth;
}

Layout::RestArea ReadRestArea(const JsonReader& r) {
    Layout::RestArea area;
    area.position = r["pos"].Vector3();
    area.marker = r["marker"].Vector3();
    area.tapHalfExtents = r["tapHalfExtents"].Vector3();
    ReadInto<Layout::Pose>(r["machines"], area.machines, ReadPose);
    ReadInto<Layout::Pose>(r["spots"], area.spots, ReadPose);
    // The pointer to a member function is called on each entry, so this reads entry.Vector3()
    // without a wrapper.
    ReadInto<Vec3>(r["progressRings"], area.progressRings, &JsonReader::Vector3);
    return area;
}

// Idle points are looked up by producer within its group: 2, 3, 2 and 2 of them.
constexpr std::size_t kIdlePoints[] = {2, 3, 2, 2};

// The outer list needs exactly four groups, while each group may have any length from its minimum
// up. A null minimum asks for one point in each group; otherwise it must point to at least four
// numbers, as g indexes it too. With kIdlePoints, group 1 fails with 2 points and passes with 3.
void ReadPointLists(const JsonReader& r, std::array<std::vector<Vec3>, 4>& lists,
                    const std::size_t* minimum) {
    RequireSize(r, lists.size());
    for (std::size_t g = 0; g < lists.size(); ++g) {
        lists[g] = ReadList<Vec3>(r[g], 0, &JsonReader::Vector3);
        const std::size_t need = minimum != nullptr ? minimum[g] : 1;
        if (lists[g].size() < need)
            r[g].Fail("expected at least " + std::to_string(need) + " points");
    }
}

// Refuses zero as well as negative numbers. ReadNav relies on this for the cell size, which it
// divides by.
float Positive(const JsonReader& r) {
    const float v = r.Float();
    if (v <= 0.0f) r.Fail("expected a positive number");
    return v;
}

}  // namespace

// The layout is a local value and the first failure throws out of here, so a caller gets a
// complete layout or none. The slash between folder and file name is added here.
SceneLayout SceneLayoutReader::Load(const std::string& folder) {
    const auto file = [&](const char* name) { return JsonReader::Load(folder + "/" + name); };
    SceneLayout layout;
    ReadHall(file("hall.json"), layout.hall);
    ReadProducers(file("producers.json"), layout);
    ReadSegments(file("conveyors.json"), layout);
    ReadStands(file("stands.json"), layout.stands);
    ReadSeller(file("seller.json"), layout.seller);
    ReadBooths(file("booths.json"), layout.booths);
    ReadRestAreas(file("rest_areas.json"), layout.restAreas);
    ReadPoints(file("points.json"), layout.points);
    ReadNav(file("nav.json"), layout.nav);
    ReadTemplates(file("templates.json"), layout.templates);
    ReadSolarCells(file("solar_cells.json"), layout.solarCells);
    return layout;
}

void SceneLayoutReader::ReadHall(const JsonReader& root, SceneLayout::Hall& hall) {
    const JsonReader walls = root["walls"];
    // Checked before the loop, so an unknown wall is refused even though the loop would never look
    // at it.
    RequireNames(walls, kWalls);
    for (const std::string& name : kWalls)
        hall.walls.push_back({name, walls[name]["rot"].Vector3()});
    hall.wallHeight = root["wallHeight"].Float();
    hall.walkways = ReadNamed(root["walkways"], kWalkways, AlwaysScaled);
    // The names come from MapController, so the file's presets must match that list exactly and
    // change along with it.
    hall.presets = ReadNamed(root["presets"], MapController::PresetNames(), PresetHasScale);
    hall.officeBubble = root["office"]["bubble"].Vector3();
    hall.officeTapHalfExtents = root["office"]["tapHalfExtents"].Vector3();
    hall.scenery = ReadList<Layout::Scenery>(
        root["scenery"], SceneLayout::kSceneryElements, [](const JsonReader& r) {
            return Layout::Scenery{r["look"].String(), ReadPose(r)};
        });
    // A count of 0 allows any number of doors, even none, whereas the scenery above has a fixed
    // count.
    hall.doors = ReadList<Layout::Door>(root["doors"], 0, ReadDoor);
}

void SceneLayoutReader::ReadProducers(const JsonReader& root, SceneLayout& layout) {
    const JsonReader list = root["producers"];
    // A producer is identified by its place in the list, not by its name. This check makes every
    // index in the loop valid.
    RequireSize(list, SceneLayout::kProducers);
    for (int p = 0; p < SceneLayout::kProducers; ++p) {
        const JsonReader r = list[static_cast<std::size_t>(p)];
        SceneLayout::Producer& producer = layout.producers[static_cast<std::size_t>(p)];
        producer.name = r["name"].String();
        producer.buildingPosition = r["building"]["pos"].Vector3();
        producer.buildingSize = r["building"]["size"].Vector2();
        // Only the lines of producer 0 must have a spawner.
        ReadInto<Layout::Line>(r["lines"], producer.lines,
                               [p](const JsonReader& line) { return ReadLine(line, p == 0); });
    }
}

// Reads the belt measures and then the segments, counting along the way how many segments feed
// each line of producer 0. The last loop insists on exactly one for each.
void SceneLayoutReader::ReadSegments(const JsonReader& root, SceneLayout& layout) {
    layout.belts.volumeHalfWidth = Positive(root["volumeHalfWidth"]);
    layout.belts.volumeBelow = root["volumeBelow"].Float();
    layout.belts.volumeAbove = Positive(root["volumeAbove"]);
    const JsonReader list = root["segments"];
    // The braces start every count at zero; the index is the line number.
    std::array<int, SceneLayout::kLines> feeders{};
    layout.segments = ReadList<Layout::Segment>(list, 0, [&](const JsonReader& r) {
        Layout::Segment s{r["name"].String(),   r["producer"].Int(), r["line"].Int(),
                          r["start"].Vector3(), r["end"].Vector3(),  r["margins"].Vector2()};
        if (s.producer < 0 || s.producer >= SceneLayout::kProducers)
            r["producer"].Fail("out of range");
        if (s.line < -1 || s.line >= SceneLayout::kLines || (s.line >= 0 && s.producer != 0)) {
            r["line"].Fail("expected -1, or a line of producer 0");
        }
        // Ends closer than 0.1 count as the same point: a segment from (0, 0, 0) to (0.05, 0, 0)
        // fails.
        if (glm::distance(s.start, s.end) < 0.1f) r["end"].Fail("the segment has no length");
        // Must stay after the range checks, since the line number is used as an index.
        if (s.line >= 0) feeders[static_cast<std::size_t>(s.line)] += 1;
        return s;
    });
    // Both no feeder and two feeders fail here. The error goes to the whole list because the fault
    // is in the set of segments, not in one of them.
    for (int k = 0; k < SceneLayout::kLines; ++k) {
        if (feeders[static_cast<std::size_t>(k)] != 1) {
            list.Fail("expected one feeder segment for line " + std::to_string(k) +
                      " of producer 0");
        }
    }
}

void SceneLayoutReader::ReadStands(const JsonReader& root, SceneLayout::Stands& stands) {
    stands.triggerCentre = root["triggerCentre"].Vector3();
    stands.triggerHalfExtents = root["triggerHalfExtents"].Vector3();
    stands.footprint = ReadBox(root["footprint"]);
    const JsonReader p = root["press"];
    SceneLayout::Press& press = stands.press;
    press.triggerHalfExtents = p["triggerHalfExtents"].Vector3();
    press.footprint = ReadBox(p["footprint"]);
    press.moveProdSpeed = Positive(p["moveProdSpeed"]);
    press.movePressSpeed = Positive(p["movePressSpeed"]);
    press.movePressBackFrontSpeed = Positive(p["movePressBackFrontSpeed"]);
    press.pos_0 = p["pos_0"].Vector3();
    press.pos_1 = p["pos_1"].Vector3();
    press.press_pos_0 = p["press_pos_0"].Vector3();
    press.press_pos_1 = p["press_pos_1"].Vector3();
    press.press_front_pos_0 = p["press_front_pos_0"].Vector3();
    press.press_front_pos_1 = p["press_front_pos_1"].Vector3();
    press.press_back_pos_0 = p["press_back_pos_0"].Vector3();
    press.press_back_pos_1 = p["press_back_pos_1"].Vector3();
    press.spawnerInst = p["spawnerInst"].Vector3();
    const JsonReader kinds = root["kinds"];
    // Indexed by kind. Slot 0 stays false, as kind 0 is refused below.
    std::array<bool, SceneLayout::kProducers> seen{};
    for (std::size_t i = 0; i < kinds.Size(); ++i) {
        const int kind = kinds[i]["kind"].Int();
        // The order of the tests matters: the range is settled before seen is indexed, so a
        // negative or too large kind never reaches the array. The kind picks the slot in
        // stands.parts, so the file may list the kinds in any order.
        if (kind < 1 || kind >= SceneLayout::kProducers || seen[static_cast<std::size_t>(kind)]) {
            kinds[i]["kind"].Fail("expected each kind 1..8 once");
        }
        seen[static_cast<std::size_t>(kind)] = true;
        stands.parts[static_cast<std::size_t>(kind)] =
            ReadList<Layout::StandPart>(kinds[i]["parts"], 0, ReadPart);
    }
    // Skips slot 0. Repeated and out-of-range kinds have thrown already, so this catches missing
    // ones: with kinds 1 to 7 alone the count is 7 and not 8.
    if (std::count(seen.begin() + 1, seen.end(), true) != SceneLayout::kProducers - 1) {
        kinds.Fail("expected each kind 1..8 once");
    }
}

void SceneLayoutReader::ReadSeller(const JsonReader& root, SceneLayout::Seller& seller) {
    ReadInto<Layout::Pose>(root["places"], seller.places, ReadPose);
    ReadInto<Vec3>(root["labelAnchors"], seller.labelAnchors, &JsonReader::Vector3);
    seller.valueLabels = root["valueLabels"].Int();
    // Int without a sign rule also accepts zero and negative numbers, so the lower limit is tested
    // here.
    if (seller.valueLabels < 1) root["valueLabels"].Fail("expected at least one label");
    seller.valueLabelOffset = root["valueLabelOffset"].Vector3();
    seller.triggerCentre = root["triggerCentre"].Vector3();
    seller.triggerHalfExtents = root["triggerHalfExtents"].Vector3();
    seller.conveyorStart = root["conveyorStart"].Vector3();
    seller.conveyorEnd = root["conveyorEnd"].Vector3();
    seller.mesh = root["mesh"].Vector3();
    seller.fan = root["fan"].Vector3();
}

void SceneLayoutReader::ReadBooths(const JsonReader& root, SceneLayout::Booths& booths) {
    booths.cabinHalfExtents = root["cabinHalfExtents"].Vector3();
    booths.tapHalfExtents = root["tapHalfExtents"].Vector3();
    ReadInto<Layout::Booth>(root["entrances"], booths.entrances, ReadBooth);
    ReadInto<Layout::Booth>(root["departures"], booths.departures, ReadBooth);
}

void SceneLayoutReader::ReadRestAreas(const JsonReader& root, SceneLayout::RestAreas& areas) {
    areas.machineHalfExtents = root["machineHalfExtents"].Vector3();
    ReadInto<Layout::RestArea>(root["areas"], areas.areas, ReadRestArea);
}

void SceneLayoutReader::ReadPoints(const JsonReader& root, SceneLayout::Points& points) {
    ReadPointLists(root["workers_idlepoint"], points.workers_idlepoint, kIdlePoints);
    // No minimum table here, so each of the four groups needs one point.
    ReadPointLists(root["workers_staypoint"], points.workers_staypoint, nullptr);
    points.parkingStartPoint = root["parkingStartPoint"].Vector3();
    points.exitsPoint = root["exitsPoint"].Vector3();
    points.parking_ground_exit = root["parking_ground_exit"].Vector3();
    points.parking_bonus_entry = root["parking_bonus_entry"].Vector3();
    points.parking_bonus_exit = root["parking_bonus_exit"].Vector3();
    points.spawnPos_gold = root["spawnPos_gold"].Vector3();
    points.triggerRadius = Positive(root["triggerRadius"]);
    points.triggerHeight = root["triggerHeight"].Float();
}

void SceneLayoutReader::ReadNav(const JsonReader& root, SceneLayout::Nav& nav) {
    nav.boundsMin = root["boundsMin"].Vector2();
    nav.boundsMax = root["boundsMax"].Vector2();
    // Equal bounds on either axis are refused too, which keeps both cell counts below above zero.
    if (nav.boundsMax.x <= nav.boundsMin.x || nav.boundsMax.y <= nav.boundsMin.y) {
        root["boundsMax"].Fail("expected to lie beyond boundsMin");
    }
    nav.cellSize = Positive(root["cellSize"]);
    // Cells along each axis, fractions included: bounds of 40 by 20 with a cell size of 0.5 give
    // 80 by 40, or 3200 cells.
    const Vec2 cells = (nav.boundsMax - nav.boundsMin) / nav.cellSize;
    // Multiplied as double, because a large product would lose precision as float. Halving the
    // cell size makes the grid four times as large, so small sizes reach the limit quickly.
    if (double(cells.x) * double(cells.y) > NavGrid::kMaxCells) {
        root["cellSize"].Fail("makes a grid of more than " +
                              std::to_string(std::int64_t(NavGrid::kMaxCells)) +
                              " cells over these bounds");
    }
    nav.agentRadius = root["agentRadius"].Float(JsonReader::Sign::NonNegative);
    // Both box lists may have any length, including none.
    nav.walkable = ReadList<Layout::Box>(root["walkable"], 0, ReadBox);
    nav.obstacles = ReadList<Layout::Box>(root["obstacles"], 0, ReadBox);
    nav.beltHalfWidth = Positive(root["beltHalfWidth"]);
    nav.overheadHeight = Positive(root["overheadHeight"]);
}

void SceneLayoutReader::ReadTemplates(const JsonReader& root, SceneLayout::Templates& templates) {
    templates.workerColliderRadius = Positive(root["worker"]["colliderRadius"]);
    templates.workerColliderCentre = root["worker"]["colliderCentre"].Vector3();
    templates.bodyColliderRadius = Positive(root["carBody"]["colliderRadius"]);
    templates.bodyColliderCentre = root["carBody"]["colliderCentre"].Vector3();
    templates.speedRotate = Positive(root["carBody"]["speedRotate"]);
    templates.emojiSpawnHeight = root["emojiSpawnHeight"].Float();
}

// Every cell's rank must be one the solar-cell elite upgrade reaches.
void SceneLayoutReader::ReadSolarCells(const JsonReader& root, SceneLayout::SolarCells& solar) {
    // Fetched once and captured by value for the check on each cell.
    const int top = UI_Panel_Store::MaxLevel(UI_Panel_Store::kPV_0);
    solar.roof = ReadPose(root["roof"]);
    solar.dirtNominalTime = root["dirtNominalTime"].Int(JsonReader::Sign::Positive);
    solar.tapHalfExtents = root["tapHalfExtents"].Vector3();
    solar.labelOffset = root["labelOffset"].Vector3();
    // An id may run from 0 up to and including top, and two cells may share one.
    solar.cells = ReadList<Layout::SolarCell>(root["cells"], 0, [top](const JsonReader& r) {
        const int id = r["id"].Int(JsonReader::Sign::NonNegative);
        if (id > top) r["id"].Fail("expected at most " + std::to_string(top));
        return Layout::SolarCell{ReadPose(r), id,
                                 r["dirtStartTime"].Int(JsonReader::Sign::Positive)};
    });
    // The list was read with no fixed length, so an empty one gets this far.
    if (solar.cells.empty()) root["cells"].Fail("expected at least one cell");
}

}  // namespace tw
