// A draft of the work in the main window: everything the window holds, as
// the player typed it, and the campaign file it was filled from. Kestavon
// keeps one while the window holds work not yet written, so that a run
// that ends unexpectedly can give it back (draft_files.h).
//
// A draft is a small JSON document of its own, not a campaign file: its
// texts are kept in full, whatever letters they hold, whatever code page
// the campaign file would be written in.
#pragma once

#include "known_campaign.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace kestavon {

struct WindowDraft {
    QDateTime taken;                         // when the draft was taken, in UTC
    QMap<QString, QString> texts;            // each box's text, by the box's name ("Text1", "Combo2")
    QMap<QString, QStringList> lists;        // each list's items in order, by the list's name ("List2")
    std::optional<KnownCampaign> campaign;   // the campaign file the window was filled from or wrote
};

// The draft as it is stored.
QByteArray DraftBytes(const WindowDraft& draft);

enum class DraftReading {
    Read,
    Damaged,  // not a draft, or one cut short or changed
    Newer,    // a draft of a newer version of the program, which this one cannot read
};

// Reads a stored draft into `draft`; anything but Read leaves it unchanged.
DraftReading ReadDraft(const QByteArray& bytes, WindowDraft& draft);

}  // namespace kestavon
