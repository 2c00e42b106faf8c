#pragma once
#include <string>

namespace tw {

class DeviceClock;

// Moves a damaged save file out of the way without ever deleting or
// overwriting anything: `save.db` becomes `save.db.damaged-YYYYMMDD-HHMMSS`
// (local time), with `-1`, `-2`, ... added while that name is taken. Its
// `-wal` and `-shm` companions follow under the new name, so the kept copy
// still opens as it was.
class DamagedFileKeeper {
public:
    // Returns the new path of the file. Throws SaveStoreError when it cannot
    // be moved (the caller must then not create a fresh file in its place).
    static std::string KeepAside(const std::string& path, const DeviceClock& clock);
};

}  // namespace tw
