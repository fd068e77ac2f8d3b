#include "accessible_interfaces.h"

#include "form1.h"
#include "form2.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QEvent>
#include <QItemSelectionModel>
#include <QLatin1String>
#include <QLineEdit>
#include <QModelIndex>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace kestavon {

namespace {

// A combo box as Qt presents it, with its drop-down list and, when editable,
// its edit field as children, but named by its accessible name where it has
// one; the text it holds is its value. A box without a name is named by its
// text, as Qt names it on Linux.
//
// Named so, a drop-down list would hide its choice from a screen reader on
// Linux, which reads a value only through an interface (the bridge there
// does not pass the value text on): an editable box has its edit field's
// text, and a drop-down list offers its choice as a text of its own, which
// cannot be edited.
class NamedComboBox final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit NamedComboBox(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface && !Combo()->isEditable()) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        const QString value = Combo()->currentText();
        if (kind == QAccessible::Value ||
            (kind == QAccessible::Name && Combo()->accessibleName().isEmpty() &&
             !value.isEmpty())) {
            return value;
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = Combo()->view()->isVisible();
        state.editable = Combo()->isEditable();
        return state;
    }

    int childCount() const override { return Combo()->isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override {
        if (index == 0) {
            return QAccessible::queryAccessibleInterface(Combo()->view());
        }
        if (index == 1 && Combo()->isEditable()) {
            return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
        }
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int index = 0; index < childCount(); ++index) {
            if (this->child(index) == child) {
                return index;
            }
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        QLineEdit* edit_field = Combo()->lineEdit();
        if (edit_field && edit_field->rect().contains(edit_field->mapFromGlobal(QPoint(x, y)))) {
            return QAccessible::queryAccessibleInterface(edit_field);
        }
        return nullptr;
    }

    // Pressing the box, or asking for its menu, opens its list or closes it.
    QStringList actionNames() const override {
        return {showMenuAction(), pressAction()};
    }

    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) {
            return;
        }
        if (Combo()->view()->isVisible()) {
            Combo()->hidePopup();
        } else {
            Combo()->showPopup();
        }
    }

    // The choice as a text that cannot be edited or selected.
    QString text(int start, int end) const override { return Choice().mid(start, end - start); }
    int characterCount() const override { return int(Choice().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
    QString Choice() const { return Combo()->currentText(); }
};

// Selects the chosen item of a combo box in its drop-down list whenever the
// choice changes, and again when the list closes: while open, the list
// selects the item pointed at, which stays selected when the list is closed
// without a choice.
class ChoiceMarker final : public QObject {
public:
    explicit ChoiceMarker(QComboBox& combo) : QObject(&combo), combo_(combo) {
        connect(&combo, &QComboBox::currentIndexChanged, this, &ChoiceMarker::Mark);
        combo.view()->parentWidget()->installEventFilter(this);
    }

    void Mark() {
        QItemSelectionModel* selection = combo_.view()->selectionModel();
        const QModelIndex chosen = combo_.model()->index(combo_.currentIndex(), combo_.modelColumn());
        if (chosen.isValid()) {
            selection->select(chosen, QItemSelectionModel::ClearAndSelect);
        } else {
            selection->clearSelection();
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            Mark();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QComboBox& combo_;
};

QAccessibleInterface* Interface(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String("QComboBox")) {
        return new NamedComboBox(static_cast<QComboBox*>(object));
    }
    // The main window is a plain window with a menu bar: a window to screen
    // readers, as a main window is.
    if (auto* main_window = dynamic_cast<Form1*>(object)) {
        return new QAccessibleWidget(main_window, QAccessible::Window);
    }
    if (auto* about_box = dynamic_cast<Form2*>(object)) {
        return new QAccessibleWidget(about_box, QAccessible::Dialog);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() { QAccessible::installFactory(Interface); }

void MarkChoiceInDropDownList(QComboBox& combo) {
    (new ChoiceMarker(combo))->Mark();
}

}  // namespace kestavon
