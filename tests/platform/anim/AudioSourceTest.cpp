/*
 * Checks what an audio source posts to the bus and how long it counts as playing. A test calls the
 * source, then drains the bus, which hands over the queued requests in order and leaves the queue
 * empty. The scene is stepped only where playing time matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/anim/AudioBus.h"
#include "platform/anim/AudioSource.h"
#include "platform/scene/Scene.h"

namespace tw {
namespace {

using Kind = AudioRequest::Kind;

class AudioSourceTest : public ::testing::Test {
protected:
    // The bus is one instance shared by the tests, so it is reset before and after each one to
    // keep requests and settings from carrying over.
    void SetUp() override {
        bus.Reset();
        bus.SetListening(true);
        speaker.transform().SetLocalPosition(Vec3(4.0f, 0.0f, -2.0f));
        source.clip = "servo";
    }
    void TearDown() override { bus.Reset(); }
    void Run(float seconds) {
        for (int n = static_cast<int>(seconds * 60.0f + 0.5f); n > 0; --n) scene.Step(1.0f / 60.0f);
    }

    AudioBus& bus = AudioBus::Instance();
    Scene scene;
    GameObject& speaker = scene.CreateObject("speaker");
    AudioSource& source = speaker.AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, PlayPostsTheSourcesSettingsAndLastsTheClipOverItsPitch) {
    bus.SetClipLength("servo", 1.2f);
    source.SetPitch(-0.6f);
    // Setters post requests too, so the one from SetPitch is discarded here to leave Play's alone
    // in the next drain.
    bus.Drain();
    source.Play();
    const std::vector<AudioRequest> posted = bus.Drain();
    ASSERT_EQ(posted.size(), 1u);
    const AudioRequest& play = posted[0];
    EXPECT_EQ(play.kind, Kind::Play);
    EXPECT_EQ(play.clip, "servo");
    EXPECT_EQ(play.sourceId, source.sourceId());
    EXPECT_FLOAT_EQ(play.pitch, -0.6f);
    EXPECT_EQ(play.position, Vec3(4.0f, 0.0f, -2.0f));
    EXPECT_FALSE(play.loop);
    EXPECT_TRUE(bus.IsAudible(play));

    scene.SetTimeScale(0.0f);  // sound runs on unscaled time
    // The clip lasts 1.2 / 0.6 = 2 s, the sign of the pitch aside: still playing at 1.9 s, over at
    // 2.1 s.
    Run(1.9f);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsStopAndChangesAreRecordedForTheClient) {
    source.SetVolume(0.5f);
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot("weld", 0.5f);
    source.SetMute(true);
    source.Stop();
    const std::vector<AudioRequest> posted = bus.Drain();
    std::vector<Kind> kinds;
    for (const AudioRequest& r : posted) kinds.push_back(r.kind);
    // The first two changes come from the volume and the loop flag, which are posted even before
    // the source plays.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Change, Kind::Change, Kind::Play, Kind::PlayOneShot,
                                        Kind::Change, Kind::Stop}));
    EXPECT_TRUE(posted[2].loop);
    EXPECT_EQ(posted[3].clip, "weld");
    // The one-shot's own 0.5 times the source's volume of 0.5. It does not take over the source's
    // loop flag.
    EXPECT_FLOAT_EQ(posted[3].volume, 0.25f);
    EXPECT_FALSE(posted[3].loop);
    EXPECT_TRUE(posted[4].muted);
    EXPECT_FALSE(bus.IsAudible(posted[4]));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(bus.Pending().empty());
}

TEST_F(AudioSourceTest, GroupMuteSilencesOnlyItsGroup) {
    GameObject& radio = scene.CreateObject("radio");
    AudioSource& music = radio.AddComponent<AudioSource>();
    music.group = AudioGroup::Music;
    music.clip = "track_0";
    music.Play();
    source.Play();
    // Muted after both requests were posted: IsAudible goes by the group's state when asked, not
    // when the sound was started.
    bus.SetMuted(AudioGroup::Music, true);
    const std::vector<AudioRequest> posted = bus.Drain();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_FALSE(bus.IsAudible(posted[0]));
    EXPECT_TRUE(bus.IsAudible(posted[1]));
}

TEST_F(AudioSourceTest, LoopingSourceStopsWhenHiddenAndPlaysNothingWhileHidden) {
    source.SetLoop(true);
    source.Play();
    Run(10.0f);
    EXPECT_TRUE(source.IsPlaying());
    bus.Drain();
    speaker.SetActive(false);
    source.Play();
    const std::vector<AudioRequest> posted = bus.Drain();
    // Hiding posts the single Stop; the Play on the hidden speaker adds nothing.
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].kind, Kind::Stop);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, NothingPilesUpWhileNobodyListens) {
    bus.SetListening(false);
    source.Play();
    source.PlayOneShot("weld");
    EXPECT_TRUE(bus.Pending().empty());
}

}  // namespace
}  // namespace tw
