#pragma once
// The game in a browser page: the page's animation frames drive ClientApp one
// frame each, and the save folder, which lives in the browser's IndexedDB
// (web/pre.js mounts it), is written back whenever a save has landed and when
// the page is hidden (a closed tab, a reload, another app on a phone).
#include "ClientOptions.h"

namespace tw {

// Starts the game and returns at once; the page keeps it running.
void RunInBrowser(const ClientOptions& options);

}  // namespace tw
