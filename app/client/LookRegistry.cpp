/*
 * Keeps looks in an ordered map and hands out pointers into it.
 */
#include "LookRegistry.h"

#include "platform/core/Log.h"

namespace tw {

// Adding an id again replaces its look in place, so a pointer from Find stays valid and shows the
// new one.
void LookRegistry::Add(const std::string& id, Look look) { looks_[id] = std::move(look); }

const Look* LookRegistry::Find(const std::string& id) const {
    const auto found = looks_.find(id);
    if (found != looks_.end()) return &found->second;
    LogOnce("no look named '" + id + "': drawing nothing");
    return nullptr;
}

std::vector<std::string> LookRegistry::Ids() const {
    std::vector<std::string> ids;
    for (const auto& [id, look] : looks_) ids.push_back(id);
    return ids;
}

}  // namespace tw
