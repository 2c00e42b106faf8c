#pragma once
#include <stdexcept>
#include <string>

namespace tw {

// The save folder or file cannot be used at all (no permission, not a folder,
// locked by another program). The message names the path and the reason, so
// a program can show it and carry on without saving or stop.
class SaveStoreError : public std::runtime_error {
public:
    SaveStoreError(const std::string& path, const std::string& problem);

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace tw
