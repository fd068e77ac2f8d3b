// The Qt message box and application folder behind the toolkit services.

#include "application_setup.h"
#include "message_box_text.h"
#include "qt_toolkit_services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

using namespace kestavon;

Q_DECLARE_METATYPE(kestavon::MessageStyle)

namespace {

// Runs `look` on the modal box once it shows; a box that `look` leaves open,
// as a failed check does, is closed after it.
void WhenTheBoxShows(const std::function<void(QMessageBox&)>& look) {
    QTimer::singleShot(0, [look] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        look(*box);
        if (box->isVisible()) box->done(-1);
    });
}

QLabel* TextLabel(const QMessageBox& box) {
    return box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

// The characters that are neither drawn as they read nor copied as typed:
// format characters such as the word joiner, control characters but the
// line break, and blanks other than the plain one.
QString InvisibleCharacters(const QString& text) {
    QString found;
    for (const QChar c : text) {
        const bool plain = c == QLatin1Char(' ') || c == QLatin1Char('\n') ||
                           (c.isPrint() && !c.isSpace());
        if (!plain) found += QStringLiteral("U+%1 ").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return found;
}

// Whether `shown` is `prompt` with nothing added or taken away: only blanks
// where the box breaks a line may have become line breaks.
bool SameWords(const QString& shown, const QString& prompt) {
    if (shown.size() != prompt.size()) return false;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const bool broken = prompt[i] == QLatin1Char(' ') && shown[i] == QLatin1Char('\n');
        if (shown[i] != prompt[i] && !broken) return false;
    }
    return true;
}

// Whether one line of `text` holds the whole of `path`.
bool OnOneLine(const QString& text, const QString& path) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    return std::any_of(lines.begin(), lines.end(),
                       [&path](const QString& line) { return line.contains(path); });
}

// How many lines the label draws its text in, at its own width.
int DrawnLines(const QLabel& label) {
    const QFontMetrics metrics(label.font());
    const QRect drawn = metrics.boundingRect(QRect(0, 0, label.contentsRect().width(), 100000),
                                             int(label.alignment()) | Qt::TextWordWrap,
                                             label.text());
    return qRound(double(drawn.height()) / metrics.lineSpacing());
}

const QString kLongWindowsPath = QStringLiteral(
    "Z:\\home\\player\\simulators\\combat_flight_simulator_installation\\"
    "Campaigns\\battle_of_britain_second_phase_with_every_squadron.cmg");
const QString kLongUnixPath = QStringLiteral(
    "/home/player/.wine/drive_c/games/combat-flight-simulator/"
    "Campaigns/battle-of-britain-second-phase-with-every-squadron.cmg");
// A Wine path of 155 characters, wider than the widest box.
const QString kDeepWinePath = QStringLiteral(
    "Z:\\home\\player\\.wine\\drive_c\\users\\player\\Documents\\games\\"
    "combat_flight_simulator_gold_edition\\Campaigns\\"
    "battle_of_britain_second_phase_with_every_squadron.cmg");

}  // namespace

class TestQtToolkitServices : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ConfigureApplication(); }

    void messageBox_data();
    void messageBox();
    void boxStandsOverOwnerWhenNoWindowIsActive();
    void pathIsNotBroken_data();
    void pathIsNotBroken();
    void boxWithoutItsLabelKeepsTheText();
    void longSentencesBreakAtBlanksOnly();
    void messageTextIsPlain_data();
    void messageTextIsPlain();
    void confirm_data();
    void confirm();
    void applicationFolderIsTheExecutables();
};

void TestQtToolkitServices::messageBox_data() {
    QTest::addColumn<MessageStyle>("style");
    QTest::addColumn<int>("icon");
    QTest::newRow("16 stop") << MessageStyle::Stop << int(QMessageBox::Critical);
    QTest::newRow("48 warning") << MessageStyle::Warning << int(QMessageBox::Warning);
    QTest::newRow("64 information") << MessageStyle::Information << int(QMessageBox::Information);
}

// The box is modal: ShowMessage returns only once it is closed, so the box is
// inspected and closed from inside its own event loop.
void TestQtToolkitServices::messageBox() {
    QFETCH(MessageStyle, style);
    QFETCH(int, icon);
    QString title, text;
    int shown_icon = -1;
    QMessageBox::StandardButtons buttons;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        shown_icon = box->icon();
        buttons = box->standardButtons();
        QVERIFY(!box->windowIcon().isNull());
        QCOMPARE(box->buttons().size(), 1);
        box->button(QMessageBox::Ok)->click();
    });
    QtToolkitServices services;
    services.ShowMessage("You new campaign is located at: C:\\J\u00fcrgen", style);
    QCOMPARE(title, QStringLiteral("Kestavon"));
    QCOMPARE(text, QString::fromUtf8("You new campaign is located at: C:\\J\u00fcrgen"));
    QCOMPARE(shown_icon, icon);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!QApplication::activeModalWidget());
}

void TestQtToolkitServices::boxStandsOverOwnerWhenNoWindowIsActive() {
    QVERIFY(!QApplication::activeWindow());
    QWidget owner;
    const QWidget* parent = nullptr;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        parent = box->parentWidget();
        box->button(QMessageBox::Ok)->click();
    });
    QtToolkitServices services;
    services.SetOwner(&owner);
    services.ShowMessage("You must enter a file name!", MessageStyle::Warning);
    QCOMPARE(parent, &owner);
}

void TestQtToolkitServices::pathIsNotBroken_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("fits");  // whether the widest box holds the path on one line
    QTest::newRow("Windows path") << kLongWindowsPath << true;
    QTest::newRow("path with slashes and hyphens") << kLongUnixPath << true;
    QTest::newRow("path wider than the widest box") << kDeepWinePath << false;
}

// A path wider than a message box usually grows is shown on a line of its
// own, whole: the box grows to hold it rather than break it at a separator.
// A path wider than the widest box is broken where the box must, and the
// text stays inside the box, the campaign file's name at its end too.
void TestQtToolkitServices::pathIsNotBroken() {
    QFETCH(QString, path);
    QFETCH(bool, fits);
    int label_width = 0;
    int path_width = 0;
    int screen_width = 0;
    int lines = 0;
    QRect label_frame, box_frame;
    QString text;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        text = label->text();
        label_width = label->contentsRect().width();
        label_frame = label->geometry();
        box_frame = box->rect();
        screen_width = box->screen()->availableGeometry().width();
        path_width = QFontMetrics(label->font()).horizontalAdvance(path);
        lines = DrawnLines(*label);
        box->button(QMessageBox::Ok)->click();
    });
    QtToolkitServices services;
    services.ShowMessage(("You new campaign is located at: " + path).toStdString(),
                         MessageStyle::Information);
    QVERIFY2(SameWords(text, "You new campaign is located at: " + path), qPrintable(text));
    QVERIFY2(path_width > 500, "the path must be wider than a box grows by itself");
    QVERIFY2(label_frame.right() <= box_frame.right(),
             qPrintable(QStringLiteral("the text ends at %1, the box at %2")
                            .arg(label_frame.right())
                            .arg(box_frame.right())));
    if (!fits) {
        QVERIFY2(path_width > screen_width, "the path must be wider than the screen");
        return;
    }
    QVERIFY2(OnOneLine(text, path), qPrintable(text));
    QVERIFY2(label_width >= path_width,
             qPrintable(QStringLiteral("the text is %1 pixels wide, the path %2")
                            .arg(label_width)
                            .arg(path_width)));
    QCOMPARE(lines, text.count('\n') + 1);  // the label breaks no line of its own
}

// Qt names the label of a message box's text "qt_msgbox_label" but does not
// promise it: without it the box shows the text as given.
void TestQtToolkitServices::boxWithoutItsLabelKeepsTheText() {
    QMessageBox box;
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    label->setObjectName(QStringLiteral("renamed"));
    const QString prompt = "You new campaign is located at: " + kLongUnixPath;
    SetTextBrokenAtBlanks(box, prompt);
    QCOMPARE(box.text(), prompt);
    QCOMPARE(box.textFormat(), Qt::PlainText);
}

// Long sentences around a path are broken at blanks only, to lines as wide
// as the path: the path stays whole, and the label draws no line but those
// it is given.
void TestQtToolkitServices::longSentencesBreakAtBlanksOnly() {
    const QString prompt =
        "The campaign file " + kLongUnixPath +
        " could not be written because another program holds it open; close the program "
        "that shows the campaign, or the simulator itself, and generate the campaign again.";
    QString text;
    int lines = 0;
    int widest = 0;
    int label_width = 0;
    WhenTheBoxShows([&](QMessageBox& box) {
        const QLabel* label = TextLabel(box);
        text = label->text();
        lines = DrawnLines(*label);
        label_width = label->contentsRect().width();
        for (const QString& line : text.split('\n')) {
            widest = qMax(widest, QFontMetrics(label->font()).horizontalAdvance(line));
        }
        QVERIFY(box.frameGeometry().width() <= box.screen()->availableGeometry().width());
        box.button(QMessageBox::Ok)->click();
    });
    QtToolkitServices().ShowMessage(prompt.toStdString(), MessageStyle::Stop);
    QVERIFY2(text.count('\n') >= 2, qPrintable(text));
    QVERIFY2(SameWords(text, prompt), qPrintable(text));
    QVERIFY2(OnOneLine(text, kLongUnixPath), qPrintable(text));
    QCOMPARE(lines, text.count('\n') + 1);
    QVERIFY(label_width >= widest);
}

void TestQtToolkitServices::messageTextIsPlain_data() {
    QTest::addColumn<QString>("prompt");
    QTest::newRow("where the campaign is") << "You new campaign is located at: " + kLongWindowsPath;
    QTest::newRow("stop note with its reason")
        << "Trouble encountered whe comleing the task.  Either caused by too many blank text "
           "fields or a tamped folder system.\nThe folder " +
               kLongUnixPath + " does not exist.";
    QTest::newRow("a warning with a quoted name")
        << QString::fromUtf8("\"Campaign Name\" in C:\\J\u00fcrgen\\bob.cmg is longer than its "
                             "box holds; only its first 30 characters were taken.");
}

// What the box holds, what a screen reader reads from it and what Ctrl+C
// copies is the message as written, without characters that are not seen.
void TestQtToolkitServices::messageTextIsPlain() {
    QFETCH(QString, prompt);
    QString box_text, label_text, accessible_text, copied;
    QGuiApplication::clipboard()->clear();
    WhenTheBoxShows([&](QMessageBox& box) {
        box_text = box.text();
        label_text = TextLabel(box)->text();
        QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->text();
        box.button(QMessageBox::Ok)->click();
    });
    QtToolkitServices().ShowMessage(prompt.toStdString(), MessageStyle::Warning);
    QCOMPARE(InvisibleCharacters(box_text), QString());
    QCOMPARE(InvisibleCharacters(label_text), QString());
    QVERIFY2(SameWords(label_text, prompt), qPrintable(label_text));
    QCOMPARE(box_text, label_text);
    // Only on Windows does Ctrl+C copy a message box's text.
    if (!copied.isEmpty()) {
        QCOMPARE(InvisibleCharacters(copied), QString());
        QVERIFY2(copied.contains(label_text), qPrintable(copied));
    }
}

void TestQtToolkitServices::confirm_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("Discard clicked") << "Discard" << "action" << true;
    QTest::newRow("Replace clicked") << "Replace" << "action" << true;
    QTest::newRow("Cancel clicked") << "Discard" << "Cancel" << false;
    QTest::newRow("Escape") << "Replace" << "Escape" << false;
    QTest::newRow("Enter: the default") << "Replace" << "Enter" << false;
}

// The question: the program's caption, the question as asked, the button
// named as asked and Cancel, which keeps things as they are and is the
// default.
void TestQtToolkitServices::confirm() {
    QFETCH(QString, action);
    QFETCH(QString, answer);
    QFETCH(bool, confirmed);
    const QString question = QStringLiteral(
        "The campaign in this window has changes that are not yet written to a campaign file. "
        "Discard the changes?");
    QString title, text;
    int icon = -1;
    QStringList button_texts;
    QMessageBox::StandardButton default_button = QMessageBox::NoButton;
    WhenTheBoxShows([&](QMessageBox& box) {
        title = box.windowTitle();
        text = TextLabel(box)->text();
        icon = box.icon();
        for (const QAbstractButton* button : box.buttons()) button_texts << button->text();
        default_button = box.standardButton(box.defaultButton());
        QVERIFY(box.isModal());
        if (answer == "action") {
            for (QAbstractButton* button : box.buttons()) {
                if (button->text() == action) button->click();
            }
        } else if (answer == "Cancel") {
            box.button(QMessageBox::Cancel)->click();
        } else {
            QTest::keyClick(&box, answer == "Escape" ? Qt::Key_Escape : Qt::Key_Return);
        }
    });
    QtToolkitServices services;
    QCOMPARE(services.Confirm(question.toStdString(), action.toStdString()), confirmed);
    QCOMPARE(title, QStringLiteral("Kestavon"));
    QVERIFY2(SameWords(text, question), qPrintable(text));
    QCOMPARE(icon, int(QMessageBox::Warning));
    button_texts.sort();
    QCOMPARE(button_texts, QStringList({QStringLiteral("Cancel"), action}));
    QCOMPARE(default_button, QMessageBox::Cancel);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestQtToolkitServices::applicationFolderIsTheExecutables() {
    const QtToolkitServices services;
    QCOMPARE(QString::fromStdString(services.ApplicationFolder()),
             QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
    QVERIFY(QFileInfo(QCoreApplication::applicationFilePath()).absolutePath() ==
            QDir::fromNativeSeparators(QString::fromStdString(services.ApplicationFolder())));
}

QTEST_MAIN(TestQtToolkitServices)
#include "tst_qt_toolkit_services.moc"
