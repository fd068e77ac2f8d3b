// The Wine prefixes of this computer (wine_prefixes.h), looked for on a
// thread of their own from the moment the search is made, so the window
// opens without waiting for them, and offered by the names the player
// knows them by.
#pragma once

#include "file_chooser.h"

#include <chrono>
#include <memory>
#include <vector>

namespace kestavon {

class WinePrefixSearch {
public:
    // Starts looking in the user's home folder, XDG_DATA_HOME,
    // XDG_CONFIG_HOME and WINEPREFIX as they are now.
    WinePrefixSearch();

    // Each prefix's C: drive by the prefix's name ("Steam: Wings Over Sim").
    // Waits up to `wait` for a search still running; gives none when it has
    // not ended by then.
    std::vector<SidebarPlace> Drives(std::chrono::milliseconds wait) const;

private:
    struct Search;
    // Shared with the thread, which may outlive the window when the disk it
    // reads does not answer; the program's end does not wait for it.
    std::shared_ptr<Search> search_;
};

}  // namespace kestavon
