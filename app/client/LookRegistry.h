#pragma once
// Look id -> what to draw. An id nobody registered draws nothing and is
// logged once, so a missing look shows up in the log, not as a crash.
#include <map>
#include <string>
#include <vector>

#include "Look.h"

namespace tw {

class LookRegistry {
public:
    void Add(const std::string& id, Look look);
    // Null (and one log line per id) for an unknown id.
    const Look* Find(const std::string& id) const;
    bool Has(const std::string& id) const { return looks_.count(id) != 0; }
    std::vector<std::string> Ids() const;

private:
    std::map<std::string, Look> looks_;
};

}  // namespace tw
