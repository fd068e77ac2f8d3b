#include "draft_keeper.h"

#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

#include <utility>

namespace kestavon {

namespace {

QString Tr(const char* english) { return QCoreApplication::translate("Form1", english); }

// The campaign a draft holds, as the player knows it: by its name, and by
// the file it came from when it came from one.
QString WhichCampaign(const WindowDraft& draft, const QString& name) {
    QString which = name.isEmpty() ? Tr(QT_TRANSLATE_NOOP("Form1", "a campaign without a name"))
                                   : Tr(QT_TRANSLATE_NOOP("Form1", "the campaign \"%1\"")).arg(name);
    if (draft.campaign) {
        which = Tr(QT_TRANSLATE_NOOP("Form1", "%1, from the file %2"))
                    .arg(which, QDir::toNativeSeparators(QString::fromStdString(draft.campaign->path.u8string())));
    }
    return which;
}

// The day a run ended, as a sentence names it after "ended on": a QDate
// format with the month in words and no weekday, which most languages would
// need a preposition of their own for ("во вторник", "we wtorek").
//: A date format (d, dd, MMMM, yyyy) for the day in the sentence "it ended on %1 at %2".
constexpr char kDayInASentence[] = QT_TRANSLATE_NOOP("Form1", "MMMM d, yyyy");

}  // namespace

DraftKeeper::DraftKeeper(UnwrittenChanges& changes, DraftFiles& files, ToolkitServices& services,
                         std::function<WindowDraft()> take, std::function<void(const WindowDraft&)> restore,
                         QString campaign_name)
    : QObject(&changes),
      changes_(changes),
      files_(files),
      services_(services),
      take_(std::move(take)),
      restore_(std::move(restore)),
      campaign_name_(std::move(campaign_name)) {
    // Started by the first change and not again until it has run: typing
    // on does not put the draft off.
    delay_.setSingleShot(true);
    delay_.setInterval(kDraftDelayMs);
    connect(&delay_, &QTimer::timeout, this, &DraftKeeper::KeepNow);
    connect(&changes_, &UnwrittenChanges::changed, this, &DraftKeeper::Changed);
}

void DraftKeeper::Changed() {
    if (changes_.Any()) {
        if (!delay_.isActive()) delay_.start();
        return;
    }
    delay_.stop();
    if (kept_) files_.Remove();
    kept_ = false;
}

void DraftKeeper::KeepNow() {
    files_.Write(DraftBytes(take_()));
    kept_ = true;
}

void DraftKeeper::OfferLeftDraft() {
    const std::optional<WindowDraft> left = files_.FindLeftDraft();
    if (!left) return;
    const QLocale locale(CurrentLanguage());
    const QDateTime ended = left->taken.toLocalTime();
    const QString question =
        Tr(QT_TRANSLATE_NOOP("Form1",
                             "The last time Kestavon ran, it ended on %1 at %2 before the work in its window was "
                             "written to a campaign file. It kept a draft of that work: %3. Restore it?"))
            .arg(locale.toString(ended.date(), Tr(kDayInASentence)), locale.toString(ended.time(), QLocale::ShortFormat),
                 WhichCampaign(*left, left->texts.value(campaign_name_)));
    if (!services_.Offer(question.toStdString(), Tr(QT_TRANSLATE_NOOP("Form1", "Restore")).toStdString(),
                         Tr(QT_TRANSLATE_NOOP("Form1", "Discard")).toStdString())) {
        files_.DiscardLeft();
        return;
    }
    files_.KeepLeft();
    restore_(*left);
    // The draft it came from is this run's now, kept as it stands.
    kept_ = true;
}

}  // namespace kestavon
