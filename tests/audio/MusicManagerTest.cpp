/*
 * Runs the game scene and checks which music clips it asks for and how the two mutes hold through
 * a restart. The audio bus is one shared instance, so the fixture resets it before and after each
 * test and reads the scene's play requests back from it. A test calls Build before it touches
 * Music.
 */
#include <gtest/gtest.h>

#include "audio/MusicManager.h"
#include "platform/anim/AudioBus.h"
#include "scenes/MainSceneFixture.h"

namespace tw {
namespace {

class MusicManagerTest : public MainSceneFixture {
protected:
    MusicManagerTest() {
        AudioBus::Instance().Reset();
        AudioBus::Instance().SetListening(true);
        AudioBus::Instance().SetClipLength("music_0", 2.0f);
        AudioBus::Instance().SetClipLength("music_1", 3.0f);
    }
    ~MusicManagerTest() override { AudioBus::Instance().Reset(); }

    // Looked up at each call, since Restart builds the scene again and a reference kept across it
    // would point at the old object.
    MusicManager& Music() { return *scene.Find("MusicManager")->GetComponent<MusicManager>(); }

    // The music clips asked for since the last look.
    std::vector<std::string> TracksPlayed() {
        std::vector<std::string> tracks;
        for (const AudioRequest& r : AudioBus::Instance().Drain()) {
            if (r.kind == AudioRequest::Kind::Play && r.group == AudioGroup::Music)
                tracks.push_back(r.clip);
        }
        return tracks;
    }

    // Quits as a player does and builds the game again on the same store.
    void Restart() {
        // The quit notice comes before the teardown, while the objects that answer it still exist.
        scene.NotifyQuit();
        scene.TearDown();
        Build();
        RunFor(0.1f);
    }
};

TEST_F(MusicManagerTest, ANewGameIsAudibleAndTheTwoTracksTakeTurns) {
    Build();
    RunFor(0.1f);
    EXPECT_FALSE(Music().musicMuted);
    EXPECT_FALSE(Music().sfxMuted);
    // This look uses up the requests of the first 0.1 s, so they are kept and the later ones
    // appended. With clips of 2 and 3 seconds back to back, tracks start near 0, then 2 or 3, then
    // 5, so 8 seconds give at least three.
    std::vector<std::string> tracks = TracksPlayed();
    RunFor(8.0f);
    for (const std::string& t : TracksPlayed()) tracks.push_back(t);
    ASSERT_GE(tracks.size(), 3u);
    for (std::size_t i = 1; i < tracks.size(); ++i) EXPECT_NE(tracks[i], tracks[i - 1]) << i;
}

TEST_F(MusicManagerTest, MusicOffMutesOnlyTheMusicAndSurvivesARestart) {
    Build();
    RunFor(0.1f);
    Music().TurnMusic(false);
    EXPECT_TRUE(AudioBus::Instance().IsMuted(AudioGroup::Music));
    EXPECT_FALSE(AudioBus::Instance().IsMuted(AudioGroup::Effects));
    // Turning the music off writes the key at once, before any quit.
    EXPECT_TRUE(store.HasKey("musicMuted"));
    Restart();
    EXPECT_TRUE(Music().musicMuted);
    EXPECT_FALSE(Music().sfxMuted);
    EXPECT_TRUE(AudioBus::Instance().IsMuted(AudioGroup::Music));
}

TEST_F(MusicManagerTest, AFreshGameStaysAudibleAfterItsFirstSaveAndARestart) {
    Build();
    RunFor(0.1f);
    Restart();
    // No mute was ever set, so what was saved on quitting must read back as audible.
    EXPECT_FALSE(Music().musicMuted);
    EXPECT_FALSE(Music().sfxMuted);
    EXPECT_FALSE(AudioBus::Instance().IsMuted(AudioGroup::Effects));
}

}  // namespace
}  // namespace tw
