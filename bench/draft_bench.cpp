// What keeping a draft of the window's work costs, for a window holding 19
// pilots and 51 missions (as many as a campaign file holds) and every other
// value:
// - on the window's thread, each time the delay after a change is over:
//   reading the controls, making the draft's bytes and handing them to the
//   writer (BM_DraftOnWindowThread); the goal is under 2 ms;
// - on the writer's own thread: replacing the draft file atomically, flushed
//   to disk (BM_DraftWrite), which the player never waits for.
//
//   draft_bench --benchmark_repetitions=10
#include "application_setup.h"
#include "draft_files.h"
#include "draft_keeper.h"
#include "form1.h"
#include "recording_services.h"
#include "remembered_places.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using kestavon::testing::RecordingServices;

constexpr int kPilots = 19;
constexpr int kMissions = 51;

// The main window with every value filled in, keeping its drafts in a
// folder of its own.
class FilledWindow {
public:
    FilledWindow()
        : places_(QString(), services_),
          drafts_(folder_.path(), services_),
          window_(
              services_, [](const QString&, const kestavon::DocumentAnswer&) {},
              [](const QString&, const QString&, const QString&) { return QString(); },
              [](const QString&, const QString&, const QString&) { return QStringList(); },
              [](const QString&, const QString&, const std::vector<kestavon::SidebarPlace>&) { return QString(); },
              places_, drafts_) {
        const std::pair<const char*, const char*> texts[] = {
            {"Text1", "Battle of Britain 1940"}, {"Text4", "Blitz"}, {"Text3", "1"},
            {"Text5", "Flight Lieutenant"},      {"Text2", "m52.mis"}, {"Text50", "bob"},
            {"Text51", "Jürgen Weiß"},
        };
        for (const auto& [box, text] : texts) window_.findChild<QLineEdit*>(box)->setText(QString::fromUtf8(text));
        window_.findChild<QComboBox*>("Combo1")->setEditText(QStringLiteral("Spitfire_MkI"));
        window_.findChild<QComboBox*>("Combo2")->setCurrentIndex(1);
        for (int n = 1; n <= kPilots; ++n) {
            window_.findChild<QListWidget*>("List2")->addItem(QStringLiteral("Pilot Officer %1").arg(n));
        }
        for (int n = 1; n <= kMissions; ++n) {
            window_.findChild<QListWidget*>("List1")->addItem(QStringLiteral("bob_%1.mis").arg(n, 2, 10, QLatin1Char('0')));
        }
    }

    kestavon::DraftKeeper& Keeper() { return *window_.findChild<kestavon::DraftKeeper*>(); }
    kestavon::DraftFiles& Drafts() { return drafts_; }
    QString Folder() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    RecordingServices services_;
    kestavon::RememberedPlaces places_;
    kestavon::DraftFiles drafts_;
    kestavon::Form1 window_;
};

void BM_DraftOnWindowThread(benchmark::State& state) {
    FilledWindow window;
    for (auto _ : state) {
        window.Keeper().KeepNow();
        state.PauseTiming();
        window.Drafts().WaitUntilDone();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DraftOnWindowThread)->Unit(benchmark::kMicrosecond);

void BM_DraftWrite(benchmark::State& state) {
    FilledWindow window;
    window.Keeper().KeepNow();
    window.Drafts().WaitUntilDone();
    const QStringList drafts = QDir(window.Folder()).entryList({"*.draft"}, QDir::Files);
    QFile file(QDir(window.Folder()).filePath(drafts.value(0)));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no draft was written");
        return;
    }
    const QByteArray bytes = file.readAll();
    state.counters["bytes"] = static_cast<double>(bytes.size());
    const QString path = QDir(window.Folder()).filePath(QStringLiteral("bench.draft"));
    for (auto _ : state) {
        QSaveFile save(path);
        if (!save.open(QIODevice::WriteOnly) || save.write(bytes) != bytes.size() || !save.commit()) {
            state.SkipWithError("the draft could not be written");
            return;
        }
    }
}
BENCHMARK(BM_DraftWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    kestavon::ConfigureApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
