// The floor of start-up: an empty Qt widget, built the same way as Kestavon
// (same compiler, flags and Qt libraries) with nothing of its own set up.

#include <QApplication>
#include <QString>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty widget"));
    window.show();
    return QApplication::exec();
}
