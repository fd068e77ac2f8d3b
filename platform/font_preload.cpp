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
    // Set once: whether at the design scale, or nothing when the thread is
    // to stop without filling the font database.
    std::optional<std::optional<bool>> at_design_scale;
    std::thread thread{[this] { Run(); }};

    void Run() {
        FcInit();
        std::unique_lock<std::mutex> lock(mutex);
        told.wait(lock, [this] { return at_design_scale.has_value(); });
        const std::optional<bool> scale = *at_design_scale;
        lock.unlock();
        if (scale) {
            EnsureTahoma(*scale);
        }
    }

    void Tell(std::optional<bool> scale) {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            if (at_design_scale) return;
            at_design_scale = scale;
        }
        told.notify_one();
    }

    void Join() {
        if (thread.joinable()) thread.join();
    }
};

FontPreload::FontPreload() : loader_(std::make_unique<Loader>()) {}

FontPreload::~FontPreload() { Wait(); }

void FontPreload::ApplicationReady(bool at_design_scale) { loader_->Tell(at_design_scale); }

void FontPreload::Wait() {
    loader_->Tell(std::nullopt);
    loader_->Join();
}
#else
struct FontPreload::Loader {};

FontPreload::FontPreload() = default;
FontPreload::~FontPreload() = default;
void FontPreload::ApplicationReady(bool) {}
void FontPreload::Wait() {}
#endif

}  // namespace kestavon
