// The floor of start-up for any window that shows text: a Qt widget showing
// one line of it, built the same way as Kestavon with nothing of its own set
// up. Unlike the empty widget, it loads fontconfig's configuration, fills
// Qt's font database and starts the screen-reader bridge (its label
// announces itself) before its window maps, as every window with text must.
//
// Started with "--language CODE" (ru, pl, cs or de), it speaks that language
// as Kestavon does: Kestavon's catalogue and Qt's own for the language,
// compiled in under :/i18n as the program's are, are installed before the
// window is built, and the label reads the main window's "Campaign Name:"
// through them.

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <iterator>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype option = arguments.indexOf(QStringLiteral("--language"));
    const QString catalogues[] = {QStringLiteral("kestavon_"), QStringLiteral("qtbase_")};
    QTranslator translators[std::size(catalogues)];
    if (option > 0 && option + 1 < arguments.size()) {
        for (std::size_t i = 0; i < std::size(catalogues); ++i) {
            if (translators[i].load(catalogues[i] + arguments.at(option + 1),
                                    QStringLiteral(":/i18n"))) {
                QCoreApplication::installTranslator(&translators[i]);
            }
        }
    }
    QLabel window(QCoreApplication::translate("Form1", "Campaign Name:"));
    window.setWindowTitle(QStringLiteral("One label"));
    window.show();
    return QApplication::exec();
}
