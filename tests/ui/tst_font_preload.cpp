// The fonts made ready on a thread of their own at start-up: once told the
// application exists the thread fills the font database and registers the
// fallback Tahoma with its bold face, and waiting never hangs, whether or
// not the thread was told.

#include "font_preload.h"

#include <QFontDatabase>
#include <QTest>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace {

// Runs the step on a thread of its own and says whether it ended within a
// minute, so that a hang fails the test instead of stalling the suite (the
// thread is left behind then).
template <typename Step>
bool EndsInTime(Step step) {
    auto ended = std::make_shared<std::promise<void>>();
    std::future<void> done = ended->get_future();
    std::thread([step, ended] {
        step();
        ended->set_value();
    }).detach();
    return done.wait_for(std::chrono::minutes(1)) == std::future_status::ready;
}

}  // namespace

class TestFontPreload : public QObject {
    Q_OBJECT

private slots:
    void waitingWithoutTheApplicationEnds();
    void tahomaIsReadyAfterWaiting();
};

// A start that ends before the window (a refused option, no display) makes
// the preload and drops it without telling it the application exists.
void TestFontPreload::waitingWithoutTheApplicationEnds() {
    QVERIFY(EndsInTime([] { kestavon::FontPreload fonts; }));
    QVERIFY(EndsInTime([] {
        kestavon::FontPreload fonts;
        fonts.Wait();
        fonts.Wait();
    }));
}

// Nothing else in this test registers fonts: Tahoma, regular and bold, is
// there because the thread registered it (or the system has it).
void TestFontPreload::tahomaIsReadyAfterWaiting() {
    kestavon::FontPreload fonts;
    fonts.ApplicationReady(true);
    fonts.Wait();
    QVERIFY(QFontDatabase::hasFamily(QStringLiteral("Tahoma")));
    QVERIFY(QFontDatabase::styles(QStringLiteral("Tahoma")).contains(QStringLiteral("Bold")));
}

QTEST_MAIN(TestFontPreload)
#include "tst_font_preload.moc"
