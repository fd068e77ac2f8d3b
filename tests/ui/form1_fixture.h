// A main window for one test: built with recording services, a document
// opener that records what it was asked and answers `open_failure`, a file
// chooser that records what it was asked and answers `chosen`, a chooser of
// several files that answers `chosen_files`, a folder chooser that records
// what it was asked and the side bar it offered and answers
// `chosen_folder`, places kept in `settings_file` and drafts in
// `draft_folder` (by default for the test only, in no file); shown, and
// reachable by the names of its controls.
#pragma once

#include "draft_files.h"
#include "form1.h"
#include "recorded.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QEvent>
#include <QMimeData>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kestavon {

struct Form1Fixture {
    explicit Form1Fixture(std::string application_folder = "/nonexistent",
                          const QString& settings_file = QString(), const QString& draft_folder = QString())
        : services(std::move(application_folder)),
          places(settings_file, services),
          drafts(draft_folder, services),
          window(std::make_unique<Form1>(
              services,
              [this](const QString& path, const DocumentAnswer& answer) {
                  opened.append(path);
                  answer(open_failure);
              },
              [this](const QString& caption, const QString& folder, const QString& filter) {
                  chooser_asked.append(QStringList{caption, folder, filter});
                  return chosen;
              },
              [this](const QString& caption, const QString& folder, const QString& filter) {
                  files_chooser_asked.append(QStringList{caption, folder, filter});
                  return chosen_files;
              },
              [this](const QString& caption, const QString& folder, const std::vector<SidebarPlace>& offered) {
                  folder_chooser_asked.append(QStringList{caption, folder});
                  QStringList sidebar;
                  for (const SidebarPlace& place : offered) sidebar << place.name + " = " + place.folder;
                  folder_chooser_sidebars.append(sidebar);
                  return chosen_folder;
              },
              places, drafts)) {
        window->show();
    }

    template <typename Widget>
    Widget* Control(const QString& name) const {
        auto* widget = window->findChild<Widget*>(name);
        if (!widget) {
            qFatal("no control named %s", qPrintable(name));
        }
        return widget;
    }

    // Picks the menu entry of that name.
    void Trigger(const char* entry) const {
        auto* action = window->findChild<QAction*>(QString::fromLatin1(entry));
        if (!action) {
            qFatal("no menu entry named %s", entry);
        }
        action->trigger();
    }

    RecordingServices services;
    QStringList opened;
    QString open_failure;  // empty: the desktop opens the document
    QList<QStringList> chooser_asked;  // caption, folder, filter
    QString chosen;                    // empty: the user cancels the dialog
    QList<QStringList> files_chooser_asked;  // caption, folder, filter
    QStringList chosen_files;                // none: the user cancels the dialog
    QList<QStringList> folder_chooser_asked;     // caption, folder
    QList<QStringList> folder_chooser_sidebars;  // "name = folder" per place offered
    QString chosen_folder;                       // empty: the user cancels the dialog
    RememberedPlaces places;
    DraftFiles drafts;
    std::unique_ptr<Form1> window;
};

// Runs the event loop, as the program does, with one action queued, and
// gives the loop's exit code: 0 when the program ended by itself.
inline int RunProgramWith(const std::function<void()>& action) {
    QTimer::singleShot(0, action);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(10000);
    return QCoreApplication::exec();
}

// Drags the file onto `target`, offering the actions `offered` with the
// keys `held` down (which pick the action the drag proposes), drops it
// there, and lets the window open it. Gives the action the window took the
// dropped file with, or Qt::IgnoreAction when it refused the drag.
inline Qt::DropAction DropFile(QWidget* target, const QString& path,
                               Qt::DropActions offered = Qt::CopyAction,
                               Qt::KeyboardModifiers held = Qt::NoModifier) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    data.setText(QUrl::fromLocalFile(path).toString());
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), offered, &data, Qt::LeftButton, held);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) {
        return Qt::IgnoreAction;
    }
    QDropEvent drop(at, offered, &data, Qt::LeftButton, held);
    QCoreApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents();
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

// The top-level windows still alive, for a test's cleanup to show that none
// leaked: after each test there should be none.
inline QStringList LiveWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList windows;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        windows << QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') +
                       widget->objectName();
    }
    return windows;
}

}  // namespace kestavon
