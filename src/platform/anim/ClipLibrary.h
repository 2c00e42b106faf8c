#pragma once
// Every clip set of a folder (data/anim/ for the game), read and checked when
// the library loads, so a broken clip stops the program at start-up.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/ClipSet.h"

namespace tw {

class ClipLibrary {
public:
    // Reads every *.json of the folder, in file-name order.
    static ClipLibrary LoadFolder(const std::string& folder);

    // The set read from <folder>/<setName>.json; throws DataError when there is none.
    std::shared_ptr<const ClipSet> Get(std::string_view setName) const;
    const std::vector<std::shared_ptr<const ClipSet>>& sets() const { return sets_; }

private:
    std::string folder_;
    std::vector<std::shared_ptr<const ClipSet>> sets_;
};

}  // namespace tw
