// Files dropped from the desktop on the windows. A drop is taken as a copy
// or a link, never as a move: a move would have the program the files came
// from delete the player's files once they are dropped. A drag that allows
// nothing but a move is refused.
#pragma once

#include <QList>
#include <QStringList>

#include <functional>

class QObject;
class QWidget;

namespace kestavon {

// Which of a drag's local files a widget takes, in the order of the drag;
// none when the drop is not for it, which then goes where it went before.
using DropPick = std::function<QStringList(const QStringList& local_files)>;

// Lets the files `pick` wants be dropped on each of `targets`, and hands
// them to `take` once the drop is over, so that the program they came from
// is not held by what taking them shows. The filter belongs to `owner`.
void AcceptFileDrops(const QList<QWidget*>& targets, DropPick pick,
                     std::function<void(const QStringList& files)> take, QObject* owner);

}  // namespace kestavon
