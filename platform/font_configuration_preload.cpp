#include "font_configuration_preload.h"

#ifdef KESTAVON_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace kestavon {

// fontconfig loads its configuration once per process, as the current one,
// whichever thread asks first; Qt's font database then finds it loaded.
FontConfigurationPreload::FontConfigurationPreload() {
#ifdef KESTAVON_HAS_FONTCONFIG
    loader_ = std::thread([] { FcInit(); });
#endif
}

FontConfigurationPreload::~FontConfigurationPreload() { Wait(); }

void FontConfigurationPreload::Wait() {
    if (loader_.joinable()) {
        loader_.join();
    }
}

}  // namespace kestavon
