// The fonts, made ready on a thread of its own while the program starts.
// Where fontconfig picks the fonts (Linux and the like), getting them ready
// is the largest single cost before the main window shows: fontconfig reads
// and parses every one of its configuration files and maps its font caches,
// then Qt lists every font of the system in its font database, and the
// fallback Tahoma is registered (fallback_fonts.h). The first step needs no
// application and runs while the application connects to the display; the
// others run once it exists. Elsewhere nothing is done here, and
// ConfigureApplication does it all when it is called.
#pragma once

#include <memory>

namespace kestavon {

class FontPreload {
public:
    // Starts loading the font configuration. Make it before the
    // QApplication.
    FontPreload();
    // Waits as Wait does.
    ~FontPreload();

    FontPreload(const FontPreload&) = delete;
    FontPreload& operator=(const FontPreload&) = delete;

    // Tells the thread that the QApplication exists, so it fills Qt's font
    // database and registers the fallback Tahoma.
    void ApplicationReady();

    // Returns once the thread is done; a thread never told the application
    // exists stops after the font configuration. Call it before any font is
    // looked up on this thread: until then the font database may lack the
    // fallback Tahoma.
    void Wait();

private:
    struct Loader;
    std::unique_ptr<Loader> loader_;
};

}  // namespace kestavon
