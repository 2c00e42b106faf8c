/*
 * Shows the games service's achievements in a fixed set of rows. Update polls the service for a
 * request to show the screen, and Show then fills the rows and reveals the view group. The rows
 * are a snapshot taken at that moment: an unlock while the screen is open appears the next time
 * Show runs.
 */
#include "services/GamesServiceScreen.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/services/GamesService.h"
#include "platform/services/Services.h"

namespace tw {

const std::array<std::string, GamesServiceScreen::kRows>& GamesServiceScreen::NameKeys() {
    // The order must match achievementIds, since Show uses one index for both.
    static const std::array<std::string, kRows> keys{
        "achievement_machine_1", "achievement_machine_2", "achievement_machine_3",
        "achievement_machine_4", "achievement_machine_5", "achievement_machine_6",
        "achievement_machine_7", "achievement_machine_8", "achievement_all_entrances",
        "achievement_all_exits", "achievement_parking"};
    return keys;
}

void GamesServiceScreen::Awake() {
    // A group wired beforehand is kept; the lookup on the same object is the fallback.
    if (!viewGroup) viewGroup = gameObject().GetComponent<UiViewGroup>();
}

void GamesServiceScreen::Start() {
    if (UiViewGroup* group = viewGroup.Get()) group->SetShown(false);
}

void GamesServiceScreen::Update() {
    GamesService* games = Services::Get().games;
    if (games != nullptr && games->TakeShowRequest()) Show();
}

void GamesServiceScreen::Show() {
    const GamesService* games = Services::Get().games;
    if (games == nullptr) return;
    const auto achievements = games->Achievements();
    for (std::size_t i = 0; i < kRows; ++i) {
        // Matched by identifier, not by position, so the service may list achievements in any
        // order; one it does not list counts as locked.
        const bool unlocked = std::any_of(
            achievements.begin(), achievements.end(),
            [&](const AchievementState& a) { return a.id == achievementIds[i] && a.unlocked; });
        Row& row = rows[i];
        if (LocalizedLabel* name = row.text_name.Get()) name->Bind(NameKeys()[i]);
        if (LocalizedLabel* state = row.text_state.Get())
            state->Bind(unlocked ? "achievement_unlocked" : "achievement_locked");
        if (GameObject* mark = row.img_unlocked.Get()) mark->SetActive(unlocked);
    }
    if (UiViewGroup* group = viewGroup.Get()) group->SetShown(true);
}

void GamesServiceScreen::Hide() {
    if (UiViewGroup* group = viewGroup.Get()) group->SetShown(false);
}

bool GamesServiceScreen::shown() const {
    const UiViewGroup* group = viewGroup.Get();
    // A group at partial alpha, such as 0.1, already counts as shown.
    return group != nullptr && group->alpha > 0.0f;
}

}  // namespace tw
