// The floor of start-up for any window that shows text: a Qt widget showing
// one line of it, built the same way as Kestavon with nothing of its own set
// up. Unlike the empty widget, it loads fontconfig's configuration, fills
// Qt's font database and starts the screen-reader bridge (its label
// announces itself) before its window maps, as every window with text must.

#include <QApplication>
#include <QLabel>
#include <QString>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Campaign Name:"));
    window.setWindowTitle(QStringLiteral("One label"));
    window.show();
    return QApplication::exec();
}
