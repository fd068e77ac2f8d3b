// What a screen reader is told, read through Qt's accessibility interface:
// every box, combo box and list of the main window named by its label, not
// by its panel's title nor by the text it holds, also once it holds text;
// every control a screen reader reaches has a name; the choice of a
// drop-down is read as its text and is the selected item of its list; the
// about box is a dialog.

#include "application_setup.h"
#include "form1_fixture.h"
#include "form2.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace kestavon;

namespace {

QAccessibleInterface* Interface(QObject* object) {
    if (!object) {
        qFatal("no such control");
    }
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    if (!interface) {
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    }
    return interface;
}

QString NameOf(QObject* object) { return Interface(object)->text(QAccessible::Name); }

// Every interface below `root`, depth first, but not the rows of lists and
// drop-down lists, which are named by their text.
void Collect(QAccessibleInterface* root, QList<QAccessibleInterface*>& all) {
    all << root;
    if (root->role() == QAccessible::List) {
        return;
    }
    for (int index = 0; index < root->childCount(); ++index) {
        if (QAccessibleInterface* child = root->child(index)) {
            Collect(child, all);
        }
    }
}

// The text a screen reader reads as the value of a combo box: its own, or,
// for one whose text is edited, its edit field's.
QString TextOf(QAccessibleInterface* combo) {
    QAccessibleTextInterface* text = combo->textInterface();
    if (!text && combo->childCount() > 1) {
        text = combo->child(1)->textInterface();
    }
    return text ? text->text(0, text->characterCount()) : QStringLiteral("(no text)");
}

// The names of the items marked selected in the drop-down list of a combo
// box, its first child.
QStringList SelectedItems(QAccessibleInterface* combo) {
    QAccessibleInterface* list = combo->child(0);
    QStringList selected;
    for (int index = 0; index < list->childCount(); ++index) {
        QAccessibleInterface* item = list->child(index);
        if (item->state().selected) {
            selected << item->text(QAccessible::Name);
        }
    }
    return selected;
}

}  // namespace

class TestAccessibleNames : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ConfigureApplication(); }
    void cleanup() { QCOMPARE(LiveWindows(), QStringList()); }

    void controlsAreNamedByTheirLabels_data();
    void controlsAreNamedByTheirLabels();
    void everyControlAScreenReaderReachesHasAName();
    void theChoiceIsReadAsTextAndSelected_data();
    void theChoiceIsReadAsTextAndSelected();
    void theAboutBoxIsADialog();
    void theMainWindowIsAWindow();
};

void TestAccessibleNames::controlsAreNamedByTheirLabels_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    const int text = QAccessible::EditableText;
    const int combo = QAccessible::ComboBox;
    const int list = QAccessible::List;
    QTest::newRow("Campaign Name") << "Text1" << "Campaign Name:" << text;
    QTest::newRow("Next Campaign") << "Text4" << "Next Campaign:" << text;
    QTest::newRow("Allegiance") << "Text3" << "Allegiance:" << text;
    QTest::newRow("Player Aircraft") << "Combo1" << "Player Aircraft:" << combo;
    QTest::newRow("Skill") << "Combo2" << "Skill:" << combo;
    QTest::newRow("Player Name") << "Text5" << "Player Name:" << text;
    QTest::newRow("pilots") << "List2" << "Pilot list" << list;
    QTest::newRow("Mission Filename") << "Text2" << "Mission Filename:" << text;
    QTest::newRow("missions") << "List1" << "Mission list" << list;
    QTest::newRow("Save As") << "Text50" << "Save As:" << text;
    QTest::newRow("Your Name") << "Text51" << "Your Name:" << text;
    QTest::newRow("a button, by its caption") << "Command1" << "Generate Campaign"
                                              << int(QAccessible::Button);
}

// Each control as the window opens, and again once every box holds text, a
// skill is chosen and the lists hold items: the names stay.
void TestAccessibleNames::controlsAreNamedByTheirLabels() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(int, role);
    Form1Fixture form;
    QObject* object = form.Control<QWidget>(control);
    QCOMPARE(int(Interface(object)->role()), role);
    QCOMPARE(NameOf(object), name);

    for (const char* box : {"Text1", "Text4", "Text3", "Text50", "Text51", "Text5", "Text2"}) {
        QTest::keyClicks(form.Control<QLineEdit>(box), "Bf109g");
    }
    form.Control<QPushButton>("Command6")->click();
    form.Control<QPushButton>("Command2")->click();
    QTest::keyClicks(form.Control<QComboBox>("Combo1")->lineEdit(), "Bf109g");
    form.Control<QComboBox>("Combo2")->setCurrentIndex(1);
    QCOMPARE(NameOf(object), name);
}

// The leaves of the window's tree, and every control that takes the focus,
// have names, and none is named by a panel's title, whatever the panel
// showing. The value of a combo box is the text it holds.
void TestAccessibleNames::everyControlAScreenReaderReachesHasAName() {
    Form1Fixture form;
    QTest::keyClicks(form.Control<QComboBox>("Combo1")->lineEdit(), "Spitfire_MkI");
    form.Control<QComboBox>("Combo2")->setCurrentIndex(2);
    QCOMPARE(Interface(form.Control<QComboBox>("Combo1"))->text(QAccessible::Value),
             QString("Spitfire_MkI"));
    QCOMPARE(Interface(form.Control<QComboBox>("Combo2"))->text(QAccessible::Value), QString("3"));

    const QStringList panel_titles = {"General Variables", "Campaign Missions", "Player Variables"};
    for (const char* button : {"Command3", "Command4"}) {
        form.Control<QPushButton>(button)->click();
        QList<QAccessibleInterface*> all;
        Collect(Interface(form.window.get()), all);
        QVERIFY(all.size() > 40);
        for (QAccessibleInterface* interface : all) {
            const QString name = interface->text(QAccessible::Name);
            const QString what = QString("%1 (role %2)")
                                     .arg(interface->object() ? interface->object()->objectName()
                                                              : QString("?"))
                                     .arg(int(interface->role()));
            const bool leaf = interface->childCount() == 0 || interface->role() == QAccessible::List;
            const bool focusable = interface->state().focusable;
            const bool separator = interface->role() == QAccessible::Separator;
            if ((leaf || focusable) && !separator) {
                QVERIFY2(!name.isEmpty(), qPrintable(what + " has no name"));
            }
            if (interface->role() != QAccessible::Grouping) {
                QVERIFY2(!panel_titles.contains(name),
                         qPrintable(what + " is named by a panel's title"));
            }
        }
    }
}

void TestAccessibleNames::theChoiceIsReadAsTextAndSelected_data() {
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("choose");  // "down": the Down key on the closed box;
                                          // a number: that item; "none": the first, then none
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("selected");
    QTest::newRow("no skill chosen") << "Combo2" << "" << "" << QStringList();
    QTest::newRow("skill chosen with Down") << "Combo2" << "down" << "1" << QStringList{"1"};
    QTest::newRow("skill 3 chosen") << "Combo2" << "2" << "3" << QStringList{"3"};
    QTest::newRow("a skill chosen, then none") << "Combo2" << "none" << "" << QStringList();
    QTest::newRow("an aircraft chosen") << "Combo1" << "15" << "P51d" << QStringList{"P51d"};
    QTest::newRow("skill 2 chosen, the list opened, 3 pointed at, the list closed")
        << "Combo2" << "1, open, point at 2, close" << "2" << QStringList{"2"};
}

// What a screen reader reads of a combo box through the text and the
// selected item it finds there: the drop-down list's own text, read-only,
// and the aircraft box's edit field.
void TestAccessibleNames::theChoiceIsReadAsTextAndSelected() {
    QFETCH(QString, combo);
    QFETCH(QString, choose);
    QFETCH(QString, text);
    QFETCH(QStringList, selected);
    Form1Fixture form;
    form.Control<QPushButton>("Command3")->click();  // Show Player Variables
    auto* box = form.Control<QComboBox>(combo);
    if (choose == "down") {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
    } else if (choose == "none") {
        box->setCurrentIndex(0);
        box->setCurrentIndex(-1);
    } else if (choose.contains("open")) {
        box->setCurrentIndex(1);
        box->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(box->view()->window()));
        box->view()->setCurrentIndex(box->model()->index(2, 0));
        box->hidePopup();
    } else if (!choose.isEmpty()) {
        box->setCurrentIndex(choose.toInt());
    }
    QVERIFY(!box->view()->isVisible());
    QAccessibleInterface* interface = Interface(box);
    QCOMPARE(TextOf(interface), text);
    QCOMPARE(interface->text(QAccessible::Value), text);
    QCOMPARE(SelectedItems(interface), selected);
    // A text of its own where the box's text cannot be edited.
    QCOMPARE(interface->textInterface() != nullptr, !box->isEditable());
    if (QAccessibleTextInterface* own = interface->textInterface()) {
        QCOMPARE(own->characterCount(), int(text.size()));
        QCOMPARE(own->text(1, own->characterCount()), text.mid(1));
    }
}

void TestAccessibleNames::theAboutBoxIsADialog() {
    auto box = std::make_unique<Form2>();
    box->show();
    QAccessibleInterface* dialog = Interface(box.get());
    QCOMPARE(dialog->role(), QAccessible::Dialog);
    QCOMPARE(dialog->text(QAccessible::Name), QString("About Kestavon..."));
    QCOMPARE(NameOf(box->findChild<QWidget*>("Image1")), QString("Kestavon icon"));
    QCOMPARE(NameOf(box->findChild<QWidget*>("Command1")), QString("OK"));
}

void TestAccessibleNames::theMainWindowIsAWindow() {
    Form1Fixture form;
    form.window->show();
    QAccessibleInterface* window = Interface(form.window.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QString("Kestavon 2000"));
}

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessible_names.moc"
