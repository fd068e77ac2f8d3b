// The main window's draft of unwritten work (window_draft.h): kept while
// the window holds work not yet written to a campaign file, removed once it
// holds none, and offered back at the next start when the run ended first.
#pragma once

#include "draft_files.h"
#include "toolkit_services.h"
#include "unwritten_changes.h"
#include "window_draft.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace kestavon {

// How long after a change the draft is taken: a burst of typing is one
// draft, and no change waits longer than this to be kept.
inline constexpr int kDraftDelayMs = 1000;

class DraftKeeper final : public QObject {
    Q_OBJECT

public:
    // Keeps in `files` the draft that `take` gives of the window whose
    // changes are `changes`. `restore` fills the window from a draft;
    // `campaign_name` names the box of the campaign's name among the
    // draft's texts.
    DraftKeeper(UnwrittenChanges& changes, DraftFiles& files, ToolkitServices& services,
                std::function<WindowDraft()> take, std::function<void(const WindowDraft&)> restore,
                QString campaign_name);

    // Asks once whether to restore the draft a run that did not end left,
    // saying when it ended and which campaign it held; Restore fills the
    // window from it, Discard removes it. Nothing when there is none.
    void OfferLeftDraft();

    // Takes the draft now and hands it to the writer: what a change leads
    // to once the delay is over.
    void KeepNow();

private:
    void Changed();

    UnwrittenChanges& changes_;
    DraftFiles& files_;
    ToolkitServices& services_;
    std::function<WindowDraft()> take_;
    std::function<void(const WindowDraft&)> restore_;
    QString campaign_name_;
    QTimer delay_;
    bool kept_ = false;  // a draft was asked for since the window last held no unwritten work
};

}  // namespace kestavon
