/*
 * Shows one frame's figures in a small see-through ImGui window, followed by the lines that the
 * registered sources add. Nothing is measured here except the running average of the frame time.
 */
#include "DevOverlay.h"

#include <imgui.h>

namespace tw {

void DevOverlay::Draw(const FrameFigures& f) {
    // While hidden, the average stands still and the sources are not called.
    if (!visible_) return;
    // The first frame drawn seeds the average; after that each frame counts for a tenth, so 16 ms
    // followed by a 26 ms frame shows 17 ms.
    smoothedMs_ = smoothedMs_ <= 0.0f ? f.frameMs : smoothedMs_ * 0.9f + f.frameMs * 0.1f;
    ImGui::SetNextWindowPos(ImVec2(8.0f, 8.0f));
    ImGui::SetNextWindowBgAlpha(0.72f);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                   ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoFocusOnAppearing |
                                   ImGuiWindowFlags_NoNav;
    if (ImGui::Begin("##dev", nullptr, flags)) {
        ImGui::Text("%.2f ms  (%.0f fps)   logic %.3f ms", smoothedMs_,
                    smoothedMs_ > 0.0f ? 1000.0f / smoothedMs_ : 0.0f, f.logicMs);
        ImGui::Text("objects %zu, drawn %d", f.objects, f.drawnObjects);
        ImGui::Text("draw calls %d, instances %d, triangles %zu", f.render.drawCalls, f.render.instances,
                    f.render.triangles);
        ImGui::Text("still casters %d, their shadows drawn in %d frames", f.render.stillCasters,
                    f.render.stillShadowRedraws);
        ImGui::Text("%d x %d, shadows %s, audio %s", f.drawable.x, f.drawable.y, f.shadows ? "on" : "off",
                    f.audioDriver.empty() ? "off" : f.audioDriver.c_str());
        // Sources append to the list, so it is emptied first.
        lines_.clear();
        for (const LineSource& source : sources_) source(lines_);
        if (!lines_.empty()) ImGui::Separator();
        for (const std::string& line : lines_) ImGui::TextUnformatted(line.c_str());
    }
    // ImGui wants End after every Begin, even one that returned false.
    ImGui::End();
}

}  // namespace tw
