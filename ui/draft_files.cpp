#include "draft_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

#include <utility>

namespace kestavon {

namespace {

const QString kDraftSuffix = QStringLiteral(".draft");
const QString kLockSuffix = QStringLiteral(".lock");

// A draft holds a few kilobytes; a file far larger is no draft, and is not
// read into memory.
constexpr qint64 kLargestDraft = 16 * 1024 * 1024;

// The lock of a run's draft: held by the run while it has one, and taken by
// a start only when no running program holds it. Its age says nothing: a
// copy of the program may run for days.
std::unique_ptr<QLockFile> LockOf(const QString& draft_path) {
    auto lock = std::make_unique<QLockFile>(draft_path + kLockSuffix);
    lock->setStaleLockTime(0);
    return lock;
}

const char kDamaged[] = QT_TRANSLATE_NOOP(
    "Form1", "The draft of unwritten work %1 that Kestavon kept is damaged and cannot be restored; it was removed.");
const char kNewer[] = QT_TRANSLATE_NOOP(
    "Form1",
    "The draft of unwritten work %1 was kept by a newer version of Kestavon, which this version cannot read; "
    "it is left as it is.");
const char kNotAFile[] = QT_TRANSLATE_NOOP(
    "Form1", "The draft of unwritten work %1 is not a file, so it cannot be restored; it is left as it is.");
const char kNotRead[] = QT_TRANSLATE_NOOP(
    "Form1", "The draft of unwritten work %1 cannot be read (the system says: \"%2\"); it is left as it is.");

}  // namespace

DraftFiles::DraftFiles(QString folder, ToolkitServices& services)
    : folder_(std::move(folder)), services_(services), own_(QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    // One thread, so the drafts are written and removed in the order asked.
    writer_.setMaxThreadCount(1);
}

DraftFiles::~DraftFiles() { WaitUntilDone(); }

QString DraftFiles::UserFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Drafts");
}

QString DraftFiles::DraftPath(const QString& run) const {
    return QDir(folder_).filePath(run + kDraftSuffix);
}

void DraftFiles::Write(const QByteArray& bytes) {
    if (folder_.isEmpty()) return;
    writer_.start([this, bytes] { Store(bytes); });
}

void DraftFiles::Remove() {
    if (folder_.isEmpty()) return;
    writer_.start([this] { Unlink(); });
}

void DraftFiles::WaitUntilDone() { writer_.waitForDone(); }

// The lock first, then the draft: a start that finds the draft finds it
// held.
void DraftFiles::Store(const QByteArray& bytes) {
    if (!own_lock_) {
        std::unique_ptr<QLockFile> lock = LockOf(DraftPath(own_));
        if (!QDir().mkpath(folder_) || !lock->tryLock(0)) {
            QMetaObject::invokeMethod(this, [this] { TellUnwritable(QString()); }, Qt::QueuedConnection);
            return;
        }
        own_lock_ = std::move(lock);
    }
    QSaveFile file(DraftPath(own_));
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return;
    const QString words = file.errorString();
    QMetaObject::invokeMethod(this, [this, words] { TellUnwritable(words); }, Qt::QueuedConnection);
}

// The draft first, then the lock: while the draft is there, it is held.
void DraftFiles::Unlink() {
    if (!own_lock_) return;
    QFile::remove(DraftPath(own_));
    own_lock_.reset();
}

void DraftFiles::TellUnwritable(const QString& system_words) {
    if (told_unwritable_) return;
    told_unwritable_ = true;
    const QString folder = QDir::toNativeSeparators(folder_);
    const QString text =
        system_words.isEmpty()
            ? QCoreApplication::translate("Form1",
                                          "Kestavon cannot keep a draft of the work in its window: its folder %1 "
                                          "cannot be made or written. Work not yet written to a campaign file "
                                          "cannot be given back if Kestavon ends unexpectedly; everything else "
                                          "works as before.")
                  .arg(folder)
            : QCoreApplication::translate("Form1",
                                          "Kestavon cannot keep a draft of the work in its window in %1 (the "
                                          "system says: \"%2\"). Work not yet written to a campaign file cannot be "
                                          "given back if Kestavon ends unexpectedly; everything else works as "
                                          "before.")
                  .arg(folder, system_words);
    services_.ShowMessage(text.toStdString(), MessageStyle::Warning);
}

void DraftFiles::TellUnreadable(const char* sentence, const QString& path, const QString& system_words) {
    QString text = QCoreApplication::translate("Form1", sentence).arg(QDir::toNativeSeparators(path));
    if (!system_words.isEmpty()) text = text.arg(system_words);
    services_.ShowMessage(text.toStdString(), MessageStyle::Warning);
}

std::optional<WindowDraft> DraftFiles::FindLeftDraft() {
    if (folder_.isEmpty()) return std::nullopt;
    const QDir folder(folder_);
    const QDir::Filters everything = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    // Newest first: the work the player did last.
    for (const QString& name : folder.entryList({QLatin1Char('*') + kDraftSuffix}, everything, QDir::Time)) {
        const QString run = name.chopped(kDraftSuffix.size());
        const QString path = DraftPath(run);
        std::unique_ptr<QLockFile> lock = LockOf(path);
        if (run == own_ || !lock->tryLock(0)) continue;  // a running copy's
        const QFileInfo info(path);
        if (!info.isFile()) {
            TellUnreadable(kNotAFile, path);
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            TellUnreadable(kNotRead, path, file.errorString());
            continue;
        }
        WindowDraft draft;
        const DraftReading reading =
            info.size() > kLargestDraft ? DraftReading::Damaged : ReadDraft(file.readAll(), draft);
        file.close();
        switch (reading) {
        case DraftReading::Read:
            left_ = run;
            left_lock_ = std::move(lock);
            return draft;
        case DraftReading::Damaged:
            QFile::remove(path);
            TellUnreadable(kDamaged, path);
            break;
        case DraftReading::Newer:
            TellUnreadable(kNewer, path);
            break;
        }
    }
    // The locks of runs that ended before they wrote a draft.
    for (const QString& name : folder.entryList({QLatin1Char('*') + kDraftSuffix + kLockSuffix}, QDir::Files)) {
        const QString draft = folder.filePath(name.chopped(kLockSuffix.size()));
        if (!QFileInfo::exists(draft)) LockOf(draft)->tryLock(0);  // taken, and let go at once
    }
    return std::nullopt;
}

void DraftFiles::DiscardLeft() {
    if (!left_lock_) return;
    QFile::remove(DraftPath(left_));
    left_lock_.reset();
}

void DraftFiles::KeepLeft() {
    if (!left_lock_) return;
    WaitUntilDone();
    if (own_lock_) {
        DiscardLeft();
        return;
    }
    own_ = left_;
    own_lock_ = std::move(left_lock_);
}

}  // namespace kestavon
