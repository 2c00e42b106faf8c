#pragma once
// The one confirmation every reward passes through: after a rewarded video,
// after paying gems for a boost or a money pack, when tripling the offline
// income. Rewards queue up and are shown and claimed one after another; a
// reward is granted only by Claim, once.
//
// Each queued reward keeps its own amount (investor money, extra workers,
// money pack), taken when it was added, so a later offer cannot change an
// earlier reward.
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class Ads_Controller;
class LocalizedLabel;
class UiButton;
class UiImage;
class UiLabel;
class UI_Panel_Store;

class UI_Panel_Reward : public Component {
public:
    struct Reward {
        std::string kind;
        double value = 0.0;
    };

    static UI_Panel_Reward* Instance() { return instance_; }

    Ref<Ads_Controller> ads_controller;
    Ref<UI_Panel_Store> ui_panel_store;
    std::vector<Reward> rewards;
    int rewardFromAD = 1;       // 1 granted by the ad controller, 2 by this panel
    int otherReward = 0;        // route 2: 1 tripled offline income, 2 + k money pack k
    double currentValue = 0.0;  // set by the offering panel before the video or payment
    std::string currentReward;
    bool blockClaimButton = false;

    // What the panel shows for the reward on screen.
    int iconIndex = 0;
    std::string descriptionKey;
    std::string valueText;
    bool open = false;

    // The panel's contents (absent without an interface).
    std::vector<std::string> sprites_icons;  // picture id per icon index
    std::vector<std::string> glyphs_icons;   // the short text drawn on the picture
    Ref<UiImage> image_icon;
    Ref<UiLabel> text_icon;
    Ref<LocalizedLabel> text_description;
    Ref<UiLabel> text_value;
    Ref<UiButton> button_claim;

    // Queues a kind with `currentValue` (or the amount the kind itself fixes).
    void AddReward(const std::string& _reward);
    void AddReward(const std::string& _reward, double value);
    void SetPanel();
    // Grants the reward on screen; false when ignored (pressed twice, nothing queued).
    bool Claim();
    void ResetRewardsList();
    bool Queued(const std::string& kind) const;

    // Shown and hidden through the window manager (directly without one).
    void Open();
    void Close();
    // The window manager's tidy-up once the panel's hide has begun.
    void ClosePanel() { open = false; }

    void Awake() override { instance_ = this; }
    void Start() override;
    void OnDestroy() override;

private:
    void Show(int icon, const char* key, std::string value, int route, int other = 0);
    void Draw();
    bool GrantHere(const Reward& reward);

    inline static UI_Panel_Reward* instance_ = nullptr;
};

}  // namespace tw
