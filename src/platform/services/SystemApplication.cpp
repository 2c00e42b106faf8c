/*
 * Opens addresses by starting a helper program, and stores the settings and quit request that the
 * client reads back. OpenUrl first collects helpers that have ended, then checks the address,
 * spawns the opener and remembers its pid in openers_. A true result means only that the opener
 * started, not that the address was shown.
 */
#include "platform/services/SystemApplication.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/services/OutsideAddress.h"

extern char** environ;

namespace tw {

namespace {

// For log lines: quoted, with anything odd escaped.
std::string Quoted(const std::string& text) {
    // The replace handler turns invalid UTF-8 into a substitute character; the default one would
    // throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The opener starts with no blocked signals, whatever the window library blocked.
int Spawn(const std::string& opener, const std::string& url, pid_t& pid) {
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    // The empty mask takes effect only with this flag; without it the child inherits the caller's
    // mask.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    // The argument array needs writable char pointers, hence the local copies; the null entry ends
    // the list.
    std::string openerArgument = opener;
    std::string urlArgument = url;
    char* arguments[] = {openerArgument.data(), urlArgument.data(), nullptr};
    const int error = posix_spawnp(&pid, opener.c_str(), nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    return error;
}

}  // namespace

SystemApplication::SystemApplication() : SystemApplication("xdg-open") {}

SystemApplication::SystemApplication(std::string opener) : opener_(std::move(opener)) {}

// Openers still running are neither waited for nor stopped.
SystemApplication::~SystemApplication() { ReapFinished(); }

bool SystemApplication::OpenUrl(const std::string& url) {
    ReapFinished();
    if (!IsOpenableAddress(url)) {
        LogWarning("Application: refused to open " + Quoted(url) +
                   " (only http, https and mailto addresses are opened)");
        return false;
    }
    pid_t pid = 0;
    // The spawn call returns its error number directly, so strerror gets that value and not errno.
    if (const int error = Spawn(opener_, url, pid); error != 0) {
        LogWarning("Application: cannot start " + opener_ + ": " + std::strerror(error));
        return false;
    }
    openers_.push_back(pid);
    return true;
}

void SystemApplication::ReapFinished() {
    // With WNOHANG, waitpid returns 0 while the child runs, which keeps it in the list. Its pid
    // (just collected) or -1 (an error, such as no such child) drops it.
    std::erase_if(openers_, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

void SystemApplication::SetKeepScreenOn(bool keepOn) { keepScreenOn_ = keepOn; }

bool SystemApplication::KeepScreenOn() const { return keepScreenOn_; }

void SystemApplication::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate_ = framesPerSecond;
}

int SystemApplication::TargetFrameRate() const { return targetFrameRate_; }

void SystemApplication::Quit() { quitRequested_ = true; }

bool SystemApplication::QuitRequested() const { return quitRequested_; }

}  // namespace tw
