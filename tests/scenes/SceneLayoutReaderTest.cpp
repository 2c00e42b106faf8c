/*
 * Checks that SceneLayoutReader loads the shipped scene data and that a fault in it is reported as
 * a DataError with the right file and field. Each faulty case works on its own temporary copy of
 * the data folder in which one file is edited, so cases cannot affect each other or the shipped
 * files. The edit is made on the parsed JSON and written back before the reader is pointed at the
 * copy.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/core/DataError.h"
#include "platform/core/Paths.h"
#include "platform/services/TempFolder.h"
#include "scenes/SceneLayoutReader.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// A copy of data/scene in a folder of its own, one file edited.
class BrokenLayout {
public:
    // All files are copied first, because the reader loads the whole folder and the edited file
    // should be the only cause of an error. The edit changes the parsed document in place, and the
    // named file must exist or there is nothing to parse.
    BrokenLayout(const std::string& file, const std::function<void(nlohmann::json&)>& edit) {
        for (const auto& entry : fs::directory_iterator(DataPath("scene"))) {
            fs::copy_file(entry.path(), folder_ / entry.path().filename().string());
        }
        nlohmann::json doc = nlohmann::json::parse(TempFolder::Read(folder_ / file));
        edit(doc);
        TempFolder::Write(folder_ / file, doc.dump(2));
    }
    // The path is only good while this object lives, as the folder belongs to it.
    const std::string& folder() const { return folder_.Path(); }

private:
    TempFolder folder_;
};

TEST(SceneLayoutReaderTest, ReadsTheShippedLayout) {
    const SceneLayout layout = SceneLayoutReader::Load(DataPath("scene"));
    EXPECT_EQ(layout.hall.presets.size(), 43u);
    EXPECT_EQ(layout.hall.walls.size(), 5u);
    EXPECT_EQ(layout.producers[0].name, "Press Shop");
    EXPECT_FLOAT_EQ(layout.producers[3].lines[2].stand.yaw, 90.0f);
    EXPECT_EQ(layout.points.workers_idlepoint[1].size(), 3u);
    EXPECT_EQ(layout.stands.parts[8].back().name, "Tester");
}

// The field is the path the reader is expected to report: keys joined by dots, list entries as [i]
// counted from 0.
struct BrokenCase {
    const char* file;
    std::function<void(nlohmann::json&)> edit;
    const char* field;
};

TEST(SceneLayoutReaderTest, NamesFileAndFieldOfEveryFault) {
    // A missing key is named itself, as in producers[0].lines[2].spawner. A list of the wrong
    // length is named as a whole, as in producers[4].lines, since erasing an entry moves up those
    // behind it and leaves no gap to point at.
    const std::vector<BrokenCase> cases = {
        {"hall.json", [](auto& j) { j["presets"].erase("tr_corner_BL_3"); },
         "presets.tr_corner_BL_3"},
        {"hall.json", [](auto& j) { j["presets"]["tr_corner_XX"] = j["presets"]["tr_corner_BL"]; },
         "presets.tr_corner_XX"},
        {"hall.json", [](auto& j) { j["presets"]["tr_floor_2"].erase("scale"); },
         "presets.tr_floor_2.scale"},
        {"producers.json", [](auto& j) { j["producers"][4]["lines"].erase(3); },
         "producers[4].lines"},
        {"producers.json", [](auto& j) { j["producers"][0]["lines"][2].erase("spawner"); },
         "producers[0].lines[2].spawner"},
        {"producers.json", [](auto& j) { j["producers"][6]["lines"][1]["stand"]["yaw"] = "east"; },
         "producers[6].lines[1].stand.yaw"},
        {"conveyors.json", [](auto& j) { j["segments"][5]["producer"] = 9; },
         "segments[5].producer"},
        {"conveyors.json", [](auto& j) { j["segments"][1]["line"] = 0; }, "segments"},
        {"stands.json", [](auto& j) { j["press"]["movePressSpeed"] = 0; }, "press.movePressSpeed"},
        {"stands.json", [](auto& j) { j["kinds"][3]["kind"] = 2; }, "kinds[3].kind"},
        {"seller.json", [](auto& j) { j["places"].erase(8); }, "places"},
        {"booths.json",
         [](auto& j) {
             // The braces make a JSON list of two numbers, so the key is present and the fault
             // lies in its length.
             j["departures"][2]["line"]["pos"] = {1, 2};
         },
         "departures[2].line.pos"},
        {"rest_areas.json", [](auto& j) { j["areas"][3]["spots"].erase(0); }, "areas[3].spots"},
        {"points.json", [](auto& j) { j["workers_idlepoint"][1].erase(2); },
         "workers_idlepoint[1]"},
        {"nav.json",
         [](auto& j) {
             j["boundsMax"] = {-30, 0};
         },
         "boundsMax"},
        {"nav.json", [](auto& j) { j["agentRadius"] = -0.3; }, "agentRadius"},
        {"nav.json", [](auto& j) { j["cellSize"] = 0.001; }, "cellSize"},
        {"nav.json",
         [](auto& j) {
             // 1e30 still fits a float, whose limit is about 3.4e38, so the bound itself is read
             // and the fault is reported on cellSize, as with the tiny cell above. The 1e39
             // further down does not fit and is reported on its own entry.
             j["boundsMax"] = {1e30, 1e30};
         },
         "cellSize"},
        {"nav.json", [](auto& j) { j["walkable"][0]["halfExtents"][2] = -1; },
         "walkable[0].halfExtents[2]"},
        {"points.json", [](auto& j) { j["exitsPoint"][0] = 1e39; }, "exitsPoint[0]"},
        {"templates.json", [](auto& j) { j["carBody"].erase("speedRotate"); },
         "carBody.speedRotate"},
    };
    for (const BrokenCase& c : cases) {
        // Adds the file and field to each failure message, as all rows share the same checks.
        SCOPED_TRACE(std::string(c.file) + " " + c.field);
        const BrokenLayout broken(c.file, c.edit);
        try {
            SceneLayoutReader::Load(broken.folder());
            // Reached only when Load() returns normally. It records a failure without leaving the
            // loop, so the remaining rows still run.
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            // Only the file name is compared, because the folder in front of it is a temporary
            // one.
            EXPECT_EQ(fs::path(e.file()).filename(), c.file);
            EXPECT_EQ(e.field(), c.field);
        }
    }
}

TEST(SceneLayoutReaderTest, MissingFileIsNamed) {
    // The empty edit just yields a complete copy, from which one file is then removed. seller.json
    // is rewritten with the same content.
    const BrokenLayout broken("seller.json", [](auto&) {});
    fs::remove(fs::path(broken.folder()) / "booths.json");
    try {
        SceneLayoutReader::Load(broken.folder());
        ADD_FAILURE() << "no error";
    } catch (const DataError& e) {
        EXPECT_EQ(fs::path(e.file()).filename(), "booths.json");
    }
}

}  // namespace
}  // namespace tw
