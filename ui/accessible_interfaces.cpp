#include "accessible_interfaces.h"

#include "form2.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLatin1String>
#include <QLineEdit>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

namespace kestavon {

namespace {

// A combo box as Qt presents it, with its drop-down list and, when editable,
// its edit field as children, but named by its accessible name where it has
// one; the text it holds is its value. A box without a name is named by its
// text, as Qt names it on Linux.
class NamedComboBox final : public QAccessibleWidget {
public:
    explicit NamedComboBox(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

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

private:
    QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* Interface(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String("QComboBox")) {
        return new NamedComboBox(static_cast<QComboBox*>(object));
    }
    if (auto* about_box = dynamic_cast<Form2*>(object)) {
        return new QAccessibleWidget(about_box, QAccessible::Dialog);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() { QAccessible::installFactory(Interface); }

}  // namespace kestavon
