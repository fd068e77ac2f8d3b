// Kestavon: writes a campaign file for a combat flight simulator from the
// values entered in its main window.

#include "application_setup.h"
#include "campaign_check_command.h"
#include "command_line.h"
#include "command_line_answer.h"
#include "document_opener.h"
#include "draft_files.h"
#include "file_chooser.h"
#include "font_preload.h"
#include "form1.h"
#include "language.h"
#include "qt_toolkit_services.h"
#include "remembered_places.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {

// Without a display Qt would stop with a terse platform-plugin error; say
// plainly what is missing instead.
bool HasDisplay() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") ||
           std::getenv("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

}  // namespace

int main(int argc, char* argv[]) {
    // Read before the display is looked for, so that --help and a refused
    // option answer on a terminal without one (on Windows, in a message box).
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    kestavon::CommandLine command_line = kestavon::ReadCommandLine(arguments);
    if (!command_line.help.isEmpty() || !command_line.error.isEmpty()) {
        // The answer in the player's language: read again once the
        // translators are installed, which needs an application; a box needs
        // one with windows.
        const std::unique_ptr<QCoreApplication> answering =
            kestavon::kAnswerPlace == kestavon::AnswerPlace::MessageBox
                ? std::make_unique<QApplication>(argc, argv)
                : std::make_unique<QCoreApplication>(argc, argv);
        kestavon::UseLanguage(kestavon::ChooseLanguage(command_line.language, QLocale::system()));
        command_line = kestavon::ReadCommandLine(arguments);
        const auto show_message_box = [](const std::string& text, kestavon::MessageStyle style) {
            kestavon::ConfigureApplication();
            kestavon::QtToolkitServices().ShowMessage(text, style);
        };
        return *kestavon::AnswerCommandLine(command_line, kestavon::kAnswerPlace, show_message_box);
    }
    kestavon::UseCodePageOf(command_line);
    if (command_line.check) {
        // No window, unless a box must show the lines for want of a console.
        const std::unique_ptr<QCoreApplication> checking =
            kestavon::kAnswerPlace == kestavon::AnswerPlace::MessageBox
                ? std::make_unique<QApplication>(argc, argv)
                : std::make_unique<QCoreApplication>(argc, argv);
        if (kestavon::kAnswerPlace == kestavon::AnswerPlace::MessageBox) {
            kestavon::ConfigureApplication();
        } else {
            kestavon::NameApplication();
        }
        kestavon::UseLanguage(kestavon::ChooseLanguage(command_line.language, QLocale::system()));
        // The application's arguments carry the names as the system gave them.
        return kestavon::CheckFromCommandLine(kestavon::ReadCommandLine(QCoreApplication::arguments()));
    }
    if (!HasDisplay()) {
        std::fputs("Kestavon is a desktop program and needs a graphical display: "
                   "no DISPLAY or WAYLAND_DISPLAY is set.\n",
                   stderr);
        return EXIT_FAILURE;
    }
    kestavon::FontPreload fonts;
    QApplication application(argc, argv);
    fonts.ApplicationReady();
    // The screen-reader bridge opens the session bus when it is first asked
    // whether it is active, which the window's first control would do; asked
    // now, the bus opens while the other thread fills the font database.
    QAccessible::isActive();
    fonts.Wait();
    kestavon::ConfigureApplication();
    kestavon::UseLanguage(kestavon::ChooseLanguage(command_line.language, QLocale::system()));
    kestavon::QtToolkitServices services;
    kestavon::RememberedPlaces places(kestavon::RememberedPlaces::UserFile(), services);
    kestavon::DraftFiles drafts(kestavon::DraftFiles::UserFolder(), services);
    kestavon::Form1 window(services, kestavon::OpenWithDesktop, kestavon::ChooseFileWithDialog,
                           kestavon::ChooseFilesWithDialog, kestavon::ChooseFolderWithDialog, places,
                           drafts);
    if (!command_line.campaigns_folder.isEmpty()) {
        window.UseCampaignsFolderForThisRun(command_line.campaigns_folder);
    }
    services.SetOwner(&window);
    window.show();
    // A draft left by a run that did not end is offered once the window is
    // up, and "kestavon name.cmg" opens that campaign then. The
    // application's arguments carry the name as the system gave it, also
    // where the local 8-bit encoding cannot.
    QTimer::singleShot(0, &window, [&window] {
        window.Start(kestavon::ReadCommandLine(QCoreApplication::arguments()).campaigns);
    });
    return QApplication::exec();
}
