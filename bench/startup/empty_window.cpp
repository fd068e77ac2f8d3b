// The yardstick for the main window's start-up: an empty main window, set up
// and built the same way as Kestavon (same style, fonts, libraries, flags).

#include "application_setup.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    kestavon::ConfigureApplication();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Empty window"));
    window.show();
    return QApplication::exec();
}
