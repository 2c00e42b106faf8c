/*
 * Loads clip sets from files and from text, and checks both what is read and how bad data is
 * refused. The broken texts are put together from valid fragments with one fault each, so the
 * DataError must name the file and the exact path of the field at fault. The library tests then do
 * the same for a whole folder of sets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/anim/ClipLibrary.h"
#include "platform/anim/ClipSet.h"
#include "platform/core/DataError.h"
#include "platform/core/Paths.h"
#include "platform/services/TempFolder.h"

namespace tw {
namespace {

// A set of one clip whose object holds `clipFields`.
std::string ClipText(const std::string& clipFields) {
    return R"({ "clips": [ {)" + clipFields + "} ] }";
}

// A valid track list without a trailing comma: a text that goes on after it adds its own.
const std::string kTrack =
    R"("tracks": [ { "path": "Arm", "position": [ { "time": 0, "value": [0, 0, 0] },
                                                 { "time": 1, "value": [0, 1, 0] } ] } ])";
// The event lies at the very end of the 1 s clip, which is still allowed; one at 1.5 s is refused
// below.
const std::string kEvents = R"("events": [ { "time": 1, "operation": "Done" } ])";
// Ends in a comma, so another field has to follow it.
const std::string kHead = R"("name": "lift", "length": 1, "loop": false, )";

TEST(ClipSetTest, ReadsTheDemoSetWithEventsInTimeOrder) {
    const auto set = ClipSet::Load(DataPath("anim/demo_press.json"));
    EXPECT_EQ(set->name(), "demo_press");
    const AnimationClip* stroke = set->Find("press_stroke");
    ASSERT_NE(stroke, nullptr);
    EXPECT_FALSE(stroke->loop);
    ASSERT_EQ(stroke->events.size(), 3u);
    EXPECT_EQ(stroke->events.front().operation, "StrokeBegin");
    EXPECT_EQ(stroke->events.back().operation, "StrokeDone");
    EXPECT_TRUE(set->Find("press_idle")->loop);
    EXPECT_EQ(set->Find("missing"), nullptr);
}

TEST(ClipSetTest, MalformedClipNamesFileAndField) {
    struct Case {
        std::string text;
        std::string field;
    };
    // The path points at the entry that breaks the rule, counted from 0. Key times of 0.5 and then
    // 0.2 blame position[1], and of two clips with the same name the second is blamed. A field
    // that is absent is named as if it were there.
    const Case cases[] = {
        {ClipText(R"("name": "lift", "loop": false, )" + kTrack + ", " + kEvents),
         "clips[0].length"},
        {ClipText(R"("name": "lift", "length": 1, "loop": "no", )" + kTrack + ", " + kEvents),
         "clips[0].loop"},
        {ClipText(R"("name": "lift", "length": 0, "loop": false, )" + kTrack + ", " + kEvents),
         "clips[0].length"},
        {ClipText(kHead + kTrack), "clips[0].events"},
        {ClipText(
             kHead +
             R"("tracks": [ { "path": "Arm", "scale": [ { "time": 0, "value": [1, 1] } ] } ], )" +
             kEvents),
         "clips[0].tracks[0].scale[0].value"},
        {ClipText(kHead +
                  R"("tracks": [ { "path": "Arm", "position": [ { "time": 0.5, "value": [0, 0, 0] },
                   { "time": 0.2, "value": [0, 0, 0] } ] } ], )" +
                  kEvents),
         "clips[0].tracks[0].position[1].time"},
        {ClipText(kHead + R"("tracks": [ { "path": "Arm" } ], )" + kEvents), "clips[0].tracks[0]"},
        {ClipText(kHead + R"("tracks": [ { "position": [] } ], )" + kEvents),
         "clips[0].tracks[0].path"},
        {ClipText(kHead + kTrack + R"(, "events": [ { "time": 1.5, "operation": "Late" } ])"),
         "clips[0].events[0].time"},
        {ClipText(kHead + kTrack + R"(, "events": [ { "time": 0.5, "operation": 3 } ])"),
         "clips[0].events[0].operation"},
        {R"({ "clips": [ {)" + kHead + kTrack + ", " + kEvents + "}, {" + kHead + kTrack + ", " +
             kEvents + "} ] }",
         "clips[1].name"},
        {R"({ "clip": [] })", "clips"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        try {
            ClipSet::FromText(c.text, "anim/broken.json");
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), "anim/broken.json");
            EXPECT_EQ(e.field(), c.field) << e.what();
        }
    }
}

TEST(ClipSetTest, MissingFileIsNamed) {
    try {
        ClipSet::Load("/nonexistent/anim/stand.json");
        FAIL() << "loaded";
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), "/nonexistent/anim/stand.json");
    }
}

TEST(ClipLibraryTest, LoadsEveryFileOfTheFolderAndNamesWhatIsMissingOrBroken) {
    const ClipLibrary game = ClipLibrary::LoadFolder(DataPath("anim"));
    EXPECT_NE(game.Get("demo_press")->Find("press_idle"), nullptr);
    // Asking the library for an unknown set throws, whereas Find on a set returns null for an
    // unknown clip.
    EXPECT_THROW(game.Get("no_such_set"), DataError);
    EXPECT_THROW(ClipLibrary::LoadFolder("/nonexistent/anim"), DataError);

    const TempFolder folder;
    TempFolder::Write(folder / "a_good.json", ClipText(kHead + kTrack + ", " + kEvents));
    // Lacks the events field. One broken file fails the whole folder, even beside a good one, and
    // the error names the broken one.
    TempFolder::Write(folder / "b_bad.json", ClipText(kHead + kTrack));
    try {
        ClipLibrary::LoadFolder(folder.Path());
        ADD_FAILURE() << "loaded";
    } catch (const DataError& e) {
        // Only the file name is compared, as the temporary folder's path differs from run to run.
        EXPECT_EQ(std::filesystem::path(e.file()).filename(), "b_bad.json");
        EXPECT_EQ(e.field(), "clips[0].events");
    }
}

}  // namespace
}  // namespace tw
