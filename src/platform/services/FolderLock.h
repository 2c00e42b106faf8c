#pragma once
// One program per save folder: an exclusive lock on `save.lock` in the folder,
// held while this object lives and released by the system when the program
// ends in any way (a kill included). A second program, or a second store in
// the same program, is refused with a SaveStoreError that says why.
#include <string>

namespace tw {

class FolderLock {
public:
    static constexpr const char* kFileName = "save.lock";

    FolderLock() = default;
    // Throws SaveStoreError when another holds the folder. A folder where the
    // lock file cannot be made (read-only) is not locked: nothing can be
    // written there anyway, and the store reports that itself.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace tw
