#include "font_preload.h"

#ifdef KESTAVON_HAS_FONTCONFIG
#include "fallback_fonts.h"

#include <fontconfig/fontconfig.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#endif

namespace kestavon {

#ifdef KESTAVON_HAS_FONTCONFIG
// fontconfig loads its configuration once per process, as the current one,
// whichever thread asks first; Qt's font database is safe to fill from any
// thread and is filled once, so the window finds both ready.
struct FontPreload::Loader {
    std::mutex mutex;
    std::condition_variable told;
    // Set once: whether to fill the font database, or to stop without.
    std::optional<bool> application_ready;
    std::thread thread{[this] { Run(); }};

    void Run() {
        FcInit();
        std::unique_lock<std::mutex> lock(mutex);
        told.wait(lock, [this] { return application_ready.has_value(); });
        const bool fill = *application_ready;
        lock.unlock();
        if (fill) {
            EnsureTahoma();
        }
    }

    void Tell(bool ready) {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            if (application_ready) return;
            application_ready = ready;
        }
        told.notify_one();
    }

    void Join() {
        if (thread.joinable()) thread.join();
    }
};

FontPreload::FontPreload() : loader_(std::make_unique<Loader>()) {}

FontPreload::~FontPreload() { Wait(); }

void FontPreload::ApplicationReady() { loader_->Tell(true); }

void FontPreload::Wait() {
    loader_->Tell(false);
    loader_->Join();
}
#else
struct FontPreload::Loader {};

FontPreload::FontPreload() = default;
FontPreload::~FontPreload() = default;
void FontPreload::ApplicationReady() {}
void FontPreload::Wait() {}
#endif

}  // namespace kestavon
