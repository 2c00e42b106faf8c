#pragma once
// The window manager's catalogue: every panel with the index it tracks, the
// level of that index, whether it is a full-screen or a small panel, the
// tutorial steps its opening and closing advance, and its layout file under
// data/ui/. The scene builder, the window manager and the interface commands
// read it.
#include <array>
#include <optional>
#include <string_view>

namespace tw {

struct UiPanelRow {
    enum class Level { First, Second, None };
    enum class Kind { FullScreen, Small };
    static constexpr int kNoStep = -100;

    std::string_view field;  // "panel_<field>" in the window manager; also the layer's name
    int index;
    Level level;
    Kind kind;
    std::string_view layout;           // under data/ui/
    int tutorialStepOnOpen = kNoStep;  // the start tutorial advances when it stands here
    int tutorialStepOnClose = kNoStep;
    // Its layout's "button_close" runs its close operation; the reward and welcome
    // panels close only through their own buttons (claim, take).
    bool closeButton = true;

    bool fullScreen() const { return kind == Kind::FullScreen; }
};

class UiPanelCatalogue {
public:
    static constexpr int kPanels = 26;
    static const std::array<UiPanelRow, kPanels>& Rows();
    // The row of a panel by its field name ("Producer"), if any.
    static const UiPanelRow* Find(std::string_view field);
    // The row at one level's index (the back key), if any.
    static const UiPanelRow* AtIndex(UiPanelRow::Level level, int index);
};

}  // namespace tw
