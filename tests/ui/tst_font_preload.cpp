// The fonts made ready on a thread of their own at start-up: once told the
// application exists the thread fills the font database and registers the
// fallback Tahoma with its bold face, and waiting never hangs, whether or
// not the thread was told.

#include "font_preload.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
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

// Nothing else in this test registers fonts: Tahoma is there because the
// thread registered it (or the system has it), with the heights of Windows'
// Tahoma at 8 points (11 pixels): 11 above the baseline, where the accents
// over capitals end, and 2 below.
void TestFontPreload::tahomaIsReadyAfterWaiting() {
    kestavon::FontPreload fonts;
    fonts.ApplicationReady();
    fonts.Wait();
    QVERIFY(QFontDatabase::hasFamily(QStringLiteral("Tahoma")));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(11);
    const QFontMetrics metrics(tahoma);
    QCOMPARE(metrics.ascent(), 11);
    QCOMPARE(metrics.descent(), 2);
    QCOMPARE(metrics.height(), 13);
}

QTEST_MAIN(TestFontPreload)
#include "tst_font_preload.moc"
