/*
 * The handler stores the signal number in one flag, which the program polls.
 */
#include "platform/services/QuitSignals.h"

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace tw {

namespace {

// A handler may portably write this type; a later signal overwrites an earlier one.
volatile std::sig_atomic_t received = 0;

void Note(int signal) { received = signal; }

}  // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGHUP, SIGINT, SIGTERM}) ::sigaction(signal, &action, nullptr);
}

int QuitSignals::Received() { return received; }

}  // namespace tw
