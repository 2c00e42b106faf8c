/*
 * Connects the service settings, sound switches and achievements to objects that are already in
 * the scene. Build needs the settings and rating panels, the music manager and the named controls
 * to exist beforehand, since it looks them up and does not create them. The one object made here
 * is the holder of SystemAchivements.
 */
#include "scenes/ServicesBuilder.h"

#include <vector>

#include "audio/MusicManager.h"
#include "platform/anim/AudioSource.h"
#include "platform/scene/Scene.h"
#include "scenes/PanelControls.h"
#include "services/GamesServiceScreen.h"
#include "services/SystemAchivements.h"
#include "ui/UI_Panel_Rate.h"
#include "ui/UI_Panel_Settings.h"

namespace tw {

namespace {

// Finds the single object that has both this name and a T. Objects with the name but no T are
// passed over, so a label and a button may share a name. None or several matches throw, which
// shows a wrongly built scene at once.
template <class T>
T& Named(Scene& scene, const std::string& name) {
    std::vector<T*> found;
    scene.ForEachObject([&](GameObject& o) {
        if (o.name == name && o.GetComponent<T>() != nullptr) found.push_back(o.GetComponent<T>());
    });
    if (found.size() != 1) throw std::logic_error("MainScene needs one " + name);
    return *found.front();
}

}  // namespace

// The panel instances are used without a null test, so both panels must have been built before
// this call.
void ServicesBuilder::Build(Scene& scene, const ServiceSettings& settings) {
    UI_Panel_Settings& panel = *UI_Panel_Settings::Instance();
    panel.supportAddress = settings.supportAddress;
    panel.studioAddress = settings.studioAddress;
    panel.communityAddress = settings.communityAddress;
    UI_Panel_Rate::Instance()->storeAddress = settings.storeAddress;
    JoinSoundSwitches(scene);
    JoinAchievements(scene, settings);
}

// Music mutes the music player; effects every other source there is (the
// interface's, the buildings'), and through its group those made later.
void ServicesBuilder::JoinSoundSwitches(Scene& scene) {
    MusicManager& music = *scene.Find("MusicManager")->GetComponent<MusicManager>();
    const UI_Panel_Settings& panel = *UI_Panel_Settings::Instance();
    // The toggle sprites are taken from the settings panel, so they must be set on it by now.
    music.sprite_toggle_on = panel.sprite_toggle_on;
    music.sprite_toggle_off = panel.sprite_toggle_off;
    music.toggle_music = Named<UiSwitch>(scene, "toggle_music");
    music.toggle_sfx = Named<UiSwitch>(scene, "toggle_sfx");
    music.img_toggle_music = Named<UiImage>(scene, "img_toggle_music");
    music.img_toggle_sfx = Named<UiImage>(scene, "img_toggle_sfx");
    // Sorts the sources present at this moment into two lists: those in the Music group, and all
    // others as effects. Objects without a source are skipped.
    scene.ForEachObject([&music](GameObject& o) {
        AudioSource* source = o.GetComponent<AudioSource>();
        if (source == nullptr) return;
        auto& group =
            source->group == AudioGroup::Music ? music.audioSources_music : music.audioSources_sfx;
        group.push_back(*source);
    });
}

void ServicesBuilder::JoinAchievements(Scene& scene, const ServiceSettings& settings) {
    SystemAchivements& achievements =
        scene.CreateObject("SystemAchivements").AddComponent<SystemAchivements>();
    achievements.achievementIds = settings.achievementIds;
    // The screen and the achievement system get the same ids, so both refer to the same
    // achievements.
    Named<GamesServiceScreen>(scene, "games_service").achievementIds = settings.achievementIds;
    // The handler keeps a reference to the component, so it must not run after that component is
    // gone.
    OnPress(Named<UiButton>(scene, "button_achievements"), &achievements,
            [&achievements] { achievements.OpenAchievemenUI(); });
}

}  // namespace tw
