#pragma once
// Base of every panel: its single instance, set when it is created (a panel
// that overrides Awake or OnDestroy calls these too), and the two operations
// the window manager runs: SetPanel fills the content before the panel shows,
// ClosePanel tidies up once its hide has begun. Panels whose opening takes an
// index declare SetPanel(int) beside these.
#include "platform/scene/Component.h"

namespace tw {

template <class T>
class UI_Panel : public Component {
public:
    static T* Instance() { return instance_; }

    void SetPanel() {}
    void ClosePanel() {}

    void Awake() override { instance_ = static_cast<T*>(this); }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    inline static T* instance_ = nullptr;
};

}  // namespace tw
