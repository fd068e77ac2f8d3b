// Kestavon: writes a campaign file for a combat flight simulator from the
// values entered in its main window.

#include "application_setup.h"
#include "document_opener.h"
#include "file_chooser.h"
#include "font_configuration_preload.h"
#include "form1.h"
#include "qt_toolkit_services.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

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
    if (!HasDisplay()) {
        std::fputs("Kestavon is a desktop program and needs a graphical display: "
                   "no DISPLAY or WAYLAND_DISPLAY is set.\n",
                   stderr);
        return EXIT_FAILURE;
    }
    kestavon::FontConfigurationPreload font_configuration;
    QApplication application(argc, argv);
    font_configuration.Wait();
    kestavon::ConfigureApplication();
    kestavon::QtToolkitServices services;
    kestavon::Form1 window(services, kestavon::OpenWithDesktop, kestavon::ChooseFileWithDialog);
    services.SetOwner(&window);
    window.show();
    // "kestavon name.cmg" opens that campaign once the window is up.
    QTimer::singleShot(0, &window,
                       [&window] { window.OpenFromCommandLine(QCoreApplication::arguments()); });
    return QApplication::exec();
}
