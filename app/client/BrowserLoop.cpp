#include "BrowserLoop.h"

#include <emscripten.h>

#include <cstdint>
#include <memory>

#include "ClientApp.h"
#include "platform/services/Services.h"
#include "platform/services/SqliteSaveStore.h"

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
