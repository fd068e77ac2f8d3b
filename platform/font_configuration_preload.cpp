#include "font_configuration_preload.h"

#ifdef KESTAVON_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <thread>
#endif

namespace kestavon {

#ifdef KESTAVON_HAS_FONTCONFIG
// fontconfig loads its configuration once per process, as the current one,
// whichever thread asks first; Qt's font database then finds it loaded.
struct FontConfigurationPreload::Loader {
    std::thread thread{[] { FcInit(); }};
};

FontConfigurationPreload::FontConfigurationPreload() : loader_(std::make_unique<Loader>()) {}
#else
struct FontConfigurationPreload::Loader {};

FontConfigurationPreload::FontConfigurationPreload() = default;
#endif

FontConfigurationPreload::~FontConfigurationPreload() { Wait(); }

void FontConfigurationPreload::Wait() {
#ifdef KESTAVON_HAS_FONTCONFIG
    if (loader_) {
        loader_->thread.join();
        loader_.reset();
    }
#endif
}

}  // namespace kestavon
