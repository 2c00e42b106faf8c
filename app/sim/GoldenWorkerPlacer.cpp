/*
 * Finds the producer with the longest work time per line and sends one golden worker there, by
 * pressing buttons and reading label texts as a player would. Slowest opens the statistics panel,
 * reads it and goes back before Place opens the golden workers' panel. One call moves one worker
 * at most, so moving several takes several calls.
 */
#include "GoldenWorkerPlacer.h"

#include <cstdlib>
#include <map>
#include <vector>

#include "PlayerFinger.h"
#include "SimSession.h"
#include "factory/F_Office.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiLabel.h"
#include "state/DataBase.h"

namespace tw {

namespace {

const std::string kStats = "panel_Stats";

// The panel's labels by name, as it shows them.
std::map<std::string, std::string> PanelTexts(Scene& scene) {
    std::map<std::string, std::string> texts;
    const GameObject* panel = scene.Find(kStats);
    if (panel == nullptr) return texts;
    std::vector<UiLabel*> labels;
    panel->GetComponentsInChildren<UiLabel>(labels);
    // With two labels of the same name the first one found stays, as emplace does not overwrite.
    for (const UiLabel* text : labels) texts.emplace(text->gameObject().name, text->text);
    return texts;
}

// A card's label; "" when there is none.
std::string CardText(const std::map<std::string, std::string>& texts, int card,
                     const std::string& label) {
    const auto found = texts.find("card_" + std::to_string(card) + "/" + label);
    return found != texts.end() ? found->second : "";
}

// "1.64147s" and "4/4" read as their first number.
double Leading(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

}  // namespace

bool GoldenWorkerPlacer::Place() {
    const DataBase* db = DataBase::Instance();
    if (db == nullptr || db->goldWorkers_buyed == 0) return false;
    const int target = Slowest();
    if (target < 0) return false;
    // The first worker with another producer is moved, and the loop ends there whether or not the
    // presses worked.
    for (int i = 0; i < db->goldWorkers_buyed; ++i) {
        if (db->goldWorkers_specialization[static_cast<std::size_t>(i)] == target) continue;
        const std::string card = std::to_string(i);
        const bool moved =
            finger_.Press("HUD/button_goldWorkers") &&
            finger_.Press("panel_goldWorkers/card_" + card + "/button_dropdown") &&
            finger_.Press("panel_goldWorkers/dropdown_" + card + "/item_" + std::to_string(target));
        // Runs after a failed press too: the && chain stops at the first failure, perhaps with the
        // panel already open.
        finger_.Back();
        return moved;
    }
    return false;
}

int GoldenWorkerPlacer::Slowest() {
    const F_Office* office = F_Office::Instance();
    if (office == nullptr || !finger_.Press("HUD/button_stats")) return -1;
    int slowest = -1;
    double longest = 0.0;
    const std::map<std::string, std::string> texts = PanelTexts(session_.scene());
    for (int p = 0; p < office->buildedProducersInt; ++p) {
        const double lines = Leading(CardText(texts, p, "text_lines_lvl"));
        const double seconds = Leading(CardText(texts, p, "text_productionTime"));
        // "1.64147s" with "4/4" gives 1.64147 / 4 = 0.41 s a line. A missing label reads as 0, so
        // lines > 0 also keeps out the division by zero. On a tie the lower number wins.
        if (lines > 0.0 && seconds / lines > longest) {
            longest = seconds / lines;
            slowest = p;
        }
    }
    finger_.Back();
    return slowest;
}

}  // namespace tw
