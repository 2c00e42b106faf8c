#include "platform/services/DamagedFileKeeper.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/services/DeviceClock.h"
#include "platform/services/SaveStoreError.h"

namespace tw {

namespace {

// Renames only if `to` does not exist. Some file systems lack the no-replace
// flag; a hard link fails on an existing name just the same.
int MoveWithoutReplacing(const std::string& from, const std::string& to) {
#ifdef __EMSCRIPTEN__
    // The browser's file system has neither, and no other program writes it.
    if (::access(to.c_str(), F_OK) == 0) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
#else
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    return ::unlink(from.c_str()) == 0 ? 0 : errno;
#endif
}

[[noreturn]] void Fail(const std::string& path, int error) {
    throw SaveStoreError(
        path, std::string("the damaged save file cannot be kept aside: ") + std::strerror(error));
}

// A log left behind would be replayed into the fresh file, so failing to move
// it is as bad as failing to move the file itself.
void MoveCompanion(const std::string& path, const std::string& keptPath, const char* suffix) {
    const std::string from = path + suffix;
    if (::access(from.c_str(), F_OK) != 0) return;
    if (const int error = MoveWithoutReplacing(from, keptPath + suffix); error != 0) {
        Fail(from, error);
    }
}

std::string StampedName(const std::string& path, const DeviceClock& clock) {
    const std::int64_t now = clock.NowUtcSeconds();
    const std::time_t local = static_cast<std::time_t>(now + clock.UtcOffsetSeconds(now));
    std::tm parts{};
    ::gmtime_r(&local, &parts);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
    return path + ".damaged-" + stamp;
}

}  // namespace

std::string DamagedFileKeeper::KeepAside(const std::string& path, const DeviceClock& clock) {
    const std::string stamped = StampedName(path, clock);
    for (int counter = 0;; ++counter) {
        const std::string keptPath =
            counter == 0 ? stamped : stamped + "-" + std::to_string(counter);
        const int error = MoveWithoutReplacing(path, keptPath);
        if (error == EEXIST) continue;
        if (error != 0) Fail(path, error);
        MoveCompanion(path, keptPath, "-wal");
        MoveCompanion(path, keptPath, "-shm");
        return keptPath;
    }
}

}  // namespace tw
