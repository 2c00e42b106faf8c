#pragma once
// The full-screen announcement of a new car type that covers a prestige: it
// covers the factory being reset at once, its card rising into place
// ("prestigePanel_reset"), and, in the rebuilt scene, shows the same car until
// it fades away ("prestigePanel_hide"). Covering at once spares drawing the
// factory and the panels under it while the scene is rebuilt.
// Its own layer, over the HUD and every panel; touches stop at it while shown.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenService.h"

namespace tw {

class DataBase;
class UI_Panel_Prestige;
class UiImage;
class UiLabel;
class UiRect;
class UiViewGroup;

class UI_Panel_Prestige_Reset : public Component {
public:
    static constexpr float kRise = 0.5f;
    static constexpr float kRiseFrom = -400.0f;     // layer units below its place
    static constexpr float kHoldBeforeHide = 0.8f;  // the new car stays a moment in the new run
    static constexpr float kFadeOut = 0.6f;
    // Shown in the rebuilt scene just short of opaque, so the client draws the
    // new factory under it from the first frame rather than all at once later.
    static constexpr float kHeldAlpha = 0.99f;

    static UI_Panel_Prestige_Reset* Instance() { return instance_; }

    Ref<DataBase> dataBase;
    Ref<UI_Panel_Prestige> ui_panel_prestige;
    Ref<UiViewGroup> cg;
    std::string anim;  // the state played last: "prestigePanel_reset" or "prestigePanel_hide"
    Ref<UiLabel> text_carType;
    Ref<UiLabel> text_earnings;
    Ref<UiImage> image_carType;
    Ref<UiRect> content;  // the card that rises in

    void ShowPanel(int _idx);
    void HidePanel(int _idx);

    void Awake() override;
    void OnDestroy() override;

private:
    void Fill(int level);
    void Fade(float from, float to, float duration, float delay);

    TweenHandle fade_{};
    inline static UI_Panel_Prestige_Reset* instance_ = nullptr;
};

}  // namespace tw
