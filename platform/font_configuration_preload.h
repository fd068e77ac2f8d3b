// The system's font configuration, loaded on a thread of its own while the
// application connects to the display. Where fontconfig picks the fonts
// (Linux and the like), loading it means reading and parsing every one of
// its configuration files and mapping its font caches: the largest single
// cost before the main window shows, and one nothing needs until the first
// text is measured. Elsewhere nothing is done.
#pragma once

#include <memory>

namespace kestavon {

class FontConfigurationPreload {
public:
    // Starts loading. Make it before the QApplication, and wait before any
    // font is looked up.
    FontConfigurationPreload();
    ~FontConfigurationPreload();

    FontConfigurationPreload(const FontConfigurationPreload&) = delete;
    FontConfigurationPreload& operator=(const FontConfigurationPreload&) = delete;

    // Returns once the configuration is loaded.
    void Wait();

private:
    struct Loader;
    std::unique_ptr<Loader> loader_;
};

}  // namespace kestavon
