#pragma once
// The heads-up display over the factory: for now its top bar with the money
// and gem balances. The labels show the amounts in the game's number formats
// with their icons; DataBase refreshes them whenever a balance changes.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiLabel.h"

namespace tw {

class DataBase;

class UI_Hud : public Component {
public:
    static UI_Hud* Instance() { return instance_; }

    Ref<DataBase> dataBase;  // taken when the HUD starts
    Ref<UiLabel> text_money;
    Ref<UiLabel> text_gems;
    Ref<GameObject> topPanel_background;  // full-screen panels hide it while shown

    void UpdateMoneyText();
    void UpdateGemsText();

    void Awake() override { instance_ = this; }
    void Start() override;
    void OnDestroy() override;

private:
    inline static UI_Hud* instance_ = nullptr;
};

}  // namespace tw
