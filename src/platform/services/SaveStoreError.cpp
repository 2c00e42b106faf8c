/*
 * Joins path and problem into one message, as in "/a: locked".
 */
#include "platform/services/SaveStoreError.h"

namespace tw {

SaveStoreError::SaveStoreError(const std::string& path, const std::string& problem)
    : std::runtime_error(path + ": " + problem), path_(path) {}

}  // namespace tw
