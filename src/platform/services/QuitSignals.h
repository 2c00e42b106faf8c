#pragma once
// Hang-up, interrupt and terminate end the game as a player quitting does:
// the handlers only note the signal, and the program's loop sees it, stops
// and runs its quit save. Install before any library that would install its
// own (a library leaves a handler that is already set alone).
namespace tw {

class QuitSignals {
public:
    static void Install();
    // The signal received since Install, or 0.
    static int Received();
};

}  // namespace tw
