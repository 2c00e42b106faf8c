#pragma once
#include <functional>
#include <string>

namespace tw {

// The folder that holds the player's files (save.db, analytics.jsonl).
class SaveLocation {
public:
    using Environment = std::function<const char*(const char*)>;

    // The first that is set: the program's explicit folder, $TORQUEWORKS_SAVE_DIR,
    // $XDG_DATA_HOME/torqueworks (only when absolute), $HOME/.local/share/torqueworks.
    // Throws SaveStoreError when none is.
    static std::string Folder(const std::string& explicitFolder = {},
                              const Environment& environment = std::getenv);

    // Creates the folder and any missing parent with mode 0700; an existing
    // folder keeps its mode. Throws SaveStoreError naming the folder and reason.
    static void EnsureFolder(const std::string& folder);
};

}  // namespace tw
