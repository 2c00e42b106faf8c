#include "BrowserLoop.h"

#include <emscripten.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "ClientApp.h"
#include "factory/CarProd_Seller.h"
#include "factory/F_Producer.h"
#include "platform/scene/Scene.h"
#include "platform/services/Services.h"
#include "platform/services/SqliteSaveStore.h"
#include "state/DataBase.h"
#include "state/Save_Load.h"
#include "ui/UiCommands.h"

namespace tw {

namespace {

// Lives as long as the page: the browser calls back into it after main returns.
std::unique_ptr<ClientApp> app;
std::int64_t storedRows = 0;

// Copies the save folder to IndexedDB when the save database changed.
void StoreSaves() {
    const auto* store = dynamic_cast<const SqliteSaveStore*>(Services::Get().store);
    if (store == nullptr || store->WrittenRows() == storedRows) return;
    storedRows = store->WrittenRows();
    EM_ASM(twPage.storeSaves(););
}

void OneFrame() {
    const bool running = app->Frame();
    StoreSaves();
    EM_ASM(twPage.frameDrawn(););
    if (!running) emscripten_cancel_main_loop();
}

// Each built producer's level and the price of its next one.
nlohmann::json ProducerState(const DataBase& db) {
    nlohmann::json producers = nlohmann::json::array();
    for (const auto& producer : db.producers) {
        if (producer)
            producers.push_back({{"lvl", producer->lvl}, {"upgradePrice", producer->upgradePrice}});
    }
    return producers;
}

// What the last frame cost the game's own code (the browser's drawing comes after).
nlohmann::json FrameState(const ClientApp& client) {
    const FrameFigures& figures = client.figures();
    return {{"ms", figures.frameMs},
            {"logicMs", figures.logicMs},
            {"drawCalls", figures.render.drawCalls},
            {"instances", figures.render.instances},
            {"triangles", figures.render.triangles},
            {"stillCasters", figures.render.stillCasters},
            {"stillShadowRedraws", figures.render.stillShadowRedraws},
            {"renderScale", client.renderScale()}};
}

}  // namespace

void RunInBrowser(const ClientOptions& options) {
    app = std::make_unique<ClientApp>(options);
    emscripten_set_main_loop(OneFrame, 0, false);
}

}  // namespace tw

// Called by the page when it is hidden or shown: a hidden page saves at once,
// since the browser may close it without another frame.
extern "C" EMSCRIPTEN_KEEPALIVE void tw_page_visible(int visible) {
    if (!tw::app) return;
    tw::app->SetPaused(visible == 0);
    tw::StoreSaves();
}

// For the page's tests, which drive the game with real touches: the scene, the
// shown panels, the currencies, what the seller has paid out (so a test can
// tell a price from a sale), the built producers, the seconds played (which
// a loaded save carries on from) and the last frame's cost as JSON.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tw_state() {
    static std::string text;
    if (!tw::app) return "{}";
    tw::Scene& scene = tw::app->scene();
    nlohmann::json state = {{"scene", scene.name()},
                            {"panels", tw::UiCommands(scene).ShownPanels()}};
    if (const tw::DataBase* db = tw::DataBase::Instance()) {
        state["money"] = db->money;
        state["gems"] = db->gems;
        state["producers"] = tw::ProducerState(*db);
    }
    if (const tw::GameObject* seller = scene.Find("CarProdSeller")) {
        if (const auto* sale = seller->GetComponent<tw::CarProd_Seller>())
            state["paidOut"] = sale->paidOut;
    }
    if (const tw::Save_Load* save = tw::Save_Load::Instance())
        state["timePlayed"] = save->timePlayed;
    state["frame"] = tw::FrameState(*tw::app);
    text = state.dump();
    return text.c_str();
}

// Where a building ("F_Producer_0") is on the canvas, in its pixels: "x y", or
// "" when it is not on the screen.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tw_screen_point(const char* building) {
    static std::string text;
    tw::Vec2 point;
    text.clear();
    if (tw::app && tw::UiCommands(tw::app->scene()).ScreenPointOf(building, point))
        text = std::to_string(point.x) + " " + std::to_string(point.y);
    return text.c_str();
}

// Where a press of the button ("button_upgradeLvl") lands on the canvas, in its
// pixels: "x y", or why it cannot be pressed ("not interactable").
extern "C" EMSCRIPTEN_KEEPALIVE const char* tw_button_point(const char* button) {
    static std::string text;
    tw::Vec2 point;
    if (!tw::app) return "no game";
    if (tw::UiCommands(tw::app->scene()).ScreenPointOfButton(button, point, text))
        text = std::to_string(point.x) + " " + std::to_string(point.y);
    return text.c_str();
}
