/*
 * Takes an exclusive flock on a lock file and ties it to the object's life through one descriptor,
 * where -1 means nothing is held. A move hands the descriptor over and leaves -1 behind, so the
 * emptied object's destructor closes nothing.
 */
#include "platform/services/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/core/Log.h"
#include "platform/services/SaveStoreError.h"

namespace tw {

FolderLock::FolderLock(const std::string& folder) {
    const std::string path = folder + "/" + kFileName;
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        LogWarning("Save store: cannot make " + path + " (" + std::strerror(errno) +
                   "); the folder is not locked");
        return;
    }
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting for it.
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    // Saved first, since close may overwrite errno.
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK) {
        throw SaveStoreError(folder,
                             "this save folder is in use by another Torqueworks (the game or the "
                             "simulator); close that one first, or give this one another folder");
    }
    throw SaveStoreError(path, std::string("cannot lock the save folder: ") + std::strerror(error));
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        // Closing releases the folder held so far.
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

}  // namespace tw
