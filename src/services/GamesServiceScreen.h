#pragma once
// The games service's own screen on the desktop: the eleven achievements,
// each with its name and whether it is unlocked, as the service keeps them.
// It shows itself when the service is asked to show its screen and hides
// itself by its close button; it stands over the panels and outside the
// window manager, as a platform's screen would.
#include <array>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/UiViewGroup.h"
#include "services/ServiceSettings.h"

namespace tw {

class GamesServiceScreen : public Component {
public:
    static constexpr std::size_t kRows = ServiceSettings::kAchievements;

    struct Row {
        Ref<LocalizedLabel> text_name;
        Ref<LocalizedLabel> text_state;
        Ref<GameObject> img_unlocked;
    };

    Ref<UiViewGroup> viewGroup;
    std::array<Row, kRows> rows;
    std::array<std::string, kRows> achievementIds;  // the service's, a setting

    // The name of the achievement at each position of the identifiers.
    static const std::array<std::string, kRows>& NameKeys();

    void Show();
    void Hide();
    bool shown() const;

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace tw
