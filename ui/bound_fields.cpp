#include "bound_fields.h"

#include "required_control.h"

#include <QCoreApplication>

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <stdexcept>

namespace kestavon {

namespace {

template <typename Member>
const BoundField& Find(const BoundFields& fields, Member member, Member EntryField::*kind) {
    for (const BoundField& bound : fields) {
        if (bound.field->*kind == member) return bound;
    }
    throw std::logic_error("no control of the window holds that value of the campaign");
}

}  // namespace

const BoundField& BoundTo(const BoundFields& fields, std::vector<std::string> CampaignEntry::*items) {
    return Find(fields, items, &EntryField::items);
}

const BoundField& BoundTo(const BoundFields& fields, std::string CampaignEntry::*text) {
    return Find(fields, text, &EntryField::text);
}

BoundFields BindEntryFields(const QWidget& window) {
    BoundFields bound;
    for (const EntryField& field : kEntryFields) {
        BoundField controls{&field, nullptr, nullptr, nullptr, nullptr, nullptr};
        switch (field.kind) {
        case ControlKind::TextBox:
            controls.text_box = RequiredControl<QLineEdit>(window, field.control);
            break;
        case ControlKind::EditableCombo:
        case ControlKind::DropDownList:
            controls.combo = RequiredControl<QComboBox>(window, field.control);
            break;
        case ControlKind::ListBox:
            controls.list = RequiredControl<QListWidget>(window, field.control);
            controls.item_box = RequiredControl<QLineEdit>(window, field.item_box);
            controls.add_button = RequiredControl<QPushButton>(window, field.add_button);
            break;
        // No row has these kinds, since building the table refuses them for a value. They are
        // spelled out, without a default, so that a compiler can point here when a kind is added.
        case ControlKind::CommandButton:
        case ControlKind::Frame:
        case ControlKind::Label:
            break;
        }
        bound.push_back(controls);
    }
    return bound;
}

void WhenValuesChange(const BoundFields& fields, QObject* context, const std::function<void()>& changed) {
    for (const BoundField& bound : fields) {
        if (bound.text_box) {
            QObject::connect(bound.text_box, &QLineEdit::textChanged, context, changed);
        } else if (bound.combo) {
            QObject::connect(bound.combo, &QComboBox::currentTextChanged, context, changed);
        } else if (bound.list) {
            const QAbstractItemModel* items = bound.list->model();
            QObject::connect(items, &QAbstractItemModel::rowsInserted, context, changed);
            QObject::connect(items, &QAbstractItemModel::rowsRemoved, context, changed);
            QObject::connect(items, &QAbstractItemModel::rowsMoved, context, changed);
            QObject::connect(items, &QAbstractItemModel::modelReset, context, changed);
            QObject::connect(items, &QAbstractItemModel::dataChanged, context,
                             [changed](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                                 if (roles.isEmpty() || roles.contains(Qt::DisplayRole)) changed();
                             });
        }
    }
}

void NameForScreenReaders(const BoundFields& fields) {
    for (const BoundField& bound : fields) {
        // The label's caption, or the list's own name, as the window shows it.
        const QString name = QCoreApplication::translate("Form1", bound.field->label);
        if (bound.text_box) {
            bound.text_box->setAccessibleName(name);
        }
        if (bound.combo) {
            bound.combo->setAccessibleName(name);
            bound.combo->view()->setAccessibleName(name);
            // Null for a drop-down list, which has no edit field.
            if (QLineEdit* edit_field = bound.combo->lineEdit()) {
                edit_field->setAccessibleName(name);
            }
        }
        // item_box needs no test of its own: binding sets it together with the list.
        if (bound.list) {
            bound.list->setAccessibleName(name);
            bound.item_box->setAccessibleName(
                QCoreApplication::translate("Form1", bound.field->item_label));
        }
    }
}

}  // namespace kestavon
