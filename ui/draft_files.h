// Where the drafts of unwritten work lie (window_draft.h), one per running
// copy of the program, and how a start finds the one a run left behind.
//
// Each run keeps its draft in a file of its own in the per-user application
// data folder (on Linux ~/.local/share/Quennard/Kestavon/Drafts, on Windows
// %APPDATA%\Quennard\Kestavon\Drafts), beside a lock file that the run
// holds while it has a draft: "<run>.draft" and "<run>.draft.lock". A draft
// whose lock no running program holds was left by a run that did not end
// (a crash, a kill, a power cut); a draft whose lock is held is another
// running copy's, and is never touched.
//
// Drafts are written off the window's thread, each atomically (QSaveFile),
// in the order they were asked for. A folder that cannot be written is told
// once a run; the program then works as without drafts.
#pragma once

#include "toolkit_services.h"
#include "window_draft.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <memory>
#include <optional>

class QLockFile;

namespace kestavon {

class DraftFiles final : public QObject {
    Q_OBJECT

public:
    // Keeps this run's draft in `folder`; with an empty `folder`, nowhere.
    // What cannot be read or written is told through `services`.
    DraftFiles(QString folder, ToolkitServices& services);
    // Waits until the last draft asked for is written or removed.
    ~DraftFiles() override;

    // The Drafts folder in the platform's per-user application data place.
    static QString UserFolder();

    // Stores `bytes` as this run's draft, replacing the one before, or
    // removes it; both return at once and are done on a thread of their own.
    void Write(const QByteArray& bytes);
    void Remove();
    // Returns once every write and removal asked for so far is done.
    void WaitUntilDone();

    // The newest draft left by a run that is no longer running, if any;
    // this run holds it until DiscardLeft or KeepLeft. Each draft left that
    // cannot be read is told, one box each, and removed when damaged, left
    // as it is when it is another version's or not a file at all.
    std::optional<WindowDraft> FindLeftDraft();
    // The draft found is removed.
    void DiscardLeft();
    // The draft found, restored into the window, becomes this run's own.
    void KeepLeft();

private:
    // On the writers' thread.
    void Store(const QByteArray& bytes);
    void Unlink();

    void TellUnwritable(const QString& system_words);
    void TellUnreadable(const char* sentence, const QString& path, const QString& system_words = {});
    QString DraftPath(const QString& run) const;

    QString folder_;
    ToolkitServices& services_;
    QString own_;                          // this run's name among the drafts
    std::unique_ptr<QLockFile> own_lock_;  // held while this run has a draft
    QString left_;                         // the run whose draft FindLeftDraft found
    std::unique_ptr<QLockFile> left_lock_;
    bool told_unwritable_ = false;
    QThreadPool writer_;
};

}  // namespace kestavon
