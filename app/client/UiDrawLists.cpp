/*
 * Holds the program's own draw lists and joins them with ImGui's into one ImDrawData. Reset opens
 * each list with a texture and a clip, which shapes added later depend on; Under gathers pointers
 * and copies no geometry, so the frame it returns shows the lists as they stand when it is drawn.
 */
#include "UiDrawLists.h"

namespace tw {

UiDrawLists::UiDrawLists()
    : world_(ImGui::GetDrawListSharedData()),
      backdrop_(ImGui::GetDrawListSharedData()),
      front_(ImGui::GetDrawListSharedData()) {}

// As ImGui readies its own background list: the same flags, texture and clip,
// so the shapes come out as they would there.
void UiDrawLists::Reset() {
    const ImGuiViewport& viewport = *ImGui::GetMainViewport();
    for (ImDrawList* list : {&world_, &backdrop_, &front_}) {
        list->_ResetForNewFrame();
        list->PushTextureID(ImGui::GetIO().Fonts->TexID);
        list->PushClipRect(
            viewport.Pos,
            ImVec2(viewport.Pos.x + viewport.Size.x, viewport.Pos.y + viewport.Size.y), false);
    }
}

int UiDrawLists::VertexCount() const {
    return world_.VtxBuffer.Size + backdrop_.VtxBuffer.Size + front_.VtxBuffer.Size;
}

ImDrawData& UiDrawLists::Under(const ImDrawData& imgui) {
    frameLists_.clear();
    for (ImDrawList* list : {&world_, &backdrop_, &front_}) {
        if (!list->IdxBuffer.empty()) frameLists_.push_back(list);
    }
    frameLists_.insert(frameLists_.end(), imgui.CmdLists, imgui.CmdLists + imgui.CmdListsCount);
    // Brings over ImGui's display area and scale; Point then replaces the copied lists and totals.
    frame_ = imgui;
    Point(frame_, frameLists_);
    return frame_;
}

// `frame` borrows the vector's storage: once `lists` grows or goes away, CmdLists dangles.
void UiDrawLists::Point(ImDrawData& frame, std::vector<ImDrawList*>& lists) {
    frame.CmdLists = lists.data();
    frame.CmdListsCount = static_cast<int>(lists.size());
    frame.TotalIdxCount = frame.TotalVtxCount = 0;
    for (const ImDrawList* list : lists) {
        frame.TotalIdxCount += list->IdxBuffer.Size;
        frame.TotalVtxCount += list->VtxBuffer.Size;
    }
}

}  // namespace tw
